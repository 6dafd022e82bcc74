#pragma once
// One of the ad manager's three interstitial slots: it loads from its own identifier list,
// falls over to the next identifier when a load fails (0, 1, 2, 0 ... while online), starts
// again from identifier 0 after a success, and reloads as soon as its shown ad is closed.
//
// A slot is a view over the manager's own fields (the ids, the counter and the class-wide ad),
// made for one call; the manager subscribes its own handlers to each new ad, and those come
// back here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdSlotLinks.h"
#include "services/AdNetwork.h"

class InterstitialSlot {
public:
    // The manager's fields of one slot.
    struct Fields {
        int number;  // 1, 2 or 3: the digit of the slot's log lines
        std::vector<std::string>& ids;
        std::int32_t& counter;
        std::shared_ptr<rt::InterstitialAd>& ad;
    };
    // Subscribes the manager's four handlers of this slot to a new ad.
    using Subscribe = std::function<void(rt::InterstitialAd&)>;

    InterstitialSlot(AdSlotLinks links, Fields fields, Subscribe subscribe);

    void load(std::int32_t id);
    void loadAtCounter();
    void show();

    // What the manager's handlers of this slot do.
    void loaded();
    void failedToLoad(const rt::AdFailedToLoadEventArgs& args);
    void opened();
    void closed();

private:
    void unsubscribe();
    bool mayReload() const;

    AdSlotLinks links_;
    Fields f_;
    Subscribe subscribe_;
};
