/*
 * Runs the pointer as a small state machine: source_ says whether a mouse or a finger owns the
 * press, finger_ which finger, and last_ where it last was. handle() filters an SDL event, maps
 * its point with toGame(), and passes it to down(), move() or up(), which update that state and
 * then tell input_.
 */
#include "runtime/sdl/PointerInput.h"

namespace rt::sdl {

void PointerInput::setMapping(const Letterbox& pictureInWindow, float gamePixelsPerWindowPixel) {
    picture_ = pictureInWindow;
    // Zero, a negative number or NaN falls back to 1, so toGame() never collapses points or
    // mirrors them.
    scale_ = gamePixelsPerWindowPixel > 0 ? gamePixelsPerWindowPixel : 1;
}

Vec2 PointerInput::toGame(float windowX, float windowY) const {
    const Vec2 p = picture_.toGame({windowX, windowY});
    return {p.x * scale_, p.y * scale_};
}

void PointerInput::down(Vec2 game, Source source, SDL_FingerID finger) {
    // Ending the old press first, at its last point, keeps pointerDown() and pointerUp() paired
    // for the game.
    if (source_ != Source::None) up(last_);
    source_ = source;
    finger_ = finger;
    last_ = game;
    input_.pointerDown(game);
}

void PointerInput::move(Vec2 game) {
    last_ = game;
    input_.pointerMove(game);
}

void PointerInput::up(Vec2 game) {
    source_ = Source::None;
    last_ = game;
    input_.pointerUp(game);
}

void PointerInput::cancel() {
    if (source_ != Source::None) up(last_);
}

bool PointerInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            // A finger keeps the pointer against the mouse, while a second left press from the
            // mouse restarts the press through down().
            if (source_ == Source::Finger) return false;
            down(toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                 Source::Mouse);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) return false;
            move(toGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                source_ != Source::Mouse)
                return false;
            up(toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            // SDL gives finger positions as fractions of the window: 0.5 in a window 1500 wide is
            // 750.
            const Vec2 at = toGame(e.tfinger.x * static_cast<float>(windowW_),
                                   e.tfinger.y * static_cast<float>(windowH_));
            // finger_ keeps its old value after a release, so it counts only while source_ is
            // Finger.
            const bool ours = source_ == Source::Finger && e.tfinger.fingerId == finger_;
            if (e.type == SDL_FINGERDOWN) {
                if (source_ == Source::Mouse) return false;
                if (source_ == Source::Finger && !multiTouch_) return false;
                down(at, Source::Finger, e.tfinger.fingerId);
                return true;
            }
            if (!ours) return false;
            if (e.type == SDL_FINGERMOTION)
                move(at);
            else
                up(at);
            return true;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) return false;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                input_.backKey();
                return true;
            }
            return false;
        case SDL_WINDOWEVENT:
            // Returns false even after cancelling, so the event does not count as taken.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancel();
            return false;
        default:
            return false;
    }
}

}  // namespace rt::sdl
