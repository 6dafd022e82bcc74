// Main menu: dismiss the privacy note if it is up, close any panel left open, press Play.
#include <string>

#include "autoplay/Players.h"

namespace autoplay {
namespace {

// The menu button of a mini-game route; null for the routes that start with Play.
const char* miniGameButton(const std::string& route) {
    if (route == "stove") return "MiniGameButton14";
    if (route == "boiling") return "MiniGameButton16";
    return nullptr;
}

class MainMenuPlayer : public ScenePlayer {
public:
    void play(Actions& act) override {
        if (act.shown("PrivacyPanel")) {
            step = "close the privacy panel";
            if (act.canPress("PrivacyCloseButton")) act.tap("PrivacyCloseButton");
            return;
        }
        if (act.shown("ExitPanel")) {
            step = "close the exit panel";
            if (act.canPress("ExitNoButton")) act.tap("ExitNoButton");
            return;
        }
        if (act.shown("SettingPanel")) {
            step = "close the settings panel";
            if (act.canPress("SettingCloseButton")) act.tap("SettingCloseButton");
            return;
        }
        if (const char* game = miniGameButton(act.route())) {
            step = std::string("press ") + game;
            if (act.canPress(game)) {
                act.tap(game);
                act.wait(0.5f);
            }
            return;
        }
        step = "press Play";
        if (act.canPress("PlayButton")) {
            act.tap("PlayButton");
            act.wait(0.5f);
        }
    }
};

}  // namespace

std::unique_ptr<ScenePlayer> makeMainMenuPlayer() {
    return std::make_unique<MainMenuPlayer>();
}

}  // namespace autoplay
