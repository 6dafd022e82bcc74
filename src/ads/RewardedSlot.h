#pragma once
// The ad manager's rewarded ad: one kept loaded for the manager's identifier, reloaded after
// each close and each failed show, shown from a button or for a caller with a success and a
// failure action. The form with actions reports an unready ad through the failure action at
// once.
//
// A view over the manager's own fields (the identifier, the class-wide ad, the two actions
// and the preload flag), made for one call; the manager subscribes its own handlers to each
// new ad, and those come back here.
#include <functional>
#include <memory>
#include <string>

#include "ads/AdSlotLinks.h"
#include "services/AdNetwork.h"

class RewardedSlot {
public:
    // The manager's fields of the rewarded ad.
    struct Fields {
        const std::string& id;
        std::shared_ptr<rt::RewardedAd>& ad;
        std::function<void()>& successAction;
        std::function<void()>& failAction;
        const bool& used;  // a failed show request may start a new load
    };
    // Subscribes the manager's five handlers to a new ad.
    using Subscribe = std::function<void(rt::RewardedAd&)>;

    RewardedSlot(AdSlotLinks links, Fields fields, Subscribe subscribe);

    void createAndLoad();
    void show();
    void show(std::function<void()> success, std::function<void()> fail);
    void removeEvents();

    // What the manager's handlers do.
    void loaded();
    void opening();
    void earnedReward();
    void closed();
    void failedToShow(const rt::AdErrorEventArgs& args);

private:
    static void invoke(const std::function<void()>& action);

    AdSlotLinks links_;
    Fields f_;
    Subscribe subscribe_;
};
