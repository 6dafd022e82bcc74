#pragma once
// Headless device: a settable reachability, and a record of the requests the game makes.
#include <string>
#include <vector>

#include "engine/BoundedRecord.h"
#include "services/Device.h"

namespace rt {

class RecordingDevice : public DeviceServices {
public:
    Reachability reachability() const override { return reachability_; }
    void setReachability(Reachability r) { reachability_ = r; }

    void openUrl(const std::string& url) override { appendBounded(openedUrls, url, recordLimit); }
    void quit() override { ++quitRequests; }
    void setScreenNeverSleeps(bool never) override { screenNeverSleeps = never; }
    void setMultiTouch(bool enabled) override { multiTouch = enabled; }
    void vibrate() override { ++vibrations; }

    // The newest addresses opened, oldest first: at least the last `recordLimit`.
    std::vector<std::string> openedUrls;
    std::size_t recordLimit = 1024;
    int quitRequests = 0;
    bool screenNeverSleeps = false;
    bool multiTouch = true;
    int vibrations = 0;

private:
    Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
};

}  // namespace rt
