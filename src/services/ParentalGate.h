#pragma once
// The parental gate: every address the game hands to the device waits behind a question that
// a reading adult answers and a tapping child does not (GateQuestion.h), typed on a number
// pad. Only the right answer opens the address; a wrong answer, the close button or the back
// key closes the gate and the game goes on exactly as it was (the gate changes no time scale,
// no sound and no scene). Each time it comes up it asks a new question.
//
// The gate sits above every scene. While it is up the runtime's input pass hands it the
// pointer and the back key, so the game under it sees none of them; the window draws it
// (platform/sdl/GateCard.h), headless runs and tests press its keys through the same input or
// straight through press()/answer().
//
// Layout: the keys and the card are boxes in units of the game's picture, 1500 wide and 1000
// high, (0, 0) top left; a pointer point maps there by scaling the picture's pixels.
//
// Trace: "parental gate up" when it comes up, then "parental gate passed" or "parental gate
// refused".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/SplitMix.h"
#include "services/GateQuestion.h"

namespace rt {

class ParentalGate {
public:
    static constexpr float kWidth = 1500, kHeight = 1000;
    static constexpr int kAnswerDigits = 3;  // every answer has three; more are not taken

    enum class Key : std::uint8_t {
        D0,
        D1,
        D2,
        D3,
        D4,
        D5,
        D6,
        D7,
        D8,
        D9,
        Erase,  // takes back the last digit
        Enter,  // checks the answer
        Close,
    };
    static constexpr int kKeyCount = 13;

    struct Box {
        float x = 0, y = 0, w = 0, h = 0;
        bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
        Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    };

    explicit ParentalGate(std::uint64_t seed = 1);

    // Where a passed gate sends its address (the device's own open call).
    void setOpener(std::function<void(const std::string&)> open) { open_ = std::move(open); }
    void setTrace(std::function<void(std::string_view)> trace) { trace_ = std::move(trace); }
    // Replays the questions: the same seed asks the same ones in the same order.
    void seed(std::uint64_t seed) { random_.seed(seed); }

    // Comes up in front of `address`. While it is up, another request is dropped: the adult
    // answers for the address that raised it.
    void ask(std::string address);
    bool up() const { return up_; }
    const std::string& question() const { return question_.text; }
    // The right answer, for tests and the built-in player.
    int expectedAnswer() const { return question_.answer; }
    const std::string& typed() const { return typed_; }
    const std::string& address() const { return address_; }

    // The pointer, in layout units: a key acts when the press is let go over the key it began
    // on. Presses outside the keys do nothing.
    void pointerDown(Vec2 at);
    void pointerUp(Vec2 at);
    bool pressing() const { return pressing_; }
    std::optional<Key> pressedKey() const { return pressed_; }
    // The back key: the same as the close button.
    void back();
    // By keyboard: typed digits, Backspace and Enter press their keys; Tab and the arrows move
    // a focus over the keys in reading order (close, 1 to 9, erase, 0, OK), and Enter or
    // Space presses the focused key. The focus starts on OK each time the gate comes up, and
    // shows once a key has been used.
    Key focusedKey() const { return focus_; }
    void moveFocus(int by);
    bool focusShown() const { return up_ && focusShown_; }
    void showFocus() { focusShown_ = true; }
    // One key, as if tapped.
    void press(Key key);
    // Types the number's digits and checks it.
    void answer(int value);

    static std::optional<Key> keyAt(Vec2 at);
    static Box box(Key key);
    static Box card();
    static Box display();  // where the typed digits show
    static std::string label(Key key);
    static Key digit(int d) { return static_cast<Key>(d); }

    int timesUp() const { return shown_; }
    int timesPassed() const { return passed_; }
    int timesRefused() const { return refused_; }

private:
    void close(bool passed);
    void trace(std::string_view line) const {
        if (trace_) trace_(line);
    }

    SplitMix random_;
    std::function<void(const std::string&)> open_;
    std::function<void(std::string_view)> trace_;
    GateQuestion question_;
    std::string lastQuestion_;
    std::string address_;
    std::string typed_;
    bool up_ = false;
    bool pressing_ = false;
    std::optional<Key> pressed_;
    Key focus_ = Key::Enter;
    bool focusShown_ = false;
    int shown_ = 0, passed_ = 0, refused_ = 0;
};

}  // namespace rt
