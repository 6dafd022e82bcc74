#pragma once
// The friend's component (see Friend.h for what it does): it owns the friend's looks and
// animates its parts every frame from its own clock, so nothing it does waits on a tween or
// holds up a step of the scene.
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "interaction/Drag.h"
#include "scenes/friend/Friend.h"

class FriendCharacter : public rt::Component {
public:
    // The parts the friend animates, set by kit::friendChar.
    rt::Handle<rt::GameObject> body;  // bobs and sways; holds everything below
    rt::Handle<rt::Image> eyes;
    rt::Handle<rt::GameObject> pupils;
    rt::Handle<rt::Image> mouth;
    rt::Handle<rt::GameObject> leftArm;  // turned about the shoulder
    rt::Handle<rt::GameObject> rightArm;
    rt::Handle<rt::GameObject> held;  // on the right arm's paw, or empty
    rt::Handle<rt::AudioSource> voice;
    bool facingLeft = false;

    // Half its width and its height (canvas units at scale 1) with arms out and a hop.
    static constexpr rt::Vec2 kReach{140, 310};
    static constexpr float kEyeY = 165;  // canvas units above the feet
    static constexpr float kMouthY = 112;
    static constexpr rt::Vec2 kPaw{0, -88};     // the paw at the end of an arm, from its shoulder
    static constexpr float kSleepyAfter = 15;   // seconds without a touch
    static constexpr float kMouthReach = 1.6f;  // world units from the mouth: it opens

    static constexpr float kPointSeconds = 2.5f;

    void cue(scenes::kit::FriendCue cue);
    void pointAt(rt::Vec3 world);
    scenes::kit::FriendLook look() const { return look_; }
    rt::Vec3 mouthPosition() const;
    // Where its mouth is when it stands still (no bob, hop or squash): where food is held.
    rt::Vec3 restingMouthPosition() const;
    // The world box it takes (kReach, and what it holds).
    rt::Rect bounds() const;

protected:
    void start() override;
    void update() override;

private:
    struct Reaction {
        scenes::kit::FriendLook look = scenes::kit::FriendLook::Idle;
        float left = 0;  // seconds
    };
    // A source of the scene's sounds (the sound registry's, the kitchen board's voices) as it
    // was at the last look: a start is a source newly playing, or playing from nearer its start.
    struct WatchedSource {
        rt::Handle<rt::AudioSource> source;
        bool playing = false;
        float time = 0;
    };
    struct Release {
        rt::Handle<Drag> drag;
        rt::Vec3 home{};
        float wait = 0;
    };
    // Where the parts stand this frame: the body's lift, lean and squash (canvas units,
    // degrees), the arms' turns, and where the pupils look.
    struct Pose {
        float lift = 0;
        float sway = 0;
        float squash = 1;
        float leftTurn = 0;
        float rightTurn = 0;
        rt::Vec3 look{};
    };

    void findSources(bool arriving);
    void watchSounds();
    void watchCarried(float dt);
    void watchReleases(float dt);
    scenes::kit::FriendLook chooseLook() const;
    void show(scenes::kit::FriendLook look);
    Pose pose() const;
    void towardsPointed(Pose& p) const;
    void towardsCarried(Pose& p) const;
    void animate();
    void say(const char* sound);

    scenes::kit::FriendLook look_ = scenes::kit::FriendLook::Idle;
    Reaction reaction_;
    float clock_ = 0;       // seconds since start, scaled time
    float blinkIn_ = 2.5f;  // until the next blink
    float blinkLeft_ = 0;
    float untouched_ = 0;  // seconds since the last touch
    float dropScan_ = 0;   // until the list of draggables is read again
    std::vector<rt::Handle<Drag>> draggables_;
    rt::Handle<Drag> carried_;
    rt::Vec3 carriedFrom_{};
    rt::Vec3 pointAt_{};  // world: what it points at
    bool carriedMoved_ = false;
    bool near_ = false;  // the carried thing is near the mouth
    std::vector<Release> releases_;
    std::vector<WatchedSource> sources_;
};
