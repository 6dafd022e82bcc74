#pragma once
// The address of this game's listing in the device's app store, opened by the rate buttons of
// the main menu and the settings panel. A setting: change it here or with setStoreListing().
#include <string>

namespace shell {

const std::string& storeListing();
void setStoreListing(std::string address);

}  // namespace shell
