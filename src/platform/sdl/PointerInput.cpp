/*
 * Turns SDL mouse, touch and keyboard events into pointer, finger and key calls on the game's
 * input, with positions converted from window to game pixels. handle() sorts the events and passes
 * touches to handleFinger(); both convert through toGame(), so setMapping() has to be current
 * before events arrive. The held mouse button and the list of fingers down are shared state: a
 * press of one kind is refused while the other is held, and moves and releases count only for a
 * press that was accepted.
 */
#include "platform/sdl/PointerInput.h"

#include <algorithm>
#include <optional>

namespace rt::sdl {

void PointerInput::setMapping(const Letterbox& pictureInWindow, float gamePixelsPerWindowPixel) {
    picture_ = pictureInWindow;
    // A zero or negative scale becomes 1, so positions neither collapse onto one point nor change
    // sign.
    scale_ = gamePixelsPerWindowPixel > 0 ? gamePixelsPerWindowPixel : 1;
}

Vec2 PointerInput::toGame(float windowX, float windowY) const {
    const Vec2 p = picture_.toGame({windowX, windowY});
    return {p.x * scale_, p.y * scale_};
}

// Ends each held press at its last known position, since no event supplies one here. A release
// that SDL sends afterwards finds nothing held and is ignored.
void PointerInput::cancel() {
    if (mouseHeld_) {
        mouseHeld_ = false;
        input_.pointerUp(mouseLast_);
    }
    for (const Finger& f : fingers_) input_.fingerUp(static_cast<std::int64_t>(f.id), f.last);
    fingers_.clear();
}

std::optional<GameKey> gameKey(const SDL_Keysym& k) {
    switch (k.sym) {
        case SDLK_TAB:
            return (k.mod & KMOD_SHIFT) ? GameKey::BackTab : GameKey::Tab;
        case SDLK_LEFT:
            return GameKey::Left;
        case SDLK_RIGHT:
            return GameKey::Right;
        case SDLK_UP:
            return GameKey::Up;
        case SDLK_DOWN:
            return GameKey::Down;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return GameKey::Enter;
        case SDLK_SPACE:
            return GameKey::Space;
        case SDLK_BACKSPACE:
        case SDLK_KP_BACKSPACE:
            return GameKey::Backspace;
        default:
            break;
    }
    if (k.sym >= SDLK_0 && k.sym <= SDLK_9) return digitKey(k.sym - SDLK_0);
    // SDL orders the keypad codes 1 to 9 and then 0, so keypad 3 gives 2 + 1 = 3 and keypad 0
    // needs its own test.
    if (k.sym >= SDLK_KP_1 && k.sym <= SDLK_KP_9) return digitKey(k.sym - SDLK_KP_1 + 1);
    if (k.sym == SDLK_KP_0) return GameKey::Digit0;
    return std::nullopt;
}

bool PointerInput::handleFinger(const SDL_TouchFingerEvent& e, Uint32 type) {
    // SDL can make touch events out of mouse ones; taking them too would count one press twice.
    if (e.touchId == SDL_MOUSE_TOUCHID) return false;
    // Finger positions are fractions of the window: 0.5 across an 800 wide window is 400 before
    // the mapping.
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
        // The iterator is dead after the erase, but id and at are copies and still good for the
        // call.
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
            // A second press without a release between ends the first one, so downs and ups stay
            // paired.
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
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                // Acts once per press: repeats and the release are reported as not handled.
                if (!down || e.key.repeat) return false;
                input_.backKey();
                return true;
            }
            const std::optional<GameKey> key = gameKey(e.key.keysym);
            if (!key) return false;
            // A held arrow carries on (the keyboard's carry); other keys do not repeat.
            const bool arrow = *key == GameKey::Left || *key == GameKey::Right ||
                               *key == GameKey::Up || *key == GameKey::Down;
            if (e.key.repeat && !arrow) return true;
            if (down)
                input_.keyDown(*key);
            else
                input_.keyUp(*key);
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancel();
            return false;
        default:
            return false;
    }
}

}  // namespace rt::sdl
