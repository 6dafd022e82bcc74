// The parental gate in front of the device's open-address call: its questions, its number pad,
// what it lets through, and how seldom a child tapping at random gets past it.
#include "services/ParentalGate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using Key = rt::ParentalGate::Key;

// Reads a number back from its words, the way an adult would, to check what the question says.
int wordsToNumber(const std::string& words) {
    // Tens and units are added as they come, so the table needs no entry for compounds: forty-five
    // is 40 + 5.
    static const std::map<std::string, int> values = {
        {"zero", 0},     {"one", 1},      {"two", 2},        {"three", 3},     {"four", 4},
        {"five", 5},     {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},
        {"ten", 10},     {"eleven", 11},  {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14},
        {"fifteen", 15}, {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19},
        {"twenty", 20},  {"thirty", 30},  {"forty", 40},     {"fifty", 50},    {"sixty", 60},
        {"seventy", 70}, {"eighty", 80},  {"ninety", 90}};
    std::string spaced = words;
    for (char& c : spaced)
        if (c == '-') c = ' ';
    std::istringstream in(spaced);
    int total = 0;
    for (std::string w; in >> w;) {
        if (w == "and") continue;
        if (w == "hundred") {
            // The words before hundred are already in total: "three hundred and forty" goes 3,
            // 300, 340.
            total *= 100;
            continue;
        }
        auto it = values.find(w);
        // -1 equals none of the numbers tested, so a misspelt word fails the comparison instead of
        // being skipped.
        if (it == values.end()) return -1;
        total += it->second;
    }
    return total;
}

TEST(NumberWords, ReadsLikeEnglish) {
    const std::pair<int, const char*> cases[] = {
        {0, "zero"},
        {7, "seven"},
        {13, "thirteen"},
        {20, "twenty"},
        {45, "forty-five"},
        {99, "ninety-nine"},
        {100, "one hundred"},
        {113, "one hundred and thirteen"},
        {340, "three hundred and forty"},
        {999, "nine hundred and ninety-nine"},
    };
    for (const auto& [n, words] : cases) EXPECT_EQ(rt::numberInWords(n), words) << n;
    // Beyond the listed cases, every number up to 999 must read back as itself; ASSERT stops at
    // the first that does not.
    for (int n = 0; n < 1000; ++n) ASSERT_EQ(wordsToNumber(rt::numberInWords(n)), n);
}

// The same seed asks the same questions everywhere (worked out once outside the game).
TEST(GateQuestions, ASeedsFirstQuestionsAreFixed) {
    // The four questions come from one generator in turn, so a change in how many draws a question
    // takes, or in their order, shifts the ones after it.
    rt::SplitMix random(7);
    const std::vector<rt::GateQuestion> expected = {
        {"What is twenty times six?", 120},
        {"What is twenty-four times seven?", 168},
        {"What is forty-six plus fifty-four?", 100},
        {"What is seventy-three plus forty-two?", 115},
    };
    for (const rt::GateQuestion& e : expected) {
        const rt::GateQuestion q = rt::makeGateQuestion(random);
        EXPECT_EQ(q.text, e.text);
        EXPECT_EQ(q.answer, e.answer) << e.text;
    }
}

TEST(GateQuestions, SayInWordsWhatTheAnswerIsAndAlwaysHaveThreeDigits) {
    rt::SplitMix random(7);
    int sums = 0, products = 0;
    for (int i = 0; i < 2000; ++i) {
        const rt::GateQuestion q = rt::makeGateQuestion(random);
        // Three digits matter because the number pad takes no more than three.
        ASSERT_GE(q.answer, 100) << q.text;
        ASSERT_LE(q.answer, 999) << q.text;
        ASSERT_EQ(q.text.rfind("What is ", 0), 0u) << q.text;
        ASSERT_EQ(q.text.back(), '?') << q.text;
        // "What is " is 8 characters and the question mark one more: the 25 characters of "What is
        // twenty times six?" leave the 16 of "twenty times six".
        const std::string body = q.text.substr(8, q.text.size() - 9);
        for (const char* op : {" plus ", " times "}) {
            const auto at = body.find(op);
            if (at == std::string::npos) continue;
            const int a = wordsToNumber(body.substr(0, at));
            const int b = wordsToNumber(body.substr(at + std::string(op).size()));
            const bool plus = std::string(op) == " plus ";
            EXPECT_EQ(plus ? a + b : a * b, q.answer) << q.text;
            (plus ? sums : products) += 1;
        }
        for (char c : q.text) ASSERT_FALSE(c >= '0' && c <= '9') << "no digits: " << q.text;
    }
    // Each question must have counted once; one with neither word would leave the sum short.
    EXPECT_EQ(sums + products, 2000);
    EXPECT_GT(products, 400);
    EXPECT_GT(sums, 1000);
}

