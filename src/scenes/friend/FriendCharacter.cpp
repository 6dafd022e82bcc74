/*
 * Turns what happens in the scene into one look at a time, and that look into pictures and a pose.
 * Each update runs the timers, then the watchers for sounds, carried things and let-go things,
 * which may call cue; chooseLook then ranks the running reaction against what is carried, near or
 * idle. show sets the face and animate moves the parts. The shared state is reaction_, a look with
 * its seconds left, beside clock_, which drives the motion.
 */
#include "scenes/friend/FriendCharacter.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

using scenes::kit::FriendCue;
using scenes::kit::FriendLook;

namespace {

constexpr float kDegrees = 3.14159265f / 180;  // radians per degree
// The middle of the pause between blinks; update varies it by up to 0.8 s either way.
constexpr float kBlinkEvery = 3.2f;
constexpr float kBlinkFor = 0.14f;
constexpr float kScanEvery = 0.5f;     // seconds between reads of the scene's draggables
constexpr float kReleaseCheck = 0.7f;  // a let-go thing has glided home by then
constexpr float kMovedFar = 0.4f;      // world units: carried, not just tapped
constexpr float kHomeNear = 0.15f;     // world units: back where it was picked up

// Distance on the screen plane: z is left out, so things at different depths still count as near
// each other.
float distance(rt::Vec3 a, rt::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// What a cue turns into: the look shown, how long it lasts and what the friend says with it.
struct CueLook {
    FriendCue cue;
    FriendLook look;
    float seconds;
    const char* sound;  // the friend's own, or null
};
// cue() searches this table, so a FriendCue without a row here would be ignored silently.
constexpr CueLook kCues[] = {
    {.cue = FriendCue::Happy, .look = FriendLook::Happy, .seconds = 1.2f, .sound = "friend-giggle"},
    {.cue = FriendCue::Oops, .look = FriendLook::Oops, .seconds = 1.0f, .sound = "friend-oops"},
    {.cue = FriendCue::Cheer,
     .look = FriendLook::Cheering,
     .seconds = 2.0f,
     .sound = "friend-hooray"},
    {.cue = FriendCue::OpenMouth, .look = FriendLook::MouthOpen, .seconds = 1.2f, .sound = nullptr},
    {.cue = FriendCue::Chew, .look = FriendLook::Chewing, .seconds = 1.4f, .sound = "friend-yum"},
    {.cue = FriendCue::Dance, .look = FriendLook::Dancing, .seconds = 3.0f, .sound = nullptr},
    {.cue = FriendCue::Wave, .look = FriendLook::Waving, .seconds = 1.8f, .sound = nullptr},
};

// The scene's sounds the friend answers: the registry's and the kitchen board's.
struct SoundCue {
    const char* name;
    FriendCue cue;
};
constexpr SoundCue kSoundCues[] = {
    {.name = "wow", .cue = FriendCue::Cheer},     {.name = "cheer", .cue = FriendCue::Cheer},
    {.name = "sparkle", .cue = FriendCue::Happy}, {.name = "box", .cue = FriendCue::Happy},
    {.name = "bite", .cue = FriendCue::Chew},
};

// Looks a cue must not cut short: the big moments.
bool holdsOn(FriendLook look) {
    return look == FriendLook::Dancing || look == FriendLook::Cheering;
}

}  // namespace

// Sources already playing are noted as heard, so sounds from before the friend arrived set off no
// reaction. The face and pose are set here so that they are right before the first update.
void FriendCharacter::start() {
    findSources(true);
    show(FriendLook::Idle);
    animate();
}

// Starts the reaction for a cue, replacing the one that is running unless that one is a big
// moment.
void FriendCharacter::cue(FriendCue cue) {
    for (const CueLook& c : kCues) {
        if (c.cue != cue) continue;
        // Dancing and Cheering give way to each other and to Chewing, but not to smaller cues: a
        // "sparkle" during a cheer is dropped whole, with its sound and its waking effect.
        if (reaction_.left > 0 && holdsOn(reaction_.look) && !holdsOn(c.look) &&
            c.look != FriendLook::Chewing)
            return;
        reaction_ = {c.look, c.seconds};
        // A cue also wakes the friend, since the count towards Sleepy starts again.
        untouched_ = 0;
        if (c.sound) say(c.sound);
        // Goes through chooseLook rather than showing c.look, as a carried thing near the mouth
        // can still outrank the new reaction.
        show(chooseLook());
        return;
    }
}

// Leaves untouched_ alone, so a friend that was sleepy points for kPointSeconds and then goes back
// to being sleepy if nobody has touched anything.
void FriendCharacter::pointAt(rt::Vec3 world) {
    if (reaction_.left > 0 && holdsOn(reaction_.look)) return;
    pointAt_ = world;
    reaction_ = {FriendLook::Pointing, kPointSeconds};
    show(chooseLook());
}

// There is one voice, so a new sound takes over its clip. The mute flag is read on each call; with
// no AudioManager the friend still speaks.
void FriendCharacter::say(const char* sound) {
    if (const AudioManager* registry = AudioManager::instance.get())
        if (registry->isSoundMute) return;
    if (rt::AudioSource* v = voice.get()) {
        v->clip = rt::AudioClip{sound};
        v->play();
    }
}

// Follows the mouth picture, so it moves with the body's bob and lean; without a picture it falls
// back to the root, at the feet.
rt::Vec3 FriendCharacter::mouthPosition() const {
    if (const rt::Image* m = mouth.get()) return m->transform().position();
    return transform().position();
}

// Worked out from the root, which animate does not move, so the point holds still while the body
// bobs.
rt::Vec3 FriendCharacter::restingMouthPosition() const {
    return transform().transformPoint({0, kMouthY, 0});
}

rt::Rect FriendCharacter::bounds() const {
    // The room the friend takes whatever it does, short of dancing: its body and ears, the
    // arms out to the sides or up in a cheer, and a hop above it; plus what it holds.
    const rt::Vec3 a = transform().transformPoint({-kReach.x, 0, 0});
    const rt::Vec3 b = transform().transformPoint({kReach.x, kReach.y, 0});
    // The corners are sorted because a mirrored or turned parent could swap them.
    float l = std::min(a.x, b.x), r = std::max(a.x, b.x);
    float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
    if (const rt::GameObject* h = held.get())
        if (const auto* img = h->getComponent<rt::Image>()) {
            const rt::Rect box = img->bounds();
            l = std::min(l, box.left()), r = std::max(r, box.right());
            lo = std::min(lo, box.bottom()), hi = std::max(hi, box.top());
        }
    // A rect is a centre and half sizes: l = -2 and r = 4 give centre 1 and half width 3.
    return {{(l + r) / 2, (lo + hi) / 2}, {(r - l) / 2, (hi - lo) / 2}};
}

// The order matters: timers first, then the watchers that may start a reaction, then one choice of
// look for the frame, and the pose last because it reads that look.
void FriendCharacter::update() {
    const float dt = time().deltaTime;
    clock_ += dt;
    const rt::Input& input = world().input();
    if (input.pointerHeld() || input.pointerWentDown()) {
        untouched_ = 0;
        if (reaction_.look == FriendLook::Pointing) reaction_.left = 0;  // the child is on it
    }
    untouched_ += dt;
    if (reaction_.left > 0) reaction_.left = std::max(0.f, reaction_.left - dt);

    // The pause does not run during a blink, so it is measured from the blink's end. The sine
    // makes it vary between 2.4 and 4.0 s, which keeps the blinking from looking mechanical.
    if (blinkLeft_ > 0) {
        blinkLeft_ -= dt;
    } else if ((blinkIn_ -= dt) <= 0) {
        blinkLeft_ = kBlinkFor;
        blinkIn_ = kBlinkEvery + 0.8f * std::sin(clock_ * 7.3f);
    }

    watchSounds();
    watchCarried(dt);
    watchReleases(dt);
    show(chooseLook());
    animate();
}

// Rebuilds the list from the sources that exist now. Known ones keep their stored state, which
// watchSounds needs for its comparison, and those that are gone drop out.
void FriendCharacter::findSources(bool arriving) {
    std::vector<WatchedSource> found;
    for (rt::AudioSource* a : world().findObjectsOfType<rt::AudioSource>()) {
        if (a == voice.get()) continue;
        const rt::Handle<rt::AudioSource> h(a);
        const auto known = std::find_if(sources_.begin(), sources_.end(),
                                        [&h](const WatchedSource& w) { return w.source == h; });
        if (known != sources_.end()) {
            found.push_back(*known);
            continue;
        }
        // A source first seen playing: news if it started since the last look (a voice the
        // kitchen's board has just added), not when the friend arrives (the last scene's cheer).
        const bool fresh = !arriving && a->time() < kScanEvery;
        // Storing a fresh source as not playing makes the next watchSounds see it start. One that
        // is 0.2 s in is therefore news, while one already 1 s in is stored as playing and passed
        // over.
        found.push_back({h, a->isPlaying() && !fresh, a->time()});
    }
    sources_ = std::move(found);
}

// Finds the starts of sounds by comparing each source with its state at the last look: silent
// before and playing now, or a clip that does not loop whose time has jumped back, such as from
// 0.9 s to 0.1 s.
void FriendCharacter::watchSounds() {
    for (WatchedSource& w : sources_) {
        const rt::AudioSource* a = w.source.get();
        if (!a) continue;
        const bool playing = a->isPlaying();
        // A loop coming round to its start again is not a new sound.
        const bool started = playing && (!w.playing || (!a->loop && a->time() < w.time));
        // Stored before the early continue, so that stops are recorded too; otherwise the next
        // start of the same source would be missed.
        w.playing = playing;
        w.time = a->time();
        if (!started) continue;
        // Any sound of the scene answers a thing just let go: it was taken, not dropped wrong.
        for (Release& r : releases_) r.drag.reset();
        // A sound not in the table starts no reaction, though it has already answered the releases
        // above.
        for (const SoundCue& sc : kSoundCues)
            if (a->clip.name == sc.name) cue(sc.cue);
    }
}

// Works out which Drag is being carried, if any, and what it means when that changes from one
// frame to the next.
void FriendCharacter::watchCarried(float dt) {
    // Searching the whole world is kept to twice a second; between scans the stored handles are
    // used.
    if ((dropScan_ -= dt) <= 0) {
        dropScan_ = kScanEvery;
        draggables_.clear();
        for (Drag* d : world().findObjectsOfType<Drag>()) draggables_.emplace_back(d);
        findSources(false);
    }
    // The captured object is tried first, which finds a newly made Drag before the next scan lists
    // it. The list then covers a Drag whose isColide is set although the pointer has not captured
    // it.
    Drag* now = nullptr;
    if (rt::GameObject* captured = world().input().capturedObject())
        if (Drag* d = captured->getComponent<Drag>(); d && d->isColide) now = d;
    for (const rt::Handle<Drag>& h : draggables_) {
        if (now) break;
        if (Drag* d = h.get(); d && d->isColide && d->gameObject().activeInHierarchy()) now = d;
    }

    Drag* before = carried_.get();
    if (before != now) {
        // Something merely tapped, which never got further than kMovedFar from where it was picked
        // up, causes no reaction when it is let go.
        if (before && carriedMoved_) {
            if (world().input().pointerHeld())
                cue(FriendCue::Happy);  // the scene took it from the child's hand
            else
                releases_.push_back(
                    {rt::Handle<Drag>(before), before->originalPosition, kReleaseCheck});
        }
        carried_ = now;
        carriedMoved_ = false;
        // The start of the carry, against which later frames measure whether the thing has really
        // moved.
        if (now) carriedFrom_ = now->transform().position();
    }
    // Cleared before the early return, so near_ cannot stay set once nothing is carried.
    near_ = false;
    if (!now) return;
    const rt::Vec3 at = now->transform().position();
    if (distance(at, carriedFrom_) > kMovedFar) carriedMoved_ = true;
    // Scales the mouth's reach with the friend: a world scale of 0.005 gives 0.5, so things must
    // come twice as close.
    const float size = transform().lossyScale().x / 0.01f;  // 1 at the friend's own size
    near_ = distance(at, mouthPosition()) < kMouthReach * size;
}

// Judges a let-go thing only when its wait is over, because at the moment of release a thing
// gliding home and one that was accepted look the same.
void FriendCharacter::watchReleases(float dt) {
    for (Release& r : releases_) {
        r.wait -= dt;
        if (r.wait > 0) continue;
        // The handle is null if a sound of the scene has already answered this release, and then
        // nothing more is shown.
        if (Drag* d = r.drag.get()) {
            // Home means still active, not being carried and within kHomeNear of its original
            // position. Anything else counts as accepted, such as a thing the scene has hidden or
            // kept elsewhere.
            const bool home = d->gameObject().activeInHierarchy() && !d->isColide &&
                              distance(d->transform().position(), r.home) < kHomeNear;
            cue(home ? FriendCue::Oops : FriendCue::Happy);
        }
        r.drag.reset();
    }
    // Removed after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(releases_, [](const Release& r) { return r.wait <= 0; });
}

// The order of the tests is the ranking: big moments and chewing, then an open mouth for food that
// is near, then other reactions, watching, sleepiness and the blink. A Happy friend thus opens its
// mouth for food, while a Cheering one goes on cheering.
FriendLook FriendCharacter::chooseLook() const {
    const bool reacting = reaction_.left > 0;
    if (reacting && (holdsOn(reaction_.look) || reaction_.look == FriendLook::Chewing))
        return reaction_.look;
    if (carried_ && near_) return FriendLook::MouthOpen;
    if (reacting) return reaction_.look;
    if (carried_) return FriendLook::Watching;
    if (untouched_ >= kSleepyAfter) return FriendLook::Sleepy;
    if (blinkLeft_ > 0) return FriendLook::Blink;
    return FriendLook::Idle;
}

// Starts from the plain open-eyed smile, and each case changes just what differs. Pupils are
// hidden wherever the eyes are drawn closed, happy or sleepy, as they would otherwise lie on top
// of the lids.
void FriendCharacter::show(FriendLook look) {
    look_ = look;
    const char* eyeArt = "friend/eyes_open";
    const char* mouthArt = "friend/mouth_smile";
    bool pupilsShown = true;
    switch (look) {
        case FriendLook::Idle:
        case FriendLook::Watching:
        case FriendLook::Pointing:
            break;
        case FriendLook::Waving:
            eyeArt = "friend/eyes_happy";
            pupilsShown = false;
            break;
        case FriendLook::Blink:
            eyeArt = "friend/eyes_closed";
            pupilsShown = false;
            break;
        case FriendLook::Happy:
        case FriendLook::Cheering:
        case FriendLook::Dancing:
            eyeArt = "friend/eyes_happy";
            mouthArt = "friend/mouth_grin";
            pupilsShown = false;
            break;
        case FriendLook::Oops:
            mouthArt = "friend/mouth_oops";
            break;
        case FriendLook::MouthOpen:
            mouthArt = "friend/mouth_open";
            break;
        case FriendLook::Chewing:
            eyeArt = "friend/eyes_happy";
            // The mouth swaps pictures every 0.16 s. This works because update calls show each
            // frame, even while the look stays the same.
            mouthArt =
                std::fmod(clock_, 0.32f) < 0.16f ? "friend/mouth_chew" : "friend/mouth_smile";
            pupilsShown = false;
            break;
        case FriendLook::Sleepy:
            eyeArt = "friend/eyes_sleepy";
            mouthArt = "friend/mouth_oops";
            pupilsShown = false;
            break;
    }
    if (rt::Image* e = eyes.get()) e->sprite = {eyeArt};
    if (rt::Image* m = mouth.get()) m->sprite = {mouthArt};
    if (rt::GameObject* p = pupils.get()) p->setActive(pupilsShown);
}

// Sets the idle breathing as a base, then lets the current look override parts of it; what a case
// leaves alone keeps breathing. Turns are in degrees, and a negative left turn and a positive
// right turn both lift the arm outwards.
FriendCharacter::Pose FriendCharacter::pose() const {
    const float t = clock_;
    const float side = facingLeft ? -1.f : 1.f;
    Pose p;
    p.lift = 4 * std::sin(t * 2.2f);
    p.squash = 1 + 0.015f * std::sin(t * 2.2f + 1);
    p.leftTurn = -14 - 4 * std::sin(t * 2.2f);
    // With something in the paw the right arm stays raised, between 121 and 129 degrees, and
    // several looks below keep that value so the thing is not swung down.
    p.rightTurn = held ? 125 + 4 * std::sin(t * 2.2f) : 14 + 4 * std::sin(t * 2.2f);
    p.look = {4 * side, 0, 0};
    switch (look_) {
        case FriendLook::Happy:
            // The absolute value turns the wave into hops: the body rises from 0 to 26 and does
            // not sink below its resting height.
            p.lift = 26 * std::fabs(std::sin(t * 7));
            p.leftTurn = -40, p.rightTurn = held ? p.rightTurn : 40;
            break;
        case FriendLook::Cheering:
            p.lift = 30 * std::fabs(std::sin(t * 8));
            p.leftTurn = -150 + 15 * std::sin(t * 12);
            p.rightTurn = 150 - 15 * std::sin(t * 12);
            break;
        case FriendLook::Dancing:
            p.lift = 22 * std::fabs(std::sin(t * 6));
            p.sway = 9 * std::sin(t * 6);
            p.leftTurn = -95 - 55 * std::sin(t * 6);
            p.rightTurn = 95 - 55 * std::sin(t * 6);
            break;
        case FriendLook::Oops:
            // Multiplying by the time left makes the shake die away: up to 5 degrees with 1 s
            // left, 2.5 with half a second.
            p.sway = 5 * std::sin(t * 30) * reaction_.left;
            p.leftTurn = -35, p.rightTurn = held ? p.rightTurn : 35;
            break;
        case FriendLook::Chewing:
            p.squash = 1 + 0.04f * std::sin(t * 20);
            break;
        case FriendLook::Sleepy:
            p.lift = 2 * std::sin(t * 1.1f);
            p.squash = 0.97f + 0.02f * std::sin(t * 1.1f);
            p.leftTurn = -6, p.rightTurn = held ? 110 : 6;
            break;
        case FriendLook::Waving: {
            // Hello: the paw on the side it faces goes up and waves, with a little hop.
            p.lift = 10 * std::fabs(std::sin(t * 5));
            const float wave = 145 + 15 * std::sin(t * 11);
            // Facing right with something held, neither paw waves and just the hop is seen.
            if (facingLeft)
                p.leftTurn = -wave;
            else if (!held)
                p.rightTurn = wave;
            break;
        }
        case FriendLook::Pointing:
            towardsPointed(p);
            break;
        case FriendLook::Watching:
        case FriendLook::MouthOpen:
            towardsCarried(p);
            break;
        // Idle and Blink keep the base pose, so a blink does not disturb the breathing.
        default:
            break;
    }
    return p;
}

// Pointing: the paw on the thing's side reaches up and out towards it, the eyes on it.
void FriendCharacter::towardsPointed(Pose& p) const {
    const float t = clock_;
    const rt::Vec3 from = pupils ? pupils->transform().position() : transform().position();
    const float dx = pointAt_.x - from.x, dy = pointAt_.y - from.y;
    // The lower limit avoids dividing by zero when the point lies on the eyes themselves.
    const float len = std::max(0.001f, std::hypot(dx, dy));
    // Pupils move up to 9 units sideways and 6 up or down, whatever the distance: dx = 3 and dy =
    // 4 give 5.4 and 4.8.
    p.look = {9 * dx / len, 6 * dy / len, 0};
    // Leans towards the point, as a negative turn tips the body to the right: dx = 2 gives -3
    // degrees, and beyond about 3.3 world units it stops at 5.
    p.sway = std::clamp(-dx * 1.5f, -5.f, 5.f);
    const float reach = 140 + 8 * std::sin(t * 6);  // up and out, a gentle jab
    if (dx < 0)
        p.leftTurn = -reach;
    else if (!held)
        p.rightTurn = reach;
}

// Watching: the eyes follow what the child carries, the body leaning after it.
void FriendCharacter::towardsCarried(Pose& p) const {
    // An OpenMouth cue can show this look with nothing carried; the base pose then stands.
    if (const Drag* d = carried_.get()) {
        const rt::Vec3 from = pupils ? pupils->transform().position() : transform().position();
        const rt::Vec3 to = d->transform().position();
        const float len = std::max(0.001f, distance(from, to));
        p.look = {9 * (to.x - from.x) / len, 6 * (to.y - from.y) / len, 0};
        p.sway = std::clamp(-(to.x - from.x) * 1.5f, -5.f, 5.f);
    }
}

// Writes the pose to the parts. The root is left alone, so the place and scale given by the scene
// are kept; parts that are not set are skipped.
void FriendCharacter::animate() {
    rt::GameObject* b = body.get();
    if (!b) return;
    const Pose pose = this->pose();
    b->transform().setLocalPosition({0, pose.lift, 0});
    b->transform().setLocalEulerAngles({0, 0, pose.sway});
    // Width makes up for height, so the body seems soft instead of resized: a squash of 0.97 gives
    // a width of 1.03.
    b->transform().setLocalScale({2 - pose.squash, pose.squash, 1});
    if (rt::GameObject* p = pupils.get())
        p->transform().setLocalPosition({pose.look.x, kEyeY + pose.look.y, 0});
    if (rt::GameObject* a = leftArm.get())
        a->transform().setLocalEulerAngles({0, 0, pose.leftTurn});
    if (rt::GameObject* a = rightArm.get())
        a->transform().setLocalEulerAngles({0, 0, pose.rightTurn});
    // What the paw holds stays upright however the arm turns, gripped a third of the way up
    // from its bottom: its middle stands that far above the paw, straight up on screen.
    if (rt::GameObject* h = held.get()) {
        // Cancels the turn inherited from the arm, its parent.
        h->transform().setLocalEulerAngles({0, 0, -pose.rightTurn});
        float grip = 0;
        // The gripped point is a third of the height above the bottom, which is a sixth below the
        // middle: a picture 140 tall is raised by about 23.
        if (const auto* img = h->getComponent<rt::Image>()) grip = img->size.y / 6;
        const float a = -pose.rightTurn * kDegrees;
        // The offset has to be given in the arm's turned axes. With the arm at 90 degrees, a is
        // -90 degrees and the whole grip goes into local +x, which the arm's turn points upwards.
        h->transform().setLocalPosition(
            {kPaw.x - grip * std::sin(a), kPaw.y + grip * std::cos(a), 0});
    }
}
