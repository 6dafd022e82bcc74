// Named scene references: a missing one is one log line naming it, and a sequence step on it
// waits as long as its tween would have run, so the rest of the chain keeps its time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "runtime/Runtime.h"

namespace {

// The tests here run named references against a live runtime and read the result in two places:
// the log lines the fixture's sink collects, and the flags or positions that sequences leave
// behind. A reference or list element is resolved with need(), which is expected to log when
// nothing is there, or with get(), which stays quiet. The sequence tests hand such references to
// chain steps and then move time by whole frames, so the number of frames stepped decides what
// must have happened.
constexpr double kFrame = 1.0 / 60;

struct RefTest : ::testing::Test {
    rt::Runtime rt;
    rt::GameObject& owner = rt.createObject("owner");
    rt::GameObject& prop = rt.createObject("prop");
    std::vector<std::string> lines;
    // Members are initialised in declaration order, so this has to stay below rt, which it
    // registers with, and lines, which it fills. The objects above are created before the sink
    // exists, so anything logged for them is not collected.
    int sink =
        rt.log().addSink([this](rt::LogLevel, std::string_view l) { lines.emplace_back(l); });

    // The destructor body runs before any member is destroyed. Since lines goes before rt, a sink
    // left in place could write to a dead vector while the runtime shuts down.
    ~RefTest() override { rt.log().removeSink(sink); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.step(kFrame);
    }
};

TEST_F(RefTest, AMissingReferenceIsOneLineNamingItAndAssignmentKeepsTheName) {
    rt::Ref<rt::GameObject> hint("Tray.hint");
    EXPECT_EQ(hint.need(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"missing reference: Tray.hint"}));
    hint = &prop;
    EXPECT_EQ(hint.need(), &prop);
    EXPECT_EQ(hint.name(), "Tray.hint");
    rt.destroy(prop);
    // The step lets the frame end, where a requested destroy is carried out, before the reference
    // is read.
    rt.step(kFrame);
    EXPECT_EQ(hint.get(), nullptr);  // a destroyed target reads empty, quietly
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(RefTest, APartNamesTheObjectOrTheComponentThatIsMissing) {
    rt::Ref<rt::GameObject> wipe("Tray.wipe");
    // The same part is asked for with two different causes of failure. With no object the line
    // names the object alone; once the object is set but has no image, the label passed to part()
    // is added. The third request finds the component and logs nothing.
    EXPECT_EQ(wipe.part<rt::Image>("image").need(), nullptr);
    wipe = &prop;
    EXPECT_EQ(wipe.part<rt::Image>("image").need(), nullptr);
    auto& image = prop.addComponent<rt::Image>();
    EXPECT_EQ(wipe.part<rt::Image>("image").need(), &image);
    EXPECT_EQ(lines, (std::vector<std::string>{"missing reference: Tray.wipe",
                                               "missing reference: Tray.wipe image"}));
}

TEST_F(RefTest, ListElementsAreNamedByIndexOrByTheList) {
    rt::Refs<rt::GameObject> pieces("Tray.pieces");
    pieces = {&prop, nullptr};
    // With this naming an element inside the list is logged under the list's name only. An index
    // past the end still shows: the list below holds one element, so at(0) gives "Tray.plain" and
    // at(1) gives "Tray.plain 1".
    rt::Refs<rt::GameObject> plain("Tray.plain", rt::Refs<rt::GameObject>::Naming::ListName);
    EXPECT_EQ(pieces.at(0).need(), &prop);
    EXPECT_EQ(pieces.at(1).need(), nullptr);
    EXPECT_EQ(pieces.at(2).need(), nullptr);  // the first one past the end reads as missing
    EXPECT_EQ(pieces.at(5).need(), nullptr);
    plain = {nullptr};
    EXPECT_EQ(plain.at(0).need(), nullptr);
    EXPECT_EQ(plain.at(1).need(), nullptr);  // just past the end: named by its index
    EXPECT_EQ(plain.at(2).need(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "missing reference: Tray.pieces 1", "missing reference: Tray.pieces 2",
                         "missing reference: Tray.pieces 5", "missing reference: Tray.plain",
                         "missing reference: Tray.plain 1", "missing reference: Tray.plain 2"}));
}

