// Main menu: dismiss the privacy note if it is up, close any panel (or the sticker book) left
// open, press Play.
// On the gate route: open the settings, press the rate button, answer the parental gate
// wrongly, press rate again, answer rightly, close the settings and stop there.
#include <string>

#include "autoplay/Players.h"
#include "autoplay/Routes.h"
#include "shell/SceneIndex.h"

namespace autoplay {
namespace {

// Each call to play() does at most one thing and returns, so the next call looks at the screen
// afresh. gateAnswers_ links the two entry points: atParentalGate() counts the answers and
// playGateRoute() picks its step from that count.
class MainMenuPlayer : public ScenePlayer {
public:
    void play(Actions& act) override {
        // A panel that is shown but can't be pressed yet still ends the call, so nothing behind it
        // is tapped meanwhile.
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
        if (act.shown("StickerBookPanel")) {
            step = "close the sticker book";
            if (act.canPress("StickerBookCloseButton")) act.tap("StickerBookCloseButton");
            return;
        }
        // Must come before the settings check below, which would close the panel this route needs
        // open.
        if (act.route() == "gate") return playGateRoute(act);
        if (act.shown("SettingPanel")) {
            step = "close the settings panel";
            if (act.canPress("SettingCloseButton")) act.tap("SettingCloseButton");
            return;
        }
        // A negative scene means the route has no menu button of its own and goes on to Play.
        if (const int scene = menuSceneOf(act.route(), playedScenes()); scene >= 0) {
            const std::string game = scene::menuButtonName(scene);
            step = "press " + game;
            if (act.canPress(game)) {
                act.tap(game);
                act.wait(0.5f);
            }
            // Returns even when the button isn't ready, so such a route never falls through to
            // Play.
            return;
        }
        step = "press Play";
        if (act.canPress("PlayButton")) {
            act.tap("PlayButton");
            act.wait(0.5f);
        }
    }

    void atParentalGate(Actions& act) override {
        if (act.route() != "gate") return ScenePlayer::atParentalGate(act);
        if (gateAnswers_ == 0) {
            step = "answer the parental gate wrongly";
            // One more than the right answer is wrong, 41 for 40 say; 999 gives 998, so the answer
            // doesn't grow to 1000.
            act.answerGate(act.gateAnswer() == 999 ? 998 : act.gateAnswer() + 1);
        } else {
            step = "answer the parental gate rightly";
            act.answerGate(act.gateAnswer());
        }
        ++gateAnswers_;
        act.wait(0.3f);
    }

private:
    void playGateRoute(Actions& act) {
        // Two answers mean the wrong and the right one are both given. With none or one, the steps
        // below open the settings if needed and press rate.
        if (gateAnswers_ >= 2) {
            if (act.shown("SettingPanel")) {
                step = "close the settings panel";
                if (act.canPress("SettingCloseButton")) act.tap("SettingCloseButton");
                return;
            }
            step = "stop in the menu";
            act.finishRoute();
            return;
        }
        if (!act.shown("SettingPanel")) {
            step = "open the settings";
            if (act.canPress("SettingsButton")) {
                act.tap("SettingsButton");
                act.wait(0.6f);  // the panel pops open
            }
            return;
        }
        // The second press has its own step name, so it shows as progress.
        step = gateAnswers_ == 0 ? "press rate" : "press rate again";
        if (act.canPress("RateButton")) act.tap("RateButton");
    }

    // Answers given by this player, right or wrong; it is never set back.
    int gateAnswers_ = 0;
};

}  // namespace

std::unique_ptr<ScenePlayer> makeMainMenuPlayer() {
    return std::make_unique<MainMenuPlayer>();
}

}  // namespace autoplay
