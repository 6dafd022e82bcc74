#pragma once
// Device services: network reachability, opening an address, quitting, screen sleep,
// multi-touch and vibration. The window and headless runs plug in their own.
#include <string>

namespace rt {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    virtual Reachability reachability() const = 0;
    // Hands the address to the platform's own call; never through a shell.
    virtual void openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual void setScreenNeverSleeps(bool never) = 0;
    virtual void setMultiTouch(bool enabled) = 0;
    virtual void vibrate() = 0;
};

inline bool isReachable(Reachability r) {
    return r != Reachability::NotReachable;
}

}  // namespace rt