// Each kind of step on a missing target: logged once when the chain is built, and the call
// after it comes exactly when it would have come with the target there.
TEST_F(RefTest, AStepOnAMissingTargetWaitsItsLength) {
    using Add = std::function<void(rt::Sequence&, const rt::Ref<rt::GameObject>&)>;
    struct Case {
        const char* step;
        Add add;
    };
    const Case cases[] = {
        {"move",
         [](rt::Sequence& s, const rt::Ref<rt::GameObject>& r) {
             s.move(r, {1, 2, 0}, 0.5f);
         }},
        {"moveX", [](rt::Sequence& s, const rt::Ref<rt::GameObject>& r) { s.moveX(r, 1, 0.5f); }},
        {"moveY", [](rt::Sequence& s, const rt::Ref<rt::GameObject>& r) { s.moveY(r, 1, 0.5f); }},
        {"localMoveX",
         [](rt::Sequence& s, const rt::Ref<rt::GameObject>& r) { s.localMoveX(r, 1, 0.5f); }},
        {"rotate",
         [](rt::Sequence& s, const rt::Ref<rt::GameObject>& r) {
             s.rotate(r, {0, 0, 9}, 0.5f);
         }},
        {"localRotate",
         [](rt::Sequence& s, const rt::Ref<rt::GameObject>& r) {
             s.localRotate(r, {0, 0, 9}, 0.5f);
         }},
        {"scale", [](rt::Sequence& s, const rt::Ref<rt::GameObject>& r) { s.scale(r, 2, 0.5f); }},
        {"fill",
         [](rt::Sequence& s, const rt::Ref<rt::GameObject>& r) {
             // The object itself is missing, so the expected line is the same as for the other
             // steps, without "image".
             s.fill(r.part<rt::Image>("image"), 1, 0.5f);
         }},
        {"fade",
         [](rt::Sequence& s, const rt::Ref<rt::GameObject>& r) {
             s.fade(r.part<rt::Image>("image"), 0, 0.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        lines.clear();
        const rt::Ref<rt::GameObject> missing("Tray.missing");
        bool after = false;
        rt::Sequence chain(owner);
        c.add(chain, missing);
        chain.call([&] { after = true; }).start();
        // Checked before any frame is stepped, so the line has to come from building or starting
        // the chain, not from running it.
        EXPECT_EQ(lines, (std::vector<std::string>{"missing reference: Tray.missing"}));
        // Each step lasts 0.5 s, which is 30 frames of 1/60 s: the call must still be out after 29
        // and in after one more.
        frames(29);
        EXPECT_FALSE(after);
        frames(1);
        EXPECT_TRUE(after);
        EXPECT_EQ(lines.size(), 1u);
    }
}

TEST_F(RefTest, AStepOnAPresentTargetTweensIt) {
    auto& image = prop.addComponent<rt::Image>();
    image.filled = true;
    image.setFillAmount(0);
    rt::Ref<rt::GameObject> target("Tray.target");
    target = &prop;
    rt::Sequence(owner)
        .moveY(target, 40, 0.5f, rt::Ease::Linear)
        .fill(target.part<rt::Image>("image"), 1, 0.5f, rt::Ease::Linear)
        .start();
    // The chain takes 60 frames. The first 30 finish the move, 15 more bring the linear fill to
    // half, and the last 15 complete it.
    frames(30);
    EXPECT_NEAR(prop.transform().position().y, 40, 1e-3);
    EXPECT_NEAR(prop.transform().position().x, 0, 1e-6);  // only Y moves
    frames(15);
    EXPECT_NEAR(image.fillAmount(), 0.5, 0.02);
    frames(15);
    EXPECT_NEAR(image.fillAmount(), 1, 1e-4);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
