// The friend and its rewards in a small scene of their own: cues and looks, the mouth that
// opens for a carried thing, and the celebration that keeps a sticker.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/Image.h"
#include "interaction/Drag.h"
#include "scenes/Kit.h"
#include "scenes/PersistentObjects.h"
#include "scenes/effects/Celebration.h"
#include "scenes/effects/Stickers.h"
#include "scenes/friend/Friend.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using namespace scenes::kit;

// The fixture registers its own two scenes under these ids, and the placing test below adds a
// third as 45; a further scene in this runtime needs a number of its own.
constexpr int kFriendScene = 47;
constexpr int kEmptyScene = 46;
constexpr rt::Vec3 kFriendAt{-400, -300, 0};  // canvas units, its feet
constexpr rt::Vec3 kSpoonAt{400, -200, 0};    // canvas units: far from the friend
// Scenes are laid out in canvas units, but touches and friendMouth work in world units: feet at
// -400, -300 on the canvas stand at -4, -3 in the world.
constexpr float kWorld = 0.01f;               // world units per canvas unit

// Gives each test a fresh harness, one frame into a scene that holds the friend and a spoon to
// drag. A test provokes the friend with a cue, a sound, a touch or a celebration, lets time pass
// through the harness, and then reads the friend's look, the traces, the log or the preferences.
// Time has to be stepped between the two halves, because most looks are checked a frame or more
// after their cause.
class FriendScene : public ::testing::Test {
protected:
    // Both builders are registered before the first load, so that a test can later load either
    // scene by its id, including the friend's scene a second time.
    void SetUp() override {
        h_.rt().scenes().add(kFriendScene, "friend test", [](rt::Runtime& rt) {
            scenes::addPersistentObjects(rt);
            mainCamera(rt);
            friendChar(rt, {.at = kFriendAt});
            rt::GameObject& spoon = prop(rt, nullptr,
                                         {.name = "Spoon",
                                          .at = kSpoonAt,
                                          .art = "kitchen/spoon",
                                          .size = {70, 220},
                                          .collider = {70, 220}});
            spoon.addComponent<Drag>().originalScale = spoon.transform().localScale();
            spoon.getComponent<Drag>()->isTranslate = true;
        });
        h_.rt().scenes().add(kEmptyScene, "no friend", [](rt::Runtime& rt) { mainCamera(rt); });
        h_.load(kFriendScene);
        h_.frame();
    }
    FriendLook look() { return friendLook(h_.rt()); }
    Harness h_{true};
};

