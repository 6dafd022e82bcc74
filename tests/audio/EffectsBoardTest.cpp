// The kitchen's effects board and the two-channel player: what the board's one source plays,
// the effects placed at the finger, and which board is the one in use.
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/SoundManager.h"
#include "audio/SoundManager_Own.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// The board of the stove kitchen, as its scene data sets it up.
SoundManager_Own& kitchenBoard(Harness& h) {
    h.load(scene::Stove);
    // Gives the new scene time to start its board, which then registers itself as Instance. The
    // returned reference is good only while this scene stays loaded.
    h.frames(2);
    EXPECT_TRUE(SoundManager_Own::Instance);
    return *SoundManager_Own::Instance.get();
}

// Starts of a clip recorded since the last clear, and whether it was stopped after its last
// start.
int starts(Harness& h, const std::string& clip) {
    // Stops are recorded in the same list, so only events with started set are counted.
    int n = 0;
    for (const auto& e : h.audio().events())
        if (e.clip == clip && e.started) ++n;
    return n;
}

TEST(EffectsBoard, EveryNamedSlotAndClipIsFilled) {
    Harness h(true);
    SoundManager_Own& board = kitchenBoard(h);
    // The board addresses its clips by position, and the load-and-stop calls below go up to entry
    // 19, so at least 20 entries are needed.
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
    // The rows run back to back on one board without waiting, so each call must also replace the
    // clip that is still playing from the row before.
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
    // Clears the start of the chop, so the record shows only what frying and the calls after it
    // do.
    h.audio().clear();
    // Cutting and frying share one source, and each starts only if that source is silent. The clip
    // therefore stays chop, and no sizzle start is recorded.
    board.frying();
    EXPECT_EQ(board.controller()->clip.name, "chop");
    EXPECT_EQ(starts(h, "sizzle"), 0);
    // Loads the sizzle clip into the shared source and stops it, which also ends the chop,
    // although that was not a frying sound.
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
    // Adds up the sources that are playing on the board's object. Exactly 1 means that the second
    // sound replaced the first instead of being laid over it.
    for (auto* s : board.gameObject().getComponents<rt::AudioSource>()) playing += s->isPlaying();
    EXPECT_EQ(playing, 1);
    board.StopSound();
    EXPECT_FALSE(board.controller()->isPlaying());
    // StopSound also empties the source, whereas stop_frying leaves its clip loaded.
    EXPECT_TRUE(board.controller()->clip.empty());
}

