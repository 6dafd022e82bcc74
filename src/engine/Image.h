#pragma once
// A UI image: sprite, colour (alpha fades) and, for filled images, the fill amount 0..1.
#include "engine/Copyable.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace rt {

enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Copyable<Image> {
public:
    Sprite sprite;
    Color color = Color::white();
    Vec2 size{100, 100};  // scene units at scale 1
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Takes pointer presses (a UI hit-test target); off for pure decoration.
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    Rect bounds() const;

private:
    float fillAmount_ = 1;
};

}  // namespace rt
