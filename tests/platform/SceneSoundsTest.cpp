// The sounds each scene plays, learnt and kept beside the picture cache, and the mixer making
// only those of the scene shown and the scenes after it (on the dummy driver).
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "platform/sdl/SceneSoundLog.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SoundSynth.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using rt::sdl::SceneSoundLog;

class SceneSounds : public testing::Test {
protected:
    void SetUp() override {
        // The process too: two checkouts may run their tests on one machine at once.
        folder = fs::path(testing::TempDir()) /
                 ("scoop-sounds-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A first launch: the loading screen (1) leads to the fruit van (3), which plays the
    // horn and the water, and then to the stove (14), which sizzles.
    void learnARoute() const {
        SceneSoundLog log(folder);
        log.show(1);
        log.played(1, "Clicked");
        log.show(3);
        log.played(3, "van horn");
        log.played(3, "water");
        log.played(3, "water");
        log.show(1);
        log.show(14);
        log.played(14, "sizzle");
    }

    static bool has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    fs::path folder;
};

TEST_F(SceneSounds, ASceneNeverSeenHasNoPlanAndOneSeenBeforeHasItsOwnAndTheNextScenesSounds) {
    learnARoute();
    SceneSoundLog log(folder);  // a later launch
    EXPECT_TRUE(log.show(5));
    EXPECT_FALSE(log.plan()) << "a scene never seen must want every sound";
    const struct {
        int scene;
        std::vector<std::string> wanted, notWanted;
    } cases[] = {
        // The loading screen makes ahead what both scenes that followed it play.
        {1, {"van horn", "water", "sizzle"}, {"oven", "box"}},
        {3, {"van horn", "water"}, {"sizzle", "oven"}},
        {14, {"sizzle"}, {"water", "van horn"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_TRUE(log.show(c.scene));
        EXPECT_FALSE(log.show(c.scene)) << "the same scene again is no change";
        const auto plan = log.plan();
        ASSERT_TRUE(plan);
        for (const std::string& name : SceneSoundLog::shared()) EXPECT_TRUE(has(*plan, name));
        for (const std::string& name : c.wanted) EXPECT_TRUE(has(*plan, name)) << name;
        for (const std::string& name : c.notWanted) EXPECT_FALSE(has(*plan, name)) << name;
        EXPECT_EQ(plan->front(), "music") << "the tune is made first";
        for (std::size_t i = 0; i < plan->size(); ++i)
            EXPECT_EQ(std::count(plan->begin(), plan->end(), (*plan)[i]), 1) << (*plan)[i];
    }
}

TEST_F(SceneSounds, TheSceneShownFirstWantsItsOwnSoundsBeforeTheNextScenes) {
    learnARoute();
    SceneSoundLog log(folder);
    log.show(3);
    log.played(3, "oven");  // learnt now: it is the scene's own
    log.show(1);
    const auto plan = log.plan();
    ASSERT_TRUE(plan);
    // Scene 1 plays nothing but shared sounds: everything after them is the next scenes'.
    const auto firstNext = plan->begin() + static_cast<long>(SceneSoundLog::shared().size());
    EXPECT_TRUE(std::equal(plan->begin(), firstNext, SceneSoundLog::shared().begin()));
    EXPECT_TRUE(has({firstNext, plan->end()}, "oven"));
}

TEST_F(SceneSounds, WithNoFolderTheLogLearnsForTheRunAndASecondVisitHasAPlan) {
    SceneSoundLog log({});
    log.show(8);
    EXPECT_FALSE(log.plan());
    log.played(8, "bite");
    // A scene's first sound can play before the picture shows the scene: it is the game's
    // scene's all the same.
    log.played(9, "jump");
    log.show(9);
    EXPECT_FALSE(log.plan()) << "a sound heard before the scene showed is not a visit";
    log.show(8);
    ASSERT_TRUE(log.plan());
    EXPECT_TRUE(has(*log.plan(), "bite"));
    EXPECT_TRUE(has(*log.plan(), "jump")) << "scene 9 followed scene 8";
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(SceneSounds, DamagedLinesAreSkippedAndTheRestKept) {
    fs::create_directories(folder);
    std::ofstream(folder / "sounds.txt") << "scene 3\nsound 3 van horn\nsound\nnext x 4\n"
                                            "sound -2 water\nnext 3\nwhatever 3 4\nscene 4\n"
                                            "next 3 4\nsound 4 oven\n";
    SceneSoundLog log(folder);
    log.show(3);
    ASSERT_TRUE(log.plan());
    EXPECT_TRUE(has(*log.plan(), "van horn"));
    EXPECT_TRUE(has(*log.plan(), "oven"));
    EXPECT_FALSE(has(*log.plan(), "water"));
}

// The mixer asks only for what the plan wants, and lets go of the rest once silent.
class PlannedMixer : public SceneSounds {
protected:
    rt::Log log;
    testing_support::Harness h;

    rt::AudioSource& source(rt::sdl::SdlAudio& audio, const char* clip, bool loop) {
        h.rt().setAudio(&audio);
        auto& s = h.rt().createObject(clip).addComponent<rt::AudioSource>();
        s.clip = {clip};
        s.loop = loop;
        return s;
    }
};

TEST_F(PlannedMixer, MakesTheScenesSoundsAheadAndFreesTheOthersOnceSilent) {
    learnARoute();
    std::size_t everything = 0, music = 0;
    {
        rt::sdl::SdlAudio all(log);
        ASSERT_TRUE(all.ok()) << "the dummy audio driver did not open: " << SDL_GetError();
        all.waitForSounds();
        for (const std::string& name : rt::sdl::designedSoundNames())
            EXPECT_TRUE(all.ready(name)) << "no scene shown yet: every sound is made";
        everything = all.keptBytes();
        // The music, the longest by far, is wanted in every scene: the rest is what a plan
        // saves (16-bit mono samples, as the mixer is opened).
        music = rt::sdl::soundFrames("music", all.sampleRate()) * sizeof(Sint16);
        ASSERT_LT(music, everything);
    }
    rt::sdl::SdlAudio audio(log, folder);
    ASSERT_TRUE(audio.ok());
    audio.sceneLoaded(1);
    audio.waitForSounds();
    for (const char* name : {"music", "Clicked", "friend-yum", "van horn", "water", "sizzle"})
        EXPECT_TRUE(audio.ready(name)) << name << " was not made ahead";
    for (const char* name : {"oven", "box", "vo_shower"}) EXPECT_FALSE(audio.ready(name)) << name;
    EXPECT_LT(audio.keptBytes() - music, (everything - music) / 2);

    // The water loops on into the stove: kept while it sounds, let go at a later change.
    rt::AudioSource& water = source(audio, "water", true);
    water.play();
    ASSERT_EQ(Mix_Playing(audio.channelOf(water)), 1);
    audio.sceneLoaded(14);
    audio.waitForSounds();
    EXPECT_TRUE(audio.ready("sizzle"));
    EXPECT_FALSE(audio.ready("van horn")) << "a sound no scene ahead plays was kept";
    EXPECT_TRUE(audio.ready("water")) << "a sounding loop was let go";
    EXPECT_EQ(Mix_Playing(audio.channelOf(water)), 1);
    water.stop();
    audio.sceneLoaded(1);
    audio.pump();
    audio.sceneLoaded(14);
    audio.pump();
    EXPECT_FALSE(audio.ready("water"));

    // A sound let go is made again when a source plays it, and the source starts then.
    rt::AudioSource& horn = source(audio, "van horn", false);
    horn.play();
    audio.waitForSounds();
    EXPECT_TRUE(audio.ready("van horn"));
    EXPECT_EQ(Mix_Playing(audio.channelOf(horn)), 1);
    h.rt().setAudio(nullptr);
}

}  // namespace
