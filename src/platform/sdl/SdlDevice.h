#pragma once
// Device services on a desktop or a phone through SDL: addresses open with SDL_OpenURL (the
// platform's own opener, never a shell), the screen saver is held off while the game asks
// for it, vibration uses SDL haptics when the device has a rumble (else nothing happens),
// and quitting asks the frame loop to end. Reachability is the local network unless the app
// was told to run offline.
#include <SDL.h>

#include "engine/Log.h"
#include "services/Device.h"

namespace rt::sdl {

class PointerInput;

class SdlDevice : public DeviceServices {
public:
    explicit SdlDevice(Log& log, PointerInput* pointer = nullptr);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    Reachability reachability() const override { return reachability_; }
    void setReachability(Reachability r) { reachability_ = r; }
    // Off for runs played by a built-in player: an address is logged, never handed to the
    // system, so a test run starts no browser.
    void setOpensAddresses(bool opens) { opensAddresses_ = opens; }
    void openUrl(const std::string& url) override;
    void quit() override { quitRequested_ = true; }
    void setScreenNeverSleeps(bool never) override;
    void setMultiTouch(bool enabled) override;
    void vibrate() override;

    bool quitRequested() const { return quitRequested_; }
    bool screenNeverSleeps() const { return neverSleeps_; }

private:
    Log& log_;
    PointerInput* pointer_;
    Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
    bool quitRequested_ = false;
    bool opensAddresses_ = true;
    bool neverSleeps_ = false;
    bool hapticTried_ = false;
    SDL_Haptic* haptic_ = nullptr;
};

}  // namespace rt::sdl