// The cues follow one another in a single scene, so each case also needs the look before it to
// have ended.
TEST_F(FriendScene, EachCueShowsItsLookForAWhileThenTheFriendIdlesAgain) {
    const struct {
        FriendCue cue;
        FriendLook look;
        const char* sound;  // the friend's own, traced apart from the scene's
    } cases[] = {
        {FriendCue::Happy, FriendLook::Happy, "sound friend-giggle"},
        {FriendCue::Oops, FriendLook::Oops, "sound friend-oops"},
        {FriendCue::Cheer, FriendLook::Cheering, "sound friend-hooray"},
        {FriendCue::OpenMouth, FriendLook::MouthOpen, nullptr},
        {FriendCue::Chew, FriendLook::Chewing, "sound friend-yum"},
        {FriendCue::Dance, FriendLook::Dancing, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(lookName(c.look));
        // Traces pile up over the whole test; the search starts at this count so that a sound from
        // an earlier case cannot pass for this one's.
        const std::size_t traced = h_.traces().size();
        friendCue(h_.rt(), c.cue);
        h_.frame();
        EXPECT_EQ(look(), c.look) << lookName(look());
        if (c.sound) {
            EXPECT_NE(std::find(h_.traces().begin() + static_cast<long>(traced), h_.traces().end(),
                                c.sound),
                      h_.traces().end());
        }
        // Six rounds of 3.5 s make 21 s without a touch, more than the fifteen that bring on
        // Sleepy, which would fail here: the cues have to start that wait over. Blink counts as
        // idling, since the check may land in the middle of one.
        h_.seconds(3.5);
        EXPECT_TRUE(look() == FriendLook::Idle || look() == FriendLook::Blink) << lookName(look());
    }
}

TEST_F(FriendScene, ThePictureChangesWithTheLook) {
    const auto sprite = [&](const char* part) {
        return h_.object(part).getComponent<rt::Image>()->sprite.name;
    };
    EXPECT_EQ(sprite("FriendMouth"), "friend/mouth_smile");
    friendCue(h_.rt(), FriendCue::OpenMouth);
    h_.frame();
    EXPECT_EQ(sprite("FriendMouth"), "friend/mouth_open");
    // Comes one frame after the last cue, while the mouth is still open: a new cue replaces a
    // running look without waiting for its end.
    friendCue(h_.rt(), FriendCue::Happy);
    h_.frame();
    EXPECT_EQ(sprite("FriendEyes"), "friend/eyes_happy");
}

TEST_F(FriendScene, TheMouthOpensForACarriedThingNearItAndClosesWhenItGoesAway) {
    h_.pressOn("Spoon");
    // The origin is about four world units from the friend, at x -4: the spoon is carried, but too
    // far off to open the mouth.
    h_.dragTo({0, 0, 0});
    h_.frames(2);
    EXPECT_EQ(look(), FriendLook::Watching);
    const rt::Vec3 mouth = friendMouth(h_.rt());
    EXPECT_NEAR(mouth.x, kFriendAt.x * kWorld, 0.2f);  // above its feet
    EXPECT_GT(mouth.y, kFriendAt.y * kWorld + 0.5f);
    // The spoon goes to the point the friend itself reports, so the test holds if the artwork
    // moves the mouth within the bounds above.
    h_.dragTo(mouth);
    h_.frames(2);
    EXPECT_EQ(look(), FriendLook::MouthOpen);
    h_.dragTo({3, 2, 0});
    h_.frames(2);
    EXPECT_EQ(look(), FriendLook::Watching);
    h_.release();  // not taken: it glides home, and the friend says oops
    h_.seconds(1);
    EXPECT_EQ(look(), FriendLook::Oops);
}

TEST_F(FriendScene, SleepyAfterFifteenSecondsUntouchedAndAwakeAtATouch) {
    // 14 s is just short of the limit, and the 1.5 s added below make 15.5, just past it.
    h_.seconds(14);
    EXPECT_NE(look(), FriendLook::Sleepy);
    h_.seconds(1.5);
    EXPECT_EQ(look(), FriendLook::Sleepy);
    // This point lies clear of both the friend at x -4 and the spoon at 4, -2, so a touch anywhere
    // on the screen has to wake it, not just one on the friend.
    h_.pressAt({6, -4, 0});
    h_.releaseAt({6, -4, 0});
    EXPECT_NE(look(), FriendLook::Sleepy);
}

TEST_F(FriendScene, TheScenesOwnSoundsMakeItReactButNotOneStillPlayingWhenItArrives) {
    const struct {
        const char* sound;
        FriendLook look;
    } cases[] = {
        {"wow", FriendLook::Cheering}, {"box", FriendLook::Happy}, {"bite", FriendLook::Chewing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        AudioManager::instance->Play(c.sound);
        h_.frames(2);
        EXPECT_EQ(look(), c.look) << lookName(look());
        // Lets the look run out, so the next sound is judged by its own effect.
        h_.seconds(3);
    }
    AudioManager::instance->Play("wow");  // the last scene's cheer, still sounding
    // Builds a new friend while the sound goes on. A friend that reacted to whatever is playing,
    // and not to a sound that starts, would cheer here.
    h_.load(kFriendScene);
    h_.frames(3);
    EXPECT_NE(look(), FriendLook::Cheering);
}

TEST_F(FriendScene, ASceneWithoutAFriendIgnoresEveryCue) {
    h_.load(kEmptyScene);
    h_.frame();
    for (FriendCue cue : {FriendCue::Happy, FriendCue::Oops, FriendCue::Cheer, FriendCue::OpenMouth,
                          FriendCue::Chew, FriendCue::Dance})
        friendCue(h_.rt(), cue);
    h_.seconds(1);
    EXPECT_EQ(findFriend(h_.rt()), nullptr);
    // Without a friend the mouth is reported at the origin, so a caller who must tell the two
    // cases apart has to ask findFriend.
    EXPECT_TRUE(nearlyEqual(friendMouth(h_.rt()), {0, 0, 0}));
    EXPECT_TRUE(h_.errors().empty());
}

TEST_F(FriendScene, PlacingTheFriendAgainMovesTheOneFriend) {
    // Once while the scene is built (a scene moving the friend its table placed), once later.
    constexpr int kPlacedTwice = 45;
    h_.rt().scenes().add(kPlacedTwice, "placed twice", [](rt::Runtime& rt) {
        mainCamera(rt);
        friendChar(rt, {.at = {-300, -300, 0}});
        friendChar(rt, {.at = {0, -300, 0}});
    });
    h_.load(kPlacedTwice);
    h_.frame();
    // An x of 0, not -3, shows that the second placement won.
    EXPECT_NEAR(friendMouth(h_.rt()).x, 0, 0.2f);
    friendChar(h_.rt(), {.at = {300, -300, 0}});
    h_.frame();
    // Counted among the root objects by name, because a lookup that returns a single friend would
    // not reveal a duplicate.
    int friends = 0;
    for (const rt::Transform* root : h_.rt().roots())
        if (root->gameObject().name() == "Friend") ++friends;
    EXPECT_EQ(friends, 1);
    EXPECT_NEAR(friendMouth(h_.rt()).x, 3, 0.2f);
}

TEST_F(FriendScene, ACelebrationKeepsItsStickerOnceAndRunsThenAtTheEnd) {
    int thenRan = 0;
    celebrate(h_.rt(), "Cone", [&] { ++thenRan; });
    h_.frame();
    EXPECT_EQ(look(), FriendLook::Dancing);
    // The sticker is already stored after the first frame, long before the celebration ends; the
    // test of a celebration cut short relies on this.
    EXPECT_EQ(h_.rt().prefs().getInt("Sticker.Cone"), 1);
    EXPECT_NE(std::find(h_.traces().begin(), h_.traces().end(), "sound fanfare"),
              h_.traces().end());
    // The two waits bracket the end: the callback must not have run about 0.2 s before it, and
    // must have run once about 0.2 s after.
    h_.seconds(kCelebrationSeconds - 0.2);
    EXPECT_EQ(thenRan, 0);
    h_.seconds(0.4);
    EXPECT_EQ(thenRan, 1);
    EXPECT_EQ(h_.rt().find("Celebration"), nullptr);

    celebrate(h_.rt(), "Cone");  // made again: still one sticker
    h_.seconds(kCelebrationSeconds + 0.5);
    EXPECT_EQ(h_.rt().prefs().getInt("Sticker.Cone"), 1);
    EXPECT_EQ(scenes::stickers::earnedCount(h_.rt().prefs()), 1);
}

TEST_F(FriendScene, TheCelebrationsFanfareFollowsTheSoundSwitchAlone) {
    // The sound switch decides; the music switch and the vibration setting have no say.
    const struct {
        // Rows one and four differ only in soundOff, as do rows two and three, so the fanfare
        // changes with that switch whatever the other two say.
        bool soundOff, musicOn, vibrate, fanfare;
    } cases[] = {
        {false, false, false, true},
        {false, true, true, true},
        {true, true, true, false},
        {true, false, false, false},
    };
    AudioManager* registry = AudioManager::instance.get();
    ASSERT_NE(registry, nullptr);
    for (const auto& c : cases) {
        registry->isSoundMute = c.soundOff;
        registry->isBgPlaying = c.musicOn;
        registry->canVibrate = c.vibrate;
        const auto before = static_cast<std::ptrdiff_t>(h_.traces().size());
        celebrate(h_.rt(), "Cone");
        h_.frame();
        const bool played = std::find(h_.traces().begin() + before, h_.traces().end(),
                                      "sound fanfare") != h_.traces().end();
        EXPECT_EQ(played, c.fanfare) << "sound off " << c.soundOff << ", music on " << c.musicOn
                                     << ", vibrate " << c.vibrate;
        // Each celebration plays out before the next row starts, so no two overlap.
        h_.seconds(kCelebrationSeconds + 0.5);
    }
}

TEST_F(FriendScene, AnUnknownStickerIsOneLineAndTheCelebrationStillEnds) {
    bool thenRan = false;
    celebrate(h_.rt(), "Pizza", [&] { thenRan = true; });
    h_.seconds(kCelebrationSeconds + 0.5);
    EXPECT_TRUE(thenRan);
    EXPECT_EQ(h_.logCount("unknown sticker: Pizza"), 1);
    // Asks for the key itself, since a stored 0 would be wrong too.
    EXPECT_FALSE(h_.rt().prefs().hasKey("Sticker.Pizza"));
}

TEST_F(FriendScene, ACelebrationCutShortByALeftSceneNeverRunsThen) {
    bool thenRan = false;
    celebrate(h_.rt(), "Cup", [&] { thenRan = true; });
    h_.frame();
    h_.load(kEmptyScene);
    // Waits past the full length, so that a callback that is merely late would be caught as well.
    h_.seconds(kCelebrationSeconds + 0.5);
    EXPECT_FALSE(thenRan);
    EXPECT_EQ(h_.rt().prefs().getInt("Sticker.Cup"), 1);  // earned all the same
}

}  // namespace
