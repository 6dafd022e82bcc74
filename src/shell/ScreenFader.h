#pragma once
// A full-screen fade overlay. On every overlay pass its opacity `a` moves by FadingSpeed per
// second of frame time in the direction of FadingDirection (-1 towards transparent, +1 towards
// opaque), is kept within 0..1, and FadingTexture is drawn over the whole screen at that
// opacity and at drawing depth Depth (lower depths draw in front).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

class ScreenFader : public rt::Component {
public:
    rt::Sprite FadingTexture;
    float FadingSpeed = 0.8f;
    float a = 1.0f;
    int Depth = -1000;
    int FadingDirection = -1;

    // Stores `direction` in FadingDirection: 1 fades in to opaque, -1 out to transparent.
    void sceneLoaded(int direction);

protected:
    void onOverlay() override;

private:
    rt::Color overlayColor_ = rt::Color::white();
};
