#include "shell/LoadingScene.h"

#include "ads/MobAdsNetwork.h"
#include "engine/Ref.h"
#include "engine/Tweens.h"
#include "runtime/Runtime.h"
#include "services/AdNetwork.h"
#include "services/Device.h"
#include "services/Translation.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

namespace {

constexpr float kHalfSeconds = 2;

MobAdsNetwork* ads() {
    return rt::need(MobAdsNetwork::instance, "MobAdsNetwork.instance");
}

}  // namespace

void LoadingScene::start() {
    // A routed transition never arrives paused: the settings panel's pause (time stopped, sound
    // paused and silent) ends here, or this screen's bar would never fill and the child would
    // be stuck on it. A direct load keeps the pause as it is.
    rt::Runtime& game = runtime();
    if (game.time().timeScale != 1 || game.audioListener().paused() ||
        game.audioListener().volume() != 1) {
        game.trace("loading screen: the game was paused; time and sound resume");
        game.time().timeScale = 1;
        game.audioListener().setPaused(false);
        game.audioListener().setVolume(1);
    }
    // The edition without ads keeps the screen's own notice: no ad can come.
    if (runtime().ads().servesAds() && rt::isReachable(runtime().device().reachability()))
        if (auto* notice = rt::need(loadingAd, "LoadingScene.loadingAd"))
            notice->text = N_("LOADING AD...");
    FillBarFilling();
    if (auto* a = ads()) a->ShowBanner();
}

void LoadingScene::FillBarFilling() {
    rt::Handle<LoadingScene> self(this);
    auto secondHalf = [self] {
        if (auto* a = ads()) a->ShowInterstitialInGame();
        if (auto* s = self.get()) s->ComplateLoading();
    };
    if (auto* bar = rt::need(fillBar, "LoadingScene.fillBar")) {
        bar->setFillAmount(0);
        rt::tween::fill(*bar, 0.5f, kHalfSeconds).ease(rt::Ease::Linear).onComplete(secondHalf);
    } else {
        // Without its bar the screen still keeps its timing and delivers the target.
        startRoutine(kHalfSeconds, rt::TimeKind::Scaled, secondHalf);
    }
}

void LoadingScene::ComplateLoading() {
    // The runtime outlives every tween and routine it runs.
    auto deliver = [&game = runtime()] {
        // The loading screen opening itself would loop for ever (loading screen, interstitial,
        // loading screen, ...): a stored target of 1 delivers the main menu instead.
        int target = game.sceneRouting().sceneInd;
        if (target == scene::Loading) {
            game.log().info(
                "loading screen: the stored target is the loading screen itself; opening the main "
                "menu");
            target = scene::MainMenu;
        }
        if (target > scene::MilkDelivery)
            if (auto* a = ads()) a->HideBanner();
        shell::loadDirect(game, target);
        if (target == scene::Selection)
            if (auto* a = ads()) a->HideBanner();
    };
    if (auto* bar = rt::need(fillBar, "LoadingScene.fillBar"))
        rt::tween::fill(*bar, 1, kHalfSeconds).ease(rt::Ease::Linear).onComplete(deliver);
    else
        startRoutine(kHalfSeconds, rt::TimeKind::Scaled, deliver);
}
