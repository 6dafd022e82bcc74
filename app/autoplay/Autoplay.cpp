/*
 * Plays a route through the game without a person. Before each frame it notices a new scene, lets
 * that scene's player choose a gesture once the last one is over, and has Actions send the due
 * events. The run ends with code 0 when the route is complete and with 1 when the player's step
 * has stayed the same for kStuckSeconds; stop settles a run that is ended from outside.
 */
#include "autoplay/Autoplay.h"

#include "autoplay/Players.h"
#include "services/LocalAdNetwork.h"

namespace autoplay {

Autoplay::Autoplay(rt::Runtime& runtime, std::FILE* out, const Route& route)
    : runtime_(runtime),
      out_(out),
      route_(route),
      actions_(runtime, route.plays.empty() ? route.name : route.plays, route.byKeys),
      newScene_(runtime) {
    registerPlayers(players_);
}

void Autoplay::beforeFrame() {
    if (finished_) return;
    if (newScene_.take()) {
        scene_ = runtime_.activeSceneIndex();
        char line[160];
        std::snprintf(line, sizeof line, "autoplay: in scene %d (%s) at %.1f s of game time",
                      scene_, runtime_.activeSceneName().c_str(), actions_.gameTime());
        runtime_.trace(line);
        // Has to come before the wait, which it would otherwise clear from the queue.
        actions_.cancel();
        actions_.wait(kLookSeconds);  // a look at the new scene before the first move
        player_ = players_.make(scene_);
        step_ = player_ ? player_->step : "no player for this scene yet";
        lastProgress_ = actions_.gameTime();
        // Visits count only in order: for a route of 1, 3, entering 1, 2, 3 takes the count to 1,
        // 1, 2.
        if (visited_ < route_.visits.size() && route_.visits[visited_] == scene_) ++visited_;
        if (routeComplete()) {
            finish(0);
            return;
        }
    }
    if (closeShownAd()) {
        // The card covers the screen: nothing else is touched while it is up.
    } else if (player_ && !actions_.busy()) {
        if (actions_.gateUp())
            player_->atParentalGate(actions_);
        else
            player_->play(actions_);
        // Progress means a changed step text, so repeating one gesture without effect still runs
        // into the stuck limit.
        if (player_->step != step_) {
            step_ = player_->step;
            lastProgress_ = actions_.gameTime();
        }
    }
    actions_.pump();
    // Asked again because the player may have called finishRoute during this frame.
    if (routeComplete()) {
        finish(0);
        return;
    }
    if (actions_.gameTime() - lastProgress_ >= kStuckSeconds) {
        std::fprintf(out_, "autoplay: stuck in scene %d (%s) at step \"%s\" for %.0f s\n", scene_,
                     runtime_.activeSceneName().c_str(), step_.c_str(), kStuckSeconds);
        finish(1);
    }
}

bool Autoplay::closeShownAd() {
    auto* local = dynamic_cast<rt::LocalAdNetwork*>(&runtime_.ads());
    if (!local || !local->shownAd()) {
        // -1 means no ad is up, so the next one gets its full time on screen.
        adShownAt_ = -1;
        return false;
    }
    if (adShownAt_ < 0) adShownAt_ = actions_.gameTime();
    if (actions_.gameTime() - adShownAt_ >= kAdLookSeconds) {
        local->closeShownAd();
        adShownAt_ = -1;
    }
    return true;
}

void Autoplay::stop() {
    // A run that has already ended keeps its exit code.
    if (!finished_) finish(routeComplete() ? 0 : 1);
}

bool Autoplay::routeComplete() const {
    if (visited_ < route_.visits.size()) return false;
    return !route_.endsInScene || actions_.routeFinished();
}

void Autoplay::finish(int code) {
    finished_ = true;
    exitCode_ = code;
    std::fprintf(out_, "autoplay: reached scene %d after %.1f s of game time\n", scene_,
                 actions_.gameTime());
    std::fflush(out_);
}

}  // namespace autoplay
