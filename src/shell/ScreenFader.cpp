/*
 * Steps one opacity value per overlay pass and draws with it.
 */
#include "shell/ScreenFader.h"

#include <algorithm>

#include "runtime/Runtime.h"

void ScreenFader::sceneLoaded(int direction) {
    FadingDirection = direction;
}

void ScreenFader::onOverlay() {
    rt::Runtime& rt = runtime();
    // At the default speed 0.8, a full fade takes 1.25 s.
    a += FadingSpeed * static_cast<float>(FadingDirection) * rt.time().deltaTime;
    a = std::clamp(a, 0.f, 1.f);
    overlayColor_ = {overlayColor_.r, overlayColor_.g, overlayColor_.b, a};
    rt.drawOverlay({FadingTexture, overlayColor_, Depth});
}
