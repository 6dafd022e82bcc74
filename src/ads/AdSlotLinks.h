#pragma once
// What one of the ad manager's slots reaches of the manager, and nothing more: the network its
// ads come from, the log its lines go to, whether the device is online, whether the network has
// reported that it is ready, and the tag that the manager's handlers carry on each ad.
#include <cstdint>
#include <functional>

#include "services/AdNetwork.h"

namespace rt {
class Log;
}

struct AdSlotLinks {
    rt::AdNetwork& network;
    rt::Log& log;
    std::function<bool()> isOnline;  // asked only when a reload is being considered
    const bool& initialized;
    std::uint64_t subscriberTag;
};

// Every load of the ad manager sends a new request with no keywords and no extras.
inline rt::AdRequest managerAdRequest() {
    return rt::AdRequest{};
}
