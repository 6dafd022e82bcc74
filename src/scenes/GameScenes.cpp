#include "scenes/GameScenes.h"

#include "audio/AudioManager.h"
#include "runtime/Animator.h"
#include "runtime/Camera.h"
#include "runtime/Runtime.h"
#include "runtime/SpriteRenderer.h"
#include "runtime/Text.h"
#include "scenes/PersistentObjects.h"

namespace scenes {
namespace {

void buildMainMenu(rt::Runtime& rt) {
    addPersistentObjects(rt);
    rt.createObject("Main Camera").addComponent<rt::Camera>();
    auto& background = rt.createObject("Background").addComponent<rt::SpriteRenderer>();
    background.sprite = rt::Sprite{"bg_menu"};
    background.size = {1500, 1000};
    background.sortingLayerName = "Background";
    auto& logo = rt.createObject("Logo");
    logo.transform().setLocalPosition({0, 250, 0});
    auto& logoPicture = logo.addComponent<rt::SpriteRenderer>();
    logoPicture.sprite = rt::Sprite{"logo"};
    logoPicture.size = {300, 360};
    auto& bob = logo.addComponent<rt::Animator>();
    bob.motion = rt::Motion::Bob;
    bob.speed = 0.5f;
    auto& title = rt.createObject("Title");
    auto& text = title.addComponent<rt::Text>();
    text.text = "Scoop Studio";
    text.fontSize = 96;
    text.size = {900, 130};
}

}  // namespace

void registerGameScenes(rt::SceneRegistry& registry) {
    registry.add(0, "0.MainMenu", buildMainMenu);
}

void resetProcessState() {
    AudioManager::ResetClassState();
}

}  // namespace scenes
