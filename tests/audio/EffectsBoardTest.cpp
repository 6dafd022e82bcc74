// The kitchen's effects board and the two-channel player: what the board's one source plays,
// the effects placed at the finger, and which board is the one in use.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "audio/SoundManager_Own.h"
#include "runtime/AudioSource.h"
#include "runtime/Camera.h"
#include "runtime/GameObject.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// The board of the stove kitchen, as its scene data sets it up.
SoundManager_Own& kitchenBoard(Harness& h) {
    h.load(scene::Stove);
    h.frames(2);
    EXPECT_TRUE(SoundManager_Own::Instance);
    return *SoundManager_Own::Instance.get();
}

// Starts of a clip recorded since the last clear, and whether it was stopped after its last
// start.
int starts(Harness& h, const std::string& clip) {
    int n = 0;
    for (const auto& e : h.audio().events())
        if (e.clip == clip && e.started) ++n;
    return n;
}

TEST(EffectsBoard, EveryNamedSlotAndClipIsFilled) {
    Harness h(true);
    SoundManager_Own& board = kitchenBoard(h);
    ASSERT_GE(board.clickSound.size(), 20u);
    const struct {
        void (SoundManager_Own::*op)();
        const char* clip;
    } rows[] = {
        {&SoundManager_Own::bite_sound, "bite"},
        {&SoundManager_Own::Cheese_sound, "cheese_grate"},
        {&SoundManager_Own::Jug_sound, "jug_glug"},
        {&SoundManager_Own::Pouring_Sound, "pour"},
        {&SoundManager_Own::scerroirs_sound, "scissors"},
        {&SoundManager_Own::pouring_flour, "flour_pour"},
        {&SoundManager_Own::b_light_on, "light_on"},
        {&SoundManager_Own::b_light_off, "light_off"},
        {&SoundManager_Own::v_o_boom, "vo_boom"},
        {&SoundManager_Own::v_o_spounge, "vo_sponge"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.clip);
        (board.*r.op)();
        EXPECT_EQ(board.controller()->clip.name, r.clip);
        EXPECT_TRUE(board.controller()->isPlaying());
    }
    EXPECT_TRUE(h.errors().empty());
}

TEST(EffectsBoard, FryingWhileCuttingSoundsDoesNothingAndStopFryingSilencesBoth) {
    Harness h(true);
    SoundManager_Own& board = kitchenBoard(h);
    board.cutting();
    h.frame();
    h.audio().clear();
    board.frying();
    EXPECT_EQ(board.controller()->clip.name, "chop");
    EXPECT_EQ(starts(h, "sizzle"), 0);
    board.stop_frying();
    EXPECT_FALSE(board.controller()->isPlaying());
    EXPECT_EQ(board.controller()->clip.name, "sizzle");  // loaded, not played
    // Silent now: frying plays, and cutting in turn waits for it.
    board.frying();
    EXPECT_TRUE(board.controller()->isPlaying());
    board.cutting();
    EXPECT_EQ(board.controller()->clip.name, "sizzle");
}

TEST(EffectsBoard, TwoPlaysInARowOnlyTheSecondIsHeard) {
    Harness h(true);
    SoundManager_Own& board = kitchenBoard(h);
    board.Jug_sound();
    board.bite_sound();
    EXPECT_EQ(board.controller()->clip.name, "bite");
    EXPECT_TRUE(board.controller()->isPlaying());
    h.seconds(0.1);
    // One source: the jug was cut off, and nothing else sounds on the board's object.
    int playing = 0;
    for (auto* s : board.gameObject().getComponents<rt::AudioSource>()) playing += s->isPlaying();
    EXPECT_EQ(playing, 1);
    board.StopSound();
    EXPECT_FALSE(board.controller()->isPlaying());
    EXPECT_TRUE(board.controller()->clip.empty());
}

