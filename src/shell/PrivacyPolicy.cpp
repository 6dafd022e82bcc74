#include "shell/PrivacyPolicy.h"

#include "ads/MobAdsNetwork.h"
#include "audio/AudioManager.h"
#include "engine/ProcessReset.h"
#include "engine/Ref.h"
#include "runtime/Runtime.h"
#include "services/Preferences.h"

namespace {
// A new game process starts without what an earlier one left here.
const rt::ProcessReset kPrivacyPolicyReset{&PrivacyPolicy::ResetClassState};
}  // namespace

namespace {

constexpr const char* kStartPolicy = "StartPolicy";
constexpr const char* kConsentSet = "ConsentSet";

void clicked() {
    if (auto* r = rt::need(AudioManager::instance, "AudioManager.instance")) r->Play("Clicked");
}

}  // namespace

void PrivacyPolicy::start() {
    rt::Preferences& prefs = runtime().prefs();
    if (prefs.hasKey(kStartPolicy)) {
        OnDisablePolicy();
        return;
    }
    // Stored at once, so a launch that ends before the player dismisses the note still counts.
    prefs.setInt(kStartPolicy, 100);
    world().trace("privacy panel up (first launch)");
}

void PrivacyPolicy::OnDisablePolicy() {
    auto* ads = rt::need(MobAdsNetwork::instance, "MobAdsNetwork.instance");
    if (isFisrtTime) {
        isFisrtTime = false;
        runtime().prefs().setInt(kConsentSet, 0);
        if (ads && !ads->initialized) ads->InitializeAds();
    }
    gameObject().setActive(false);
    world().trace("privacy panel dismissed");
    if (ads) ads->ShowBanner();
    clicked();
}

void PrivacyPolicy::OnEnablePolicy() {
    gameObject().setActive(true);
    clicked();
}