TEST(ParentalGateLayout, KeysAreInsideTheCardAndDoNotOverlap) {
    const rt::ParentalGate::Box card = rt::ParentalGate::card();
    for (int k = 0; k < rt::ParentalGate::kKeyCount; ++k) {
        const auto key = static_cast<Key>(k);
        const rt::ParentalGate::Box b = rt::ParentalGate::box(key);
        EXPECT_GE(b.x, card.x) << k;
        EXPECT_GE(b.y, card.y) << k;
        EXPECT_LE(b.x + b.w, card.x + card.w) << k;
        EXPECT_LE(b.y + b.h, card.y + card.h) << k;
        EXPECT_GE(b.w, 80) << "big enough for a finger: " << k;
        // A tap on a key's centre must find that key, so a key lying over another's centre would
        // show here.
        EXPECT_EQ(rt::ParentalGate::keyAt(b.centre()), key) << k;
    }
    // (10, 10) lies on no key; a later test lets go there to release off the pad.
    EXPECT_EQ(rt::ParentalGate::keyAt({10, 10}), std::nullopt);
}

// A small scene with a button where the gate's keys are: the gate must keep it from presses.
struct GateScene {
    // h comes first because gate is a reference into its runtime, and members are built in this
    // order.
    Harness h;
    int underneath = 0;
    rt::ParentalGate& gate = h.rt().parentalGate();

    GateScene() {
        h.rt().scenes().add(3, "3.Test", [this](rt::Runtime& rt) {
            auto& cam = rt.createObject("Main Camera");
            cam.addComponent<rt::Camera>().orthographicSize = 500;
            auto& button = rt.createObject("Underneath");
            auto& image = button.addComponent<rt::Image>();
            // Large enough to lie under the gate's keys, so a tap that leaked through would raise
            // underneath.
            image.size = {1500, 1000};
            // The handler keeps this, so a GateScene must stay where it was built.
            button.addComponent<rt::Button>().onClick([this] { ++underneath; });
        });
        h.load(3);
        h.frame();
    }
    // Asks through the device call, so the tests cover the gate's place in front of it and not
    // just the gate itself.
    void ask() { h.rt().device().openUrl("https://example.org/listing"); }
    int traced(const std::string& line) const {
        int n = 0;
        for (const std::string& t : h.traces()) n += t == line ? 1 : 0;
        return n;
    }
};

TEST(ParentalGate, OnlyTheRightAnswerOpensTheAddress) {
    GateScene s;
    s.ask();
    ASSERT_TRUE(s.gate.up());
    EXPECT_EQ(s.traced("parental gate up"), 1);
    EXPECT_TRUE(s.h.device().openedUrls.empty()) << "nothing opens before the answer";
    s.h.passGate();
    EXPECT_EQ(s.traced("parental gate passed"), 1);
    EXPECT_EQ(s.traced("open address https://example.org/listing"), 1);
    EXPECT_EQ(s.h.device().openedUrls, std::vector<std::string>{"https://example.org/listing"});
    EXPECT_EQ(s.underneath, 0) << "the keys' taps never reached the game";
}

