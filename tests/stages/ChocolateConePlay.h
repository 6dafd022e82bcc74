#pragma once
// Playing the chocolate cone (scene 8) in tests: its component, its buttons by phase, and
// presses at world points on the eating cones.
#include <gtest/gtest.h>

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "shell/SceneIndex.h"
#include "stages/desserts/ChocolateCone.h"
#include "support/Harness.h"

namespace cone_play {

using testing_support::Harness;

inline const char* const kCreamButtons[3] = {"StrawberryCreamButton", "MangoCreamButton",
                                             "GrapeCreamButton"};
inline const char* const kDecorationButtons[3] = {"SprinklesButton", "ChocoChipsButton",
                                                  "CandyButton"};

struct ConePlay {
    Harness h{true};
    ChocolateCone* cone = nullptr;

    ConePlay() {
        h.load(scene::ChocolateCone);
        cone = h.rt().findObjectOfType<ChocolateCone>();
        EXPECT_NE(cone, nullptr);
    }
    bool shown(const std::string& name) { return h.object(name).activeInHierarchy(); }
    bool pressable(const std::string& name) {
        return h.object(name).getComponent<rt::Button>()->interactable;
    }
    float fill(const std::string& name) {
        return h.object(name).getComponent<rt::Image>()->fillAmount();
    }
    double now() { return h.rt().time().unscaledTime; }
    // Times of the starts or stops of a sound.
    std::vector<double> times(const std::string& clip, bool started) {
        std::vector<double> out;
        for (const auto& e : h.audio().events())
            if (e.clip == clip && e.started == started) out.push_back(e.time);
        return out;
    }
    void creamTrayIn() {
        ASSERT_TRUE(h.runUntil([&] { return pressable(kCreamButtons[2]); }, 3));
    }
    // The three creams poured in turn; until the decoration buttons can be pressed.
    void creams() {
        creamTrayIn();
        for (const char* b : kCreamButtons) h.click(b);
        ASSERT_TRUE(h.runUntil(
            [&] { return shown("DecorationPanel") && pressable(kDecorationButtons[2]); }, 12));
    }
    // Straight to the eating phase, with the cones arrived.
    void eating() {
        cone->Nextbtn();
        ASSERT_TRUE(h.runUntil([&] { return cone->IsConeReached; }, 4));
    }
    rt::Vec3 coneCentre(int i) {
        return h.object("Cone" + std::to_string(i)).transform().position();
    }
    void pressAt(rt::Vec3 world) {
        h.pressAt(world);
        h.releaseAt(world);
    }
    int biteMarks() {
        int n = 0;
        for (const rt::Transform* t : h.rt().roots())
            if (t->gameObject().name() == "BiteMark" && t->gameObject().activeInHierarchy()) ++n;
        return n;
    }
};

}  // namespace cone_play
