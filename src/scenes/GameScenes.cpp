#include "scenes/GameScenes.h"

#include "ads/MobAdsNetwork.h"
#include "ads/RewardedVideo.h"
#include "audio/AudioManager.h"
#include "runtime/Camera.h"
#include "runtime/Runtime.h"
#include "runtime/Text.h"
#include "scenes/IngredientScenes.h"
#include "scenes/PersistentObjects.h"

namespace scenes {
namespace {

void buildMainMenu(rt::Runtime& rt) {
    addPersistentObjects(rt);
    rt.createObject("Main Camera").addComponent<rt::Camera>();
    auto& title = rt.createObject("Title");
    auto& text = title.addComponent<rt::Text>();
    text.text = "Scoop Studio";
    text.fontSize = 96;
}

}  // namespace

void registerGameScenes(rt::SceneRegistry& registry) {
    registry.add(0, "0.MainMenu", buildMainMenu);
    registerIngredientScenes(registry);
}

void resetProcessState() {
    AudioManager::ResetClassState();
    MobAdsNetwork::ResetClassState();
    RewardedVideo::ResetClassState();
}

}  // namespace scenes