TEST(EffectsBoard, TheBurstAtTheFingerLandsAtDepthZeroWhateverTheCameraDepth) {
    for (float depth : {-10.f, 0.f, 25.f}) {
        SCOPED_TRACE(depth);
        Harness h(true);
        SoundManager_Own& board = kitchenBoard(h);
        rt::Camera* cam = rt::Camera::main();
        ASSERT_NE(cam, nullptr);
        cam->transform().setPosition({0, 0, depth});
        const rt::Vec3 finger{2.5f, -1.5f, 0};
        h.pressAt(finger);
        board.collision2();
        const rt::Vec3 at = board.hit.get()->transform().position();
        EXPECT_NEAR(at.x, finger.x, 1e-3);
        EXPECT_NEAR(at.y, finger.y, 1e-3);
        EXPECT_EQ(at.z, 0);
        EXPECT_TRUE(board.hit.get()->isPlaying());
        EXPECT_NEAR(board.lastPointerPoint().x, finger.x, 1e-3);
        // The boom follows to the stored point without reading the finger or playing.
        h.releaseAt({-4, 3, 0});
        board.P_Hit_Boom_S();
        const rt::Vec3 boom = board.hit_boom.get()->transform().position();
        EXPECT_NEAR(boom.x, finger.x, 1e-3);
        EXPECT_NEAR(boom.y, finger.y, 1e-3);
        EXPECT_FALSE(board.hit_boom.get()->isPlaying());
    }
}

TEST(EffectsBoard, AnotherBoardTakesOverOnlyOnceTheOneInUseIsGone) {
    Harness h(true);
    SoundManager_Own& first = kitchenBoard(h);
    auto& second = h.rt().createObject("SecondBoard").addComponent<SoundManager_Own>();
    EXPECT_EQ(SoundManager_Own::Instance.get(), &first);
    h.load(scene::Stove2);  // the first board dies with its scene; the new scene's takes over
    h.frames(2);
    ASSERT_TRUE(SoundManager_Own::Instance);
    EXPECT_NE(SoundManager_Own::Instance.get(), &second);
    EXPECT_EQ(SoundManager_Own::Instance.get()->gameObject().name(), "SoundManager_Own");
}

TEST(EffectsBoard, MissingSlotsAndEmptyGroupsAreOneLineAndNoSound) {
    Harness h(false);
    rt::GameObject& o = h.rt().createObject("Board");
    o.addComponent<rt::AudioSource>();
    auto& board = o.addComponent<SoundManager_Own>();
    h.frame();
    board.bite_sound();
    board.Part_s();
    board.collision2();
    EXPECT_TRUE(h.logged("missing reference: SoundManager_Own.clickSound entry 12"));
    EXPECT_TRUE(h.logged("missing reference: SoundManager_Own.particleSounds (empty)"));
    EXPECT_TRUE(h.logged("missing reference: SoundManager_Own.hit"));
    EXPECT_FALSE(board.controller()->isPlaying());
}

TEST(TwoChannelPlayer, EffectsOverlapAndANewLoopReplacesTheOld) {
    Harness h(true);
    h.load(scene::Stove);
    h.frames(2);
    auto* player = h.rt().findObjectOfType<SoundManager>();
    ASSERT_NE(player, nullptr);
    player->PlayEffect({"pop"});
    h.frame();
    player->PlayEffect({"sparkle"});
    int playing = 0;
    for (auto* s : player->effectSource.get()->gameObject().getComponents<rt::AudioSource>())
        playing += s->isPlaying();
    EXPECT_EQ(playing, 2) << "the first one-shot was cut off";
    player->PlayLoop({"water"});
    player->PlayLoop({"oven"});
    EXPECT_EQ(player->loopSource.get()->clip.name, "oven");
    EXPECT_TRUE(player->loopSource.get()->isPlaying());
    player->StopLoop();
    EXPECT_FALSE(player->loopSource.get()->isPlaying());
    EXPECT_TRUE(player->loopSource.get()->clip.empty());
}

}  // namespace
