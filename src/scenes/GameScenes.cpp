#include "scenes/GameScenes.h"

#include "audio/AudioManager.h"
#include "runtime/Camera.h"
#include "runtime/Runtime.h"
#include "runtime/Text.h"
#include "scenes/PersistentObjects.h"
#include "scenes/SceneBuilders.h"
#include "shell/LoadingScene.h"
#include "shell/MainMenu.h"
#include "shell/SettingController.h"

namespace scenes {
namespace {

void buildTemporaryMainMenu(rt::Runtime& rt) {
    addPersistentObjects(rt);
    rt.createObject("Main Camera").addComponent<rt::Camera>();
    auto& title = rt.createObject("Title");
    auto& text = title.addComponent<rt::Text>();
    text.text = "Scoop Studio";
    text.fontSize = 96;
}

constexpr int kLastScene = 12;
const char* const kSceneNames[kLastScene + 1] = {
    "0.MainMenu",     "1.Loading",      "2.Selection", "3.FruitDelivery", "4.MilkDelivery",
    "5.Strawberry",   "6.Mango",        "7.Grape",     "8.ChocolateCone", "9.Cone",
    "10.IceCreamCup", "11.IceCreamBox", "12.Finale",
};

}  // namespace

void registerGameScenes(rt::SceneRegistry& registry) {
    registry.add(0, "0.MainMenu", buildTemporaryMainMenu);

    // Scenes not built yet stand in as placeholders, so every transition lands somewhere.
    for (int index = 2; index <= kLastScene; ++index) {
        if (registry.find(index)) continue;
        const std::string name = kSceneNames[index];
        registry.add(index, name, [name](rt::Runtime& rt) { buildPlaceholder(rt, name); });
    }
}

void resetProcessState() {
    AudioManager::ResetClassState();
    LoadingScene::ResetClassState();
    MainMenu::ResetClassState();
    SettingController::ResetClassState();
}

}  // namespace scenes
