#pragma once
// A random child at the screen: deterministic for a seed, it sends child-like input through
// the same pointer and back-key entry points as the window: taps anywhere (also off the
// picture and on its edges), taps on buttons and colliders, drags that start on what can be
// pressed and end anywhere, very fast multi-taps, press-and-hold, back presses at any moment,
// idle waits up to minutes, and closing ad cards. Call beforeFrame() before every frame (it
// checks the frame before, then sends the next event); it is finished() after its number of
// events.
//
// It fails (exitCode() 1, with the replay command) on an exception out of a frame, on a log
// line at error level that starts with "check failed", and on its own checks after every frame
// (a scene is loaded, the object count stays bounded, no scene stays quiet). A scene is quiet
// while nothing on screen changes: no scene load, no object made or destroyed, nothing moving,
// turning, growing, fading, filling or changing its picture or text. Quiet for 60 s of game
// time while the child keeps playing (its own pauses and holds do not count: a scene may wait
// for the child) is a dead end, a frozen loading screen say, unless a panel waits for a press
// by design: a panel's veil over the whole picture (the privacy, settings and exit panels, the
// memory match's end panels), the parental gate or a full-screen ad card. Its last line:
//   monkey: seed S, E events, F frames, scenes visited [a b c], digest D
// The digest covers every event it sent and the scene of every frame: the same seed gives the
// same digest.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "autoplay/HeapTrend.h"
#include "engine/Math.h"
#include "engine/SplitMix.h"
#include "runtime/Runtime.h"
#include "runtime/SceneLoads.h"

namespace autoplay {

struct MonkeySettings {
    std::uint64_t seed = 1;
    long events = 1000;
    std::string replay;  // the command line that replays this run, printed on failure
    // Of game time without change while the child plays on and no panel is waiting.
    double quietFailSeconds = 60;
    // Print, at the end, the heap in use each time a scene was entered (first and last visit,
    // and the medians of the thirds of its visits), and fail when it grows steadily over the
    // visits of a scene (autoplay/HeapTrend.h): a scene played again and again must not grow it.
    bool reportHeap = false;
};

class Monkey {
public:
    Monkey(rt::Runtime& runtime, std::FILE* out, MonkeySettings settings);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    void beforeFrame();
    // An exception escaped a frame: the run fails with it.
    void failWith(const std::string& what);
    bool finished() const { return finished_; }
    int exitCode() const { return failed_ ? 1 : 0; }
    std::uint64_t digest() const { return digest_; }
    const std::set<int>& scenesVisited() const { return visited_; }
    // Gestures started so far; no gesture is half done (a finger still down, say).
    long gesturesStarted() const { return sent_; }
    bool betweenGestures() const { return queue_.empty(); }
    // Ends the run now with the usual last line.
    void stop();

private:
    enum class Kind : std::uint8_t { Down, Move, Up, Back, Idle, CloseAd };
    struct Event {
        Kind kind;
        rt::Vec2 screen;
    };
    void nextGesture();
    void push(Kind kind, rt::Vec2 screen = {});
    void pushIdle(int frames);
    void send(const Event& e);
    rt::Vec2 anywhere();
    // The centre of a random pressable thing on screen (button or enabled collider), if any.
    bool pressable(rt::Vec2& at);
    void mix(std::uint64_t value);
    void fail(const std::string& why);
    void tellFailure(const std::string& why);  // the two lines of a failure
    void finish();
    void checkFrame();
    void checkQuiet();
    // A hash of what the scene shows: positions, turns, sizes, fades, fills, pictures, texts.
    std::uint64_t sceneLook() const;
    // A panel that waits for a press by design is up.
    bool panelWaiting() const;

    rt::Runtime& runtime_;
    std::FILE* out_;
    MonkeySettings settings_;
    rt::SplitMix random_;
    std::deque<Event> queue_;
    long sent_ = 0;  // gestures started
    std::uint64_t frames_ = 0;
    std::uint64_t digest_ = 1469598103934665603ull;
    std::set<int> visited_;
    int logSink_ = 0;
    std::string failure_;
    // Quiet scenes, looked at every half second of game time.
    rt::SceneLoadLatch newScene_;  // a scene was loaded since the last frame was checked
    std::uint64_t lastLook_ = 0;
    double lastLookAt_ = -1;
    double quietFor_ = 0;  // game time of the child playing since the last change
    bool actedThisFrame_ = false;
    std::vector<HeapReadings> heap_;  // the heap in use at each entry, by scene index
    bool checking_ = false;           // a frame has run since the first call
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace autoplay
