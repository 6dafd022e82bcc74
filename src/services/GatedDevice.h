#pragma once
// The device as the game sees it: every service goes straight to the backend's device, except
// opening an address, which raises the parental gate (ParentalGate.h). Only a passed gate
// hands the address on. An empty address opens nothing and raises no gate. The multi-touch
// switch also reaches the runtime's own fingers (Fingers.h), which keep the one-finger rule.
#include "engine/Input.h"
#include "services/Device.h"
#include "services/ParentalGate.h"

namespace rt {

class GatedDevice : public DeviceServices {
public:
    GatedDevice(ParentalGate& gate, DeviceServices& inner, Input& input)
        : gate_(gate), inner_(&inner), input_(input) {}
    void setInner(DeviceServices& inner) { inner_ = &inner; }
    DeviceServices& inner() const { return *inner_; }

    Reachability reachability() const override { return inner_->reachability(); }
    void openUrl(const std::string& url) override {
        if (!url.empty()) gate_.ask(url);
    }
    void quit() override { inner_->quit(); }
    void setScreenNeverSleeps(bool never) override { inner_->setScreenNeverSleeps(never); }
    void setMultiTouch(bool enabled) override {
        input_.setMultiTouch(enabled);
        inner_->setMultiTouch(enabled);
    }
    void vibrate() override { inner_->vibrate(); }

private:
    ParentalGate& gate_;
    DeviceServices* inner_;
    Input& input_;
};

}  // namespace rt
