#include "RunPlayers.h"

#include <limits>

#include "autoplay/Players.h"
#include "autoplay/Routes.h"

RunPlayers::RunPlayers(rt::Runtime& runtime, const Options& options, std::string replay)
    : runtime_(runtime), monkeyFrom_(options.monkeyFrom) {
    if (options.autoplay)
        autoplay_ = std::make_unique<autoplay::Autoplay>(runtime, stdout,
                                                         *autoplay::findRoute(options.route));
    everyScene_ = options.monkeyAll;
    perScene_ = options.events;
    untilTimeIsUp_ = options.seconds.has_value();
    if (options.monkeySeed) {
        // The game's own random choices follow the seed too, so a run can be replayed.
        runtime.random().seed(*options.monkeySeed);
        monkey_ = std::make_unique<autoplay::Monkey>(
            runtime, stdout,
            autoplay::MonkeySettings{
                .seed = *options.monkeySeed,
                // In every scene in turn the legs count the gestures; the child never stops
                // by itself.
                .events = everyScene_ ? std::numeric_limits<long>::max() : options.events,
                .replay = std::move(replay),
                .reportHeap = options.heapReport});
    }
    if (everyScene_) startLeg();
    leadDone_ = !autoplay_ || !monkey_;
}

void RunPlayers::startLeg() {
    const autoplay::PlayedScene& scene = autoplay::playedScenes()[leg_];
    autoplay_ = std::make_unique<autoplay::Autoplay>(runtime_, stdout,
                                                     *autoplay::findRoute(scene.monkeyRoute));
    monkeyFrom_ = scene.index;
    leadDone_ = false;
    startOver_ = false;
    legStart_ = monkey_->gesturesStarted();
}

void RunPlayers::relaunched() {
    if (!startOver_) return;  // the child closed the game itself: it plays on from the menu
    leg_ = (leg_ + 1) % autoplay::playedScenes().size();
    startLeg();
}

// Also decides relaunchesOnQuit(), so a quit during the lead does not start the game again.
bool RunPlayers::monkeyTurn() const {
    return monkey_ && (!autoplay_ || leadDone_);
}

bool RunPlayers::beforeFrame() {
    if (autoplay_ && monkey_ && !leadDone_) {
        // The route leads into the asked scene (or as far as it gets), then the child plays.
        if (autoplay_->finished() && runtime_.activeSceneIndex() != monkeyFrom_.value_or(-1)) {
            std::printf("monkey: FAILED: the route did not lead into scene %d\n",
                        monkeyFrom_.value_or(-1));
            leadFailed_ = true;
            return false;
        }
        if (runtime_.activeSceneIndex() == monkeyFrom_.value_or(-1)) {
            leadDone_ = true;
            std::printf("monkey: taking over in scene %d (%s)\n", runtime_.activeSceneIndex(),
                        runtime_.activeSceneName().c_str());
        } else {
            autoplay_->beforeFrame();
            return true;
        }
    }
    if (monkeyTurn()) {
        if (everyScene_ && !startOver_ && monkey_->betweenGestures() &&
            monkey_->gesturesStarted() - legStart_ >= perScene_) {
            // The last scene of a round without a time limit ends the run.
            if (!untilTimeIsUp_ && leg_ + 1 == autoplay::playedScenes().size()) return false;
            startOver_ = true;
            return true;
        }
        monkey_->beforeFrame();
        return !monkey_->finished();
    }
    if (autoplay_) {
        autoplay_->beforeFrame();
        return !autoplay_->finished();
    }
    return true;
}

void RunPlayers::failWith(const std::string& what) {
    if (monkey_) monkey_->failWith(what);
}

int RunPlayers::finish() {
    // Must come first: after a failed lead the monkey exists but never had a turn, so its exit
    // code would not describe the run. When both players exist and the lead did not fail, the
    // monkey's code decides.
    if (leadFailed_) return 1;
    if (monkey_) {
        monkey_->stop();
        return monkey_->exitCode();
    }
    if (autoplay_) {
        autoplay_->stop();
        return autoplay_->exitCode();
    }
    return 0;
}