TEST(EffectsBoard, TheBurstAtTheFingerLandsAtDepthZeroWhateverTheCameraDepth) {
    for (float depth : {-10.f, 0.f, 25.f}) {
        SCOPED_TRACE(depth);
        Harness h(true);
        SoundManager_Own& board = kitchenBoard(h);
        rt::Camera* cam = h.rt().mainCamera();
        ASSERT_NE(cam, nullptr);
        // Moves the camera in depth alone, so x and y at the finger stay the same in all three
        // passes.
        cam->transform().setPosition({0, 0, depth});
        const rt::Vec3 finger{2.5f, -1.5f, 0};
        h.pressAt(finger);
        board.collision2();
        const rt::Vec3 at = board.hit.get()->transform().position();
        EXPECT_NEAR(at.x, finger.x, 1e-3);
        EXPECT_NEAR(at.y, finger.y, 1e-3);
        // Compared exactly, unlike x and y: the depth must be 0 itself, not a value worked out
        // from the camera that comes close to it.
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
    // Made while the first board is alive, so it must leave Instance alone.
    auto& second = h.rt().createObject("SecondBoard").addComponent<SoundManager_Own>();
    EXPECT_EQ(SoundManager_Own::Instance.get(), &first);
    h.load(scene::Stove2);  // the first board dies with its scene; the new scene's takes over
    h.frames(2);
    ASSERT_TRUE(SoundManager_Own::Instance);
    EXPECT_NE(SoundManager_Own::Instance.get(), &second);
    // The name tells the new scene's own board from the one made by hand, which is called
    // SecondBoard.
    EXPECT_EQ(SoundManager_Own::Instance.get()->gameObject().name(), "SoundManager_Own");
}

TEST(EffectsBoard, MissingSlotsAndEmptyGroupsAreOneLineAndNoSound) {
    Harness h(false);
    rt::GameObject& o = h.rt().createObject("Board");
    // The board plays through an AudioSource on its own object, so only its slots are missing
    // here, not the source.
    o.addComponent<rt::AudioSource>();
    auto& board = o.addComponent<SoundManager_Own>();
    h.frame();
    // bite_sound uses entry 12 of clickSound, which is why the line expected below names that
    // entry.
    board.bite_sound();
    board.Part_s();
    board.collision2();
    EXPECT_TRUE(h.logged("missing reference: SoundManager_Own.clickSound entry 12"));
    EXPECT_TRUE(h.logged("missing reference: SoundManager_Own.particleSounds (empty)"));
    EXPECT_TRUE(h.logged("missing reference: SoundManager_Own.hit"));
    // Missing clips leave the source untouched; the calls log and return instead of playing
    // whatever was loaded.
    EXPECT_FALSE(board.controller()->isPlaying());
}

// A load-and-stop leaves its own slot's clip in the board's source, silenced, whatever the
// board was playing.
TEST(EffectsBoard, EachLoadAndStopLeavesItsOwnClipLoadedAndTheBoardSilent) {
    const struct {
        void (SoundManager_Own::*op)();
        const char* clip;  // clickSound entries 13, 14, 17 and 19
    } rows[] = {
        {&SoundManager_Own::Cheese_sound_stop, "cheese_grate"},
        {&SoundManager_Own::Jug_sound_stop, "jug_glug"},
        {&SoundManager_Own::stop_frying, "sizzle"},
        {&SoundManager_Own::pouring_four_stop, "flour_pour"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.clip);
        Harness h(true);
        SoundManager_Own& board = kitchenBoard(h);
        // Starts an unrelated clip, so the test shows that the load-and-stop silences any sound on
        // the board and not just its own.
        board.b_light_on();
        ASSERT_TRUE(board.controller()->isPlaying());
        // Cleared after that start, so a recorded start of the row's clip could only come from the
        // call under test.
        h.audio().clear();
        (board.*r.op)();
        EXPECT_EQ(board.controller()->clip.name, r.clip);
        EXPECT_FALSE(board.controller()->isPlaying());
        EXPECT_EQ(starts(h, r.clip), 0) << "loaded, not played";
    }
}

// The effects played in place stay where they stand, wherever the finger is.
TEST(EffectsBoard, InPlaceEffectsPlayWhereTheyStand) {
    using B = SoundManager_Own;
    // Pairs each method with the member it should play. Several methods share an effect:
    // P_V_FX_Thin_Star, SceneCompelete_1 and Done1 all play vfx_thin_star, so a change to that
    // slot shows in all three.
    const struct {
        void (B::*op)();
        rt::Handle<rt::ParticleSystem> B::*effect;
        const char* name;
    } rows[] = {
        {&B::superb_part, &B::superb_partticle, "superb_part"},
        {&B::P_Gud_1, &B::gud_1, "P_Gud_1"},
        {&B::P_Gud_2, &B::gud_2, "P_Gud_2"},
        {&B::P_Hit, &B::hit, "P_Hit"},
        {&B::P_Magic_Wall, &B::magic_wall, "P_Magic_Wall"},
        {&B::P_Third, &B::part_thread, "P_Third"},
        {&B::P_Star_1, &B::Star_1, "P_Star_1"},
        {&B::P_Star_2, &B::Star_2, "P_Star_2"},
        {&B::P_Complete, &B::complete, "P_Complete"},
        {&B::P_Fire_Cracker_Boom_Long, &B::fire_cracker_boom_Long, "P_Fire_Cracker_Boom_Long"},
        {&B::P_Fire_Cracker_Boom, &B::fire_cracker_boom, "P_Fire_Cracker_Boom"},
        {&B::P_V_FX_Thin_Star, &B::vfx_thin_star, "P_V_FX_Thin_Star"},
        {&B::P_V_FX_Thick_Star, &B::vfx_thick_star, "P_V_FX_Thick_Star"},
        {&B::SceneCompelete, &B::vfx_thick_star, "SceneCompelete"},
        {&B::SceneCompelete_1, &B::vfx_thin_star, "SceneCompelete_1"},
        {&B::Done, &B::fire_cracker_boom_Long, "Done"},
        {&B::Done1, &B::vfx_thin_star, "Done1"},
        {&B::Done2, &B::vfx_thick_star, "Done2"},
    };
    Harness h(true);
    SoundManager_Own& board = kitchenBoard(h);
    // The finger is held away from the effects the whole time, so one that followed it, as
    // collision2 does, would change its position.
    h.pressAt({3.5f, -2.5f, 0});
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        rt::ParticleSystem* effect = (board.*r.effect).get();
        ASSERT_NE(effect, nullptr);
        const rt::Vec3 before = effect->transform().position();
        // Read anew for each row, because shared effects carry the plays of earlier rows. By the
        // row Done1, vfx_thin_star has already been played twice here.
        const int plays = effect->playCount();
        (board.*r.op)();
        EXPECT_EQ(effect->playCount(), plays + 1);
        EXPECT_EQ(effect->transform().position().x, before.x);
        EXPECT_EQ(effect->transform().position().y, before.y);
    }
}

// The board is not the sound registry: the sound switch does not silence it.
TEST(EffectsBoard, TheSoundSwitchDoesNotSilenceTheBoard) {
    Harness h(true);
    SoundManager_Own& board = kitchenBoard(h);
    ASSERT_TRUE(AudioManager::instance);
    // Mutes the sound registry only. The board plays through its own source and must not look at
    // this flag.
    AudioManager::instance.get()->isSoundMute = true;
    h.audio().clear();
    board.bite_sound();
    EXPECT_TRUE(board.controller()->isPlaying());
    // Playing alone would not settle it, as a muted source can still run; the recorded start must
    // count as audible too.
    EXPECT_EQ(h.audio().audibleStarts("bite"), 1);
    board.P_Star_1();
    EXPECT_TRUE(board.Star_1.get()->isPlaying());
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
    // Counts every source on the object that holds effectSource. Two playing at once means the
    // second effect got a source of its own, in contrast to the board, where it would cut off the
    // first.
    for (auto* s : player->effectSource.get()->gameObject().getComponents<rt::AudioSource>())
        playing += s->isPlaying();
    EXPECT_EQ(playing, 2) << "the first one-shot was cut off";
    player->PlayLoop({"water"});
    // There is no StopLoop in between: loops share one source, so the new clip simply takes the
    // place of water.
    player->PlayLoop({"oven"});
    EXPECT_EQ(player->loopSource.get()->clip.name, "oven");
    EXPECT_TRUE(player->loopSource.get()->isPlaying());
    player->StopLoop();
    EXPECT_FALSE(player->loopSource.get()->isPlaying());
    // StopLoop empties the source as well as stopping it, so the old loop's clip does not stay
    // loaded.
    EXPECT_TRUE(player->loopSource.get()->clip.empty());
}

}  // namespace
