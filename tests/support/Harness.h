#pragma once
// Boots the runtime headless on the simulated clock (1/60 s frames) for tests: advances time,
// drives the pointer and the back key, clicks buttons by object name, and captures log lines
// and sounds.
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingDevice.h"
#include "runtime/Runtime.h"
#include "services/LocalAdNetwork.h"

namespace testing_support {

class Harness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // withGameScenes: register every scene of the game (and reset the game's class-wide state).
    explicit Harness(bool withGameScenes = false);
    ~Harness();

    rt::Runtime& rt() { return runtime_; }
    rt::RecordingAudio& audio() { return audio_; }
    rt::RecordingDevice& device() { return device_; }
    rt::LocalAdNetwork& ads() { return ads_; }

    void load(int buildIndex) { runtime_.loadSceneNow(buildIndex); }
    void frame() { runtime_.step(kFrame); }
    void frames(int n);
    // Whole frames until `s` more seconds of real time have passed.
    void seconds(double s);
    // Steps frames until `done` holds; false after `limit` seconds without it.
    bool runUntil(const std::function<bool()>& done, double limit = 30);

    // Pointer at world points; each call queues the event and runs one frame.
    void pressAt(rt::Vec3 world);
    void moveTo(rt::Vec3 world);
    void releaseAt(rt::Vec3 world);
    // Press on an object, carry it to a world point in a few steps, keep holding.
    void pressOn(const std::string& objectName);
    void dragTo(rt::Vec3 world, int steps = 6);
    void release();
    // Press and release on the named (active) object: a click when it is a button.
    void click(const std::string& objectName);
    void back();
    // The parental gate, through the pointer like a finger: one key (press, release, a frame
    // each), or the right answer's digits and OK.
    bool gateUp() { return runtime_.parentalGate().up(); }
    void tapGateKey(rt::ParentalGate::Key key);
    void passGate();

    rt::GameObject& object(const std::string& name);  // fails the test when missing

    const std::vector<std::string>& logLines() const { return lines_; }
    bool logged(const std::string& line) const;
    int logCount(const std::string& line) const;
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& traces() const { return traces_; }
    void clearLog() {
        lines_.clear();
        errors_.clear();
    }

private:
    rt::Runtime runtime_;
    rt::RecordingAudio audio_;
    rt::RecordingDevice device_;
    rt::LocalAdNetwork ads_;
    std::vector<std::string> lines_, errors_, traces_;
    rt::Vec3 pointer_{};
};

}  // namespace testing_support
