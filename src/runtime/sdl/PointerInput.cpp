/*
 * Turns SDL mouse, touch and key events into calls on input_, with positions converted to game
 * pixels. A held mouse button and touching fingers exclude each other: whichever is down first
 * keeps the other from starting a press. Each press is remembered with its last position, so
 * cancel can release it without a further event, and moves or releases that match no remembered
 * press are ignored.
 */
#include "runtime/sdl/PointerInput.h"

#include <algorithm>

namespace rt::sdl {

void PointerInput::setMapping(const Letterbox& pictureInWindow, float gamePixelsPerWindowPixel) {
    picture_ = pictureInWindow;
    // A zero or negative factor falls back to 1, since zero would collapse every point onto the
    // origin.
    scale_ = gamePixelsPerWindowPixel > 0 ? gamePixelsPerWindowPixel : 1;
}

Vec2 PointerInput::toGame(float windowX, float windowY) const {
    const Vec2 p = picture_.toGame({windowX, windowY});
    return {p.x * scale_, p.y * scale_};
}

// Held presses are forgotten here, so a real release arriving later finds none and is not passed
// on twice.
void PointerInput::cancel() {
    if (mouseHeld_) {
        mouseHeld_ = false;
        input_.pointerUp(mouseLast_);
    }
    for (const Finger& f : fingers_) input_.fingerUp(static_cast<std::int64_t>(f.id), f.last);
    fingers_.clear();
}

bool PointerInput::handleFinger(const SDL_TouchFingerEvent& e, Uint32 type) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return false;
    // SDL gives finger positions as fractions of the window, unlike mouse positions: 0.5 in a
    // window 1500 wide is 750. The window size must therefore be current.
    const Vec2 at = toGame(e.x * static_cast<float>(windowW_), e.y * static_cast<float>(windowH_));
    const auto id = static_cast<std::int64_t>(e.fingerId);
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.id == e.fingerId; });
    if (type == SDL_FINGERDOWN) {
        if (mouseHeld_ || it != fingers_.end()) return false;
        fingers_.push_back({e.fingerId, at});
        input_.fingerDown(id, at);
        return true;
    }
    if (it == fingers_.end()) return false;
    it->last = at;
    if (type == SDL_FINGERMOTION) {
        input_.fingerMove(id, at);
    } else {
        // The finger is forgotten before the game is told; id and at are copies, so they outlive
        // the erased entry.
        fingers_.erase(it);
        input_.fingerUp(id, at);
    }
    return true;
}

bool PointerInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            if (!fingers_.empty()) return false;
            // A second press without a release between them means the release was missed, so the
            // old press is ended where it last was and downs and ups stay paired.
            if (mouseHeld_) input_.pointerUp(mouseLast_);
            mouseHeld_ = true;
            mouseLast_ = toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            input_.pointerDown(mouseLast_);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return false;
            mouseLast_ = toGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            input_.pointerMove(mouseLast_);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !mouseHeld_)
                return false;
            mouseHeld_ = false;
            mouseLast_ = toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            input_.pointerUp(mouseLast_);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return handleFinger(e.tfinger, e.type);
        case SDL_KEYDOWN:
            if (e.key.repeat) return false;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                input_.backKey();
                return true;
            }
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancel();
            // The event is reported as not taken, so the caller can still react to the lost focus
            // itself.
            return false;
        default:
            return false;
    }
}

}  // namespace rt::sdl
