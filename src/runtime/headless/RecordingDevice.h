/*
 * Answers device calls from plain members: requests are appended, counted or stored for reading
 * back, and nothing reaches the real device.
 */
#pragma once
// Headless device: a settable reachability, and a record of every request the game makes.
#include <string>
#include <vector>

#include "runtime/Device.h"

namespace rt {

class RecordingDevice : public DeviceServices {
public:
    Reachability reachability() const override { return reachability_; }
    void setReachability(Reachability r) { reachability_ = r; }

    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    // Only counted, so the process keeps running and repeated requests stay visible.
    void quit() override { ++quitRequests; }
    void setScreenNeverSleeps(bool never) override { screenNeverSleeps = never; }
    void setMultiTouch(bool enabled) override { multiTouch = enabled; }
    void vibrate() override { ++vibrations; }

    std::vector<std::string> openedUrls;
    int quitRequests = 0;
    bool screenNeverSleeps = false;
    bool multiTouch = true;
    int vibrations = 0;

private:
    // A connection is reported until setReachability says otherwise.
    Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
};

}  // namespace rt
