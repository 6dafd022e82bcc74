// The built-in player's fingers on the parental gate: its keys are boxes of the game's picture
// (ParentalGate.h), tapped through the same input as everything else.
#include <string>

#include "autoplay/Actions.h"

namespace autoplay {

void Actions::tapGateKey(rt::ParentalGate::Key key) {
    if (byKeys_) {
        // Typed: a digit, Backspace, Enter (the gate's focus starts on OK), Escape to close.
        using K = rt::ParentalGate::Key;
        if (key == K::Close) {
            push(Kind::Back);
        } else if (key == K::Erase) {
            pushKey(rt::GameKey::Backspace);
        } else if (key == K::Enter) {
            pushKey(rt::GameKey::Enter);
        } else {
            pushKey(rt::digitKey(static_cast<int>(key)));
        }
        push(Kind::Idle);
        return;
    }
    const rt::Vec2 centre = rt::ParentalGate::box(key).centre();
    const rt::Vec2 screen = runtime_.screenSize();
    const rt::Vec3 at = runtime_.screenToWorld({centre.x * screen.x / rt::ParentalGate::kWidth,
                                                centre.y * screen.y / rt::ParentalGate::kHeight});
    push(Kind::Down, at);
    push(Kind::Move, at);
    push(Kind::Up, at);
    push(Kind::Idle);
}

void Actions::answerGate(int value) {
    for (char c : std::to_string(value))
        if (c >= '0' && c <= '9') tapGateKey(rt::ParentalGate::digit(c - '0'));
    tapGateKey(rt::ParentalGate::Key::Enter);
}

}  // namespace autoplay
