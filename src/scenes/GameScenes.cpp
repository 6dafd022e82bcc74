#include "scenes/GameScenes.h"

#include <string>

#include "ads/MobAdsNetwork.h"
#include "ads/RewardedVideo.h"
#include "audio/AudioManager.h"
#include "scenes/IngredientScenes.h"
#include "scenes/SceneBuilders.h"
#include "shell/LoadingScene.h"
#include "shell/MainMenu.h"
#include "shell/PrivacyPolicy.h"
#include "shell/SettingController.h"

namespace scenes {
namespace {

constexpr int kLastScene = 12;
const char* const kSceneNames[kLastScene + 1] = {
    "0.MainMenu",     "1.Loading",      "2.Selection", "3.FruitDelivery", "4.MilkDelivery",
    "5.Strawberry",   "6.Mango",        "7.Grape",     "8.ChocolateCone", "9.Cone",
    "10.IceCreamCup", "11.IceCreamBox", "12.Finale",
};

}  // namespace

void registerGameScenes(rt::SceneRegistry& registry) {
    registry.add(0, kSceneNames[0], buildMainMenu);
    registry.add(1, kSceneNames[1], buildLoadingScreen);
    registry.add(3, kSceneNames[3], buildFruitDelivery);
    registry.add(4, kSceneNames[4], buildMilkDelivery);
    registry.add(5, kSceneNames[5], buildStrawberryScene);
    registry.add(6, kSceneNames[6], buildMangoScene);
    registry.add(7, kSceneNames[7], buildGrapeScene);

    // Scenes not built yet stand in as placeholders, so every transition lands somewhere.
    for (int index = 2; index <= kLastScene; ++index) {
        if (registry.find(index)) continue;
        const std::string name = kSceneNames[index];
        registry.add(index, name, [name](rt::Runtime& rt) { buildPlaceholder(rt, name); });
    }
}

void resetProcessState() {
    AudioManager::ResetClassState();
    MobAdsNetwork::ResetClassState();
    RewardedVideo::ResetClassState();
    LoadingScene::ResetClassState();
    MainMenu::ResetClassState();
    SettingController::ResetClassState();
    PrivacyPolicy::ResetClassState();
}

}  // namespace scenes
