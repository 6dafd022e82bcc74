/*
 * Runs a card that asks a question and opens an address only when the typed answer is right. ask()
 * puts the card up with a fresh question; pointer presses, the back action and answer() then act
 * on it, and each way out goes through close(), which counts a pass or a refusal. Layout and hit
 * testing share box(), so a key is pressed exactly where its box lies. While the card is down, key
 * presses are ignored.
 */
#include "services/ParentalGate.h"

#include <iterator>

#include "services/Translation.h"

namespace rt {
namespace {

// The pad: three columns of keys under the question, 1 2 3 / 4 5 6 / 7 8 9 / erase 0 enter.
// A key is 128 units high so that a phone held sideways (390 pixels high) still gives a finger
// 48 pixels; the close button is 120 units (44 pixels there).
constexpr float kKeyW = 180, kKeyH = 128, kGap = 12;
// Centres the three columns, which with their two gaps take 3 * 180 + 2 * 12 = 564 units.
constexpr float kPadLeft = (ParentalGate::kWidth - (3 * kKeyW + 2 * kGap)) / 2;
constexpr float kPadTop = 375;
constexpr float kCloseSide = 120;

ParentalGate::Box padBox(int row, int column) {
    return {kPadLeft + static_cast<float>(column) * (kKeyW + kGap),
            kPadTop + static_cast<float>(row) * (kKeyH + kGap), kKeyW, kKeyH};
}

}  // namespace

ParentalGate::ParentalGate(std::uint64_t seed) : random_(seed) {}

ParentalGate::Box ParentalGate::card() {
    return {320, 30, 860, 940};
}

ParentalGate::Box ParentalGate::display() {
    return {600, 268, 300, 92};
}

ParentalGate::Box ParentalGate::box(Key key) {
    switch (key) {
        case Key::D0:
            return padBox(3, 1);
        case Key::Erase:
            return padBox(3, 0);
        case Key::Enter:
            return padBox(3, 2);
        case Key::Close: {
            const Box c = card();
            return {c.x + c.w - kCloseSide - 30, c.y + 28, kCloseSide, kCloseSide};
        }
        default: {
            // Relies on each digit key having its digit as its value: D6 gives 5, so row 1, column
            // 2.
            const int d = static_cast<int>(key) - 1;  // 1 to 9
            return padBox(d / 3, d % 3);
        }
    }
}

std::optional<ParentalGate::Key> ParentalGate::keyAt(Vec2 at) {
    // Needs the key values to run from 0 without gaps up to kKeyCount.
    for (int k = 0; k < kKeyCount; ++k)
        if (box(static_cast<Key>(k)).contains(at)) return static_cast<Key>(k);
    return std::nullopt;
}

std::string ParentalGate::label(Key key) {
    switch (key) {
        case Key::Erase:
            return "<";
        case Key::Enter:
            return N_("OK");
        case Key::Close:
            return "X";
        default:
            return std::to_string(static_cast<int>(key));
    }
}

void ParentalGate::ask(std::string address) {
    // A second request while the card is up is dropped, so the question and address on screen stay
    // paired.
    if (up_) return;
    // A new question every time, never the one just asked.
    do {
        question_ = makeGateQuestion(random_);
    } while (question_.text == lastQuestion_);
    lastQuestion_ = question_.text;
    address_ = std::move(address);
    typed_.clear();
    pressing_ = false;
    pressed_.reset();
    focus_ = Key::Enter;
    focusShown_ = false;
    up_ = true;
    ++shown_;
    trace("parental gate up");
}

void ParentalGate::pointerDown(Vec2 at) {
    if (!up_) return;
    pressing_ = true;
    pressed_ = keyAt(at);
}

void ParentalGate::pointerUp(Vec2 at) {
    if (!pressing_) return;
    const std::optional<Key> began = pressed_;
    pressing_ = false;
    pressed_.reset();
    // The release must land on the key where the press began, so sliding off a key cancels it.
    if (began && keyAt(at) == began) press(*began);
}

void ParentalGate::moveFocus(int by) {
    static constexpr Key kReading[] = {Key::Close, Key::D1, Key::D2,   Key::D3, Key::D4,
                                       Key::D5,    Key::D6, Key::D7,   Key::D8, Key::D9,
                                       Key::Erase, Key::D0, Key::Enter};
    constexpr int n = static_cast<int>(std::size(kReading));
    int at = 0;
    for (int i = 0; i < n; ++i)
        if (kReading[i] == focus_) at = i;
    // The second remainder handles steps backwards: from Close at 0, a step of -1 gives -1, then
    // 12, which is Enter.
    focus_ = kReading[((at + by) % n + n) % n];
    focusShown_ = true;
}

void ParentalGate::back() {
    if (up_) close(false);
}

void ParentalGate::press(Key key) {
    if (!up_) return;
    switch (key) {
        case Key::Close:
            close(false);
            return;
        case Key::Erase:
            if (!typed_.empty()) typed_.pop_back();
            return;
        case Key::Enter:
            // The comparison is of text, so "07" does not match 7, and an empty entry counts as a
            // refusal.
            close(!typed_.empty() && typed_ == std::to_string(question_.answer));
            return;
        default:
            if (typed_.size() < static_cast<std::size_t>(kAnswerDigits))
                typed_ += static_cast<char>('0' + static_cast<int>(key));
            return;
    }
}

void ParentalGate::answer(int value) {
    if (!up_) return;
    typed_.clear();
    // Digits go through press(), so the length limit on typed answers applies here too.
    for (char c : std::to_string(value))
        if (c >= '0' && c <= '9') press(digit(c - '0'));
    press(Key::Enter);
}

void ParentalGate::close(bool passed) {
    up_ = false;
    pressing_ = false;
    pressed_.reset();
    typed_.clear();
    // The address is taken out and the card is already down before open_ runs, so a handler that
    // calls ask() again starts cleanly and its new address is not wiped.
    std::string address = std::move(address_);
    address_.clear();
    if (passed) {
        ++passed_;
        trace("parental gate passed");
        if (open_) open_(address);
    } else {
        ++refused_;
        trace("parental gate refused");
    }
}

}  // namespace rt
