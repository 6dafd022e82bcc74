#pragma once
// The keys the game plays by, as the runtime knows them: only the window's code (runtime/sdl)
// knows the platform's key codes and turns them into these.
#include <cstdint>

namespace rt {

enum class GameKey : std::uint8_t {
    Tab,
    BackTab,  // Tab with Shift
    Left,
    Right,
    Up,
    Down,
    Enter,
    Space,
    Backspace,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

inline bool isDigit(GameKey k) {
    return k >= GameKey::Digit0 && k <= GameKey::Digit9;
}
inline int digitOf(GameKey k) {
    return static_cast<int>(k) - static_cast<int>(GameKey::Digit0);
}
inline GameKey digitKey(int d) {
    return static_cast<GameKey>(static_cast<int>(GameKey::Digit0) + d);
}

}  // namespace rt
