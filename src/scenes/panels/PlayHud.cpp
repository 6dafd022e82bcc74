/*
 * Assembles the objects shared by stage scenes and returns pointers to the three that a stage goes
 * on using.
 */
#include "scenes/panels/PlayHud.h"

#include "runtime/Runtime.h"
#include "scenes/Kit.h"
#include "scenes/PersistentObjects.h"
#include "scenes/SceneBuilders.h"
#include "scenes/friend/FriendPlaces.h"
#include "shell/SettingController.h"

namespace scenes {

PlayHud addPlayHud(rt::Runtime& rt) {
    addPersistentObjects(rt);
    kit::mainCamera(rt);
    SettingController& settings = addSettingsPanel(rt);
    rt::GameObject& hud = kit::canvas(rt, "StageHud", 10);
    kit::placeSceneFriend(rt);
    // The button is found by name, so addSettingsPanel must already have created it.
    return {&hud, rt.findIncludingInactive("SettingsButton"), &settings};
}

}  // namespace scenes
