#pragma once
// A hint hand that shows a small child what to do without words, in the gesture the step asks
// for. A drag hint glides its fingertip from `from` (the thing) to `to` (where it goes), rests a
// moment and starts again. A tap hint keeps its fingertip on `from` and presses there: the hand
// dips (shrinks towards the fingertip) and a ripple rings out from the fingertip, once a cycle.
// Positions are local to the hand's parent; the hand object's own position is the fingertip.
// The hand never takes a press.
#include "runtime/Component.h"
#include "runtime/Handle.h"
#include "runtime/Math.h"

namespace rt {
class GameObject;
}

enum class HintGesture {
    Auto,  // a tap when `from` equals `to`, a drag otherwise
    Tap,
    Drag,
};

class HintHand : public rt::Component {
public:
    rt::Vec3 from{};
    rt::Vec3 to{};
    HintGesture gesture = HintGesture::Auto;
    float glideSeconds = 1.1f;  // a drag: from `from` to `to`; a tap: the press and the ripple
    float restSeconds = 0.5f;   // before starting again
    // A tap's ripple: a child of the hand centred on the fingertip, shown while it rings out;
    // when unset, a child whose name ends in "Ripple" (none: no ripple).
    rt::Handle<rt::GameObject> ripple;
    static constexpr const char* kRippleSuffix = "Ripple";

    static constexpr float kPressDepth = 0.2f;     // a tap's hand shrinks by this at its lowest
    static constexpr float kRippleGrowth = 1.4f;   // the ripple's scale as it fades out
    static constexpr float kPressFraction = 0.4f;  // of a tap's press time, down and up

    // The gesture this hand shows, `Auto` resolved.
    HintGesture shownGesture() const;

    std::unique_ptr<Component> clone() const override;

protected:
    void onEnable() override;
    void update() override;

private:
    void showTap(float t);
    void showDrag(float t);

    float cycleTime_ = 0;
};
