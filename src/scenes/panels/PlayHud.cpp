/*
 * Assembles what surrounds a stage and returns pointers to the pieces the stage works with. The
 * settings panel is added before its button is looked up by name, so keep that order.
 */
#include "scenes/panels/PlayHud.h"

#include "engine/World.h"
#include "scenes/Kit.h"
#include "scenes/PersistentObjects.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneWorld.h"
#include "scenes/friend/SceneFriend.h"
#include "shell/SettingController.h"

namespace scenes {

PlayHud addPlayHud(rt::Runtime& rt, const std::optional<kit::FriendDef>& friendAt) {
    addPersistentObjects(rt);
    kit::mainCamera(rt);
    SettingController& settings = addSettingsPanel(rt);
    rt::GameObject& hud = kit::canvas(rt, "StageHud", 10);
    kit::addSceneFriend(rt, friendAt);
    return {&hud, worldOf(rt).find("SettingsButton", true), &settings};
}

}  // namespace scenes
