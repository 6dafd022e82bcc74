#pragma once
// A hint hand that shows a small child what to do without words: it glides from the thing to
// where it goes, rests a moment, and starts again; with `from` equal to `to` it taps in place.
// Positions are local to the hand's parent. The hand never takes a press.
#include "runtime/Component.h"
#include "runtime/Math.h"

class HintHand : public rt::Component {
public:
    rt::Vec3 from{};
    rt::Vec3 to{};
    float glideSeconds = 1.1f;  // from `from` to `to`
    float restSeconds = 0.5f;   // at `to` before starting again

    std::unique_ptr<Component> clone() const override;

protected:
    void onEnable() override;
    void update() override;

private:
    float cycleTime_ = 0;
};
