#pragma once
// A hint hand that shows a small child what to do without words, in the gesture the step asks
// for. A drag hint glides its fingertip from `from` (the thing) to `to` (where it goes),
// carrying a faded copy of the thing under the hand, rests a moment and starts again. A tap
// hint keeps its fingertip on `from` and presses there: the hand dips (shrinks towards the
// fingertip) and a ripple rings out from the fingertip, once a cycle. A hand led along a path
// by another component of its object (a tour of choices, a circle: `Path`) leaves its
// position to that component.
// Positions are local to the hand's parent; the hand object's own position is the fingertip.
// The hand never takes a press.
//
// One hint at a time: of all the hands shown in the scene (active and ready), only the one
// shown first draws; the others keep their place, drawn at size 0, until it is hidden. As it
// starts to draw, the hand goes to the end of its parent's children, above its siblings. While
// the child carries the hand's thing, the hand rests (hidden). A hand
// with a `target` waits, hidden, until the target is shown and has stood still a moment (a van
// that has stopped), and then starts its gesture from the beginning.
#include <cstdint>

#include "engine/Copyable.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "interaction/IdleHint.h"

namespace rt {
class GameObject;
class World;
}  // namespace rt

enum class HintGesture {
    Auto,  // a tap when `from` equals `to`, a drag otherwise
    Tap,
    Drag,
    Path,  // another component of the object moves the hand
};

// The hand's own children and the thing it carries: a copy finds its own (its children of
// those names, the thing under its own `from`).
struct HintHandParts {
    // A tap's ripple: a child of the hand centred on the fingertip, shown while it rings out;
    // when unset, a child whose name ends in "Ripple" (none: no ripple).
    rt::Handle<rt::GameObject> ripple;
    // A drag's faded copy of the thing: a child of the hand with an image drawn below the
    // hand's picture; when unset, a child whose name ends in "Ghost" (none: no copy).
    rt::Handle<rt::GameObject> ghost;
    // What a drag carries. Unset: the thing a child carries (a Drag or a CarryToDrop) whose
    // collider holds `from`, looked for at the start of every glide. The hand waits, hidden,
    // until the thing is there and has stood still a moment (a tray sliding in), or shows its
    // gesture alone after kThingWaitSeconds without one. `carries` false: nothing (a stroke).
    rt::Handle<rt::GameObject> thing;
};

// What the hand is showing now: a copy starts hidden, at the start of its gesture.
struct HintHandShowing {
    float cycleTime_ = 0;
    float nudgeLeft_ = 0;   // seconds
    float settled_ = 0;     // seconds the target has stood still
    float thingStill_ = 0;  // seconds the thing has stood still
    float thingWait_ = 0;   // seconds a drag has waited for a thing that is not there
    rt::Vec3 thingAt_{};
    rt::Handle<rt::GameObject> waitedThing_;
    rt::Vec3 targetAt_{};
    rt::Vec3 ghostOffset_{};  // from the fingertip to the carried copy's centre
    bool shown_ = false;
    std::uint64_t ticket_ = 0;  // the order in which hands were shown
    rt::Handle<rt::GameObject> carried_;
};

class HintHand : public rt::Copyable<HintHand, IdleHint>,
                 public rt::FreshOnCopy<HintHandParts>,
                 private rt::FreshOnCopy<HintHandShowing> {
public:
    rt::Vec3 from{};
    rt::Vec3 to{};
    HintGesture gesture = HintGesture::Auto;
    float glideSeconds = 1.1f;  // a drag: from `from` to `to`; a tap: the press and the ripple
    float restSeconds = 0.5f;   // before starting again
    static constexpr const char* kRippleSuffix = "Ripple";  // of an unset ripple
    static constexpr const char* kGhostSuffix = "Ghost";    // of an unset ghost
    // ripple, ghost and thing: HintHandParts
    bool carries = true;
    // Where the thing goes, when it comes and goes (a van): the hand waits for it.
    rt::Handle<rt::GameObject> target;

    static constexpr float kPressDepth = 0.2f;     // a tap's hand shrinks by this at its lowest
    static constexpr float kRippleGrowth = 1.4f;   // the ripple's scale as it fades out
    static constexpr float kPressFraction = 0.4f;  // of a tap's press time, down and up
    static constexpr float kGhostAlpha = 0.5f;     // the carried copy's opacity
    static constexpr float kSettleSeconds = 0.3f;  // a target stands still this long: it is there
    static constexpr float kThingWaitSeconds = 1.5f;  // a drag without its thing, then shows
    static constexpr float kNudgeGrowth = 1.3f;       // the hand's size while a nudge plays
    static constexpr int kNudgeCycles = 2;            // a nudge plays the gesture this many times

    // The gesture this hand shows, `Auto` resolved.
    HintGesture shownGesture() const;
    // The hand draws now: it is active, ready, and holds the scene's one turn.
    bool showing() const { return shown_; }
    // The thing the last glide carried, or null.
    rt::GameObject* carried() const { return carried_.get(); }
    // The hand that holds the scene's turn (showing, or about to show this frame), or null.
    static HintHand* current(const rt::World& world);

    bool ready() const override { return shown_; }
    void nudge() override;
    bool nudging() const override { return nudgeLeft_ > 0; }
    rt::Vec3 pointAt() const override;

protected:
    void onEnable() override;
    void update() override;

private:
    bool waitsForTarget(float dt);
    bool holdsTurn();
    bool thingInHand() const;
    bool waitsForThing(float dt);
    rt::GameObject* findThing() const;
    void showTap(float t, float size);
    void showDrag(float t, float size);
    void startGlide();
    void placeGhost(float t);
    void findChildren();
};