TEST(ParentalGate, WrongAnswerCloseAndBackKeyRefuseAndOpenNothing) {
    struct Case {
        const char* name;
        std::function<void(GateScene&)> act;
    };
    const Case cases[] = {
        {"wrong answer",
         [](GateScene& s) {
             // One off the right answer and still three digits: 120 becomes 121, and 999 becomes
             // 998 because 1000 could not be typed.
             const int wrong = s.gate.expectedAnswer() == 999 ? 998 : s.gate.expectedAnswer() + 1;
             for (char c : std::to_string(wrong)) s.h.tapGateKey(rt::ParentalGate::digit(c - '0'));
             s.h.tapGateKey(Key::Enter);
         }},
        {"too few digits",
         [](GateScene& s) {
             // Only the hundreds digit is typed: for 168 that is 1.
             s.h.tapGateKey(rt::ParentalGate::digit(s.gate.expectedAnswer() / 100));
             s.h.tapGateKey(Key::Enter);
         }},
        {"nothing typed", [](GateScene& s) { s.h.tapGateKey(Key::Enter); }},
        {"close button", [](GateScene& s) { s.h.tapGateKey(Key::Close); }},
        {"back key", [](GateScene& s) { s.h.back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case starts the traces, the opened addresses and the press count
        // from nothing.
        GateScene s;
        s.ask();
        c.act(s);
        EXPECT_FALSE(s.gate.up());
        EXPECT_EQ(s.traced("parental gate refused"), 1);
        EXPECT_EQ(s.traced("parental gate passed"), 0);
        EXPECT_TRUE(s.h.device().openedUrls.empty());
        EXPECT_FALSE(s.h.rt().input().backKeyDown()) << "the game never saw the back key";
        EXPECT_EQ(s.underneath, 0);
        // The game takes presses again.
        s.h.click("Underneath");
        EXPECT_EQ(s.underneath, 1);
    }
}

TEST(ParentalGate, EraseTakesBackADigitAndNoMoreThanThreeAreTaken) {
    GateScene s;
    s.ask();
    const std::string right = std::to_string(s.gate.expectedAnswer());
    s.gate.press(Key::D9);
    s.gate.press(Key::Erase);
    s.gate.press(Key::Erase);  // nothing left to erase
    for (char c : right) s.gate.press(rt::ParentalGate::digit(c - '0'));
    s.gate.press(Key::D5);  // a fourth digit is not taken
    // With 168 as the answer, the pad saw 9, two erases, 1, 6, 8 and 5, and must hold 168.
    EXPECT_EQ(s.gate.typed(), right);
    s.gate.press(Key::Enter);
    EXPECT_EQ(s.h.device().openedUrls.size(), 1u);
}

TEST(ParentalGate, AKeyActsOnlyWhenReleasedOverTheKeyItWasPressedOn) {
    GateScene s;
    s.ask();
    s.gate.pointerDown(rt::ParentalGate::box(Key::D1).centre());
    s.gate.pointerUp(rt::ParentalGate::box(Key::D2).centre());
    s.gate.pointerDown(rt::ParentalGate::box(Key::Close).centre());
    // Sliding off Close before letting go cancels it, so the gate is still up.
    s.gate.pointerUp({10, 10});
    EXPECT_TRUE(s.gate.up());
    EXPECT_EQ(s.gate.typed(), "");
}

TEST(ParentalGate, AsksANewQuestionEveryTimeAndOneAddressAtATime) {
    GateScene s;
    std::string last;
    for (int i = 0; i < 200; ++i) {
        s.ask();
        ASSERT_NE(s.gate.question(), last) << "asked twice in a row";
        last = s.gate.question();
        s.ask();  // a second request while up is dropped
        EXPECT_EQ(s.gate.question(), last);
        // The gate has to close before ask can raise the next question.
        s.gate.back();
    }
    // 200 and not 400: the requests dropped while it was up are not counted.
    EXPECT_EQ(s.gate.timesUp(), 200);
    s.h.rt().device().openUrl("");
    EXPECT_FALSE(s.gate.up()) << "an empty address opens nothing and asks nothing";
}

// A child tapping anywhere on the gate's card, 100,000 times, replayably: how often does the
// gate let it through? Each time the gate closes it is raised again with a new question.
TEST(ParentalGate, RandomTapsAlmostNeverGetThrough) {
    // Taps and questions come from two generators on this fixed seed, so a failing run can be
    // repeated exactly.
    const std::uint64_t seed = 20261223;
    rt::SplitMix taps(seed);
    // The gate works here without a harness or scene; its opener merely counts how often it is let
    // through.
    rt::ParentalGate gate(seed);
    int passed = 0;
    gate.setOpener([&](const std::string&) { ++passed; });
    const rt::ParentalGate::Box card = rt::ParentalGate::card();
    constexpr int kTaps = 100000;
    for (int i = 0; i < kTaps; ++i) {
        if (!gate.up()) gate.ask("https://example.org/listing");
        // x is drawn in its own statement before y, which fixes the order of the draws and so the
        // points a seed gives.
        const float x = taps.uniform(card.x, card.x + card.w);
        const rt::Vec2 at{x, taps.uniform(card.y, card.y + card.h)};
        // Down and up at one point make each tap that lands on a key a full press.
        gate.pointerDown(at);
        gate.pointerUp(at);
    }
    const int gates = gate.timesUp();
    // The limit below needs many gates to mean anything: with 1001 gates, one pass gives 0.000999
    // and is allowed, two are not.
    ASSERT_GT(gates, 1000) << "seed " << seed << ": the taps closed the gate too seldom to measure";
    const double rate = static_cast<double>(passed) / gates;
    RecordProperty("gates", gates);
    RecordProperty("passed", passed);
    EXPECT_LT(rate, 0.001) << "seed " << seed << ": " << passed << " of " << gates
                           << " gates passed";
    EXPECT_EQ(gate.timesPassed(), passed);
    // Each gate raised ended passed or refused, except the last, which may still be up when the
    // taps run out.
    EXPECT_EQ(gate.timesPassed() + gate.timesRefused() + (gate.up() ? 1 : 0), gates);
}

}  // namespace
