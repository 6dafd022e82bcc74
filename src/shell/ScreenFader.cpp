/*
 * Advances the fade by frame time and draws it on each overlay pass.
 */
#include "shell/ScreenFader.h"

#include <algorithm>

#include "engine/OverlayQuad.h"
#include "engine/Time.h"
#include "engine/World.h"

void ScreenFader::sceneLoaded(int direction) {
    FadingDirection = direction;
}

void ScreenFader::onOverlay() {
    a += FadingSpeed * static_cast<float>(FadingDirection) * time().deltaTime;
    // Holds at either end: at 0.8 per second a full fade takes 1.25 s.
    a = std::clamp(a, 0.f, 1.f);
    overlayColor_ = {overlayColor_.r, overlayColor_.g, overlayColor_.b, a};
    world().drawOverlay({FadingTexture, overlayColor_, Depth});
}
