#pragma once
// The built-in player: plays the main line through every scene that exists, as a child would,
// only through pointer gestures and the back key (see Actions.h). Call beforeFrame() once
// before every frame of the runtime; when finished() it has printed its last line:
//   autoplay: reached scene N after T s of game time
// and exitCode() is 0 only when N is the last scene of the line (12). When it makes no progress
// (no change of scene or of the player's step) for 60 s of game time, it first prints where it
// is stuck and ends with exit code 1. A full-screen ad of the local ad network is closed with
// its close button after a short look, as a child would. Each scene it enters is noted on the
// runtime's trace ("autoplay: in scene N (name) at T s of game time").
#include <cstdio>
#include <memory>
#include <string>

#include "autoplay/Actions.h"
#include "autoplay/ScenePlayer.h"
#include "runtime/Runtime.h"

namespace autoplay {

constexpr int kFinalScene = 12;
constexpr double kStuckSeconds = 60;
constexpr double kAdLookSeconds = 1;
constexpr float kLookSeconds = 0.5f;  // at each new scene before the first move  // how long a
                                      // shown interstitial is looked at before closing

class Autoplay {
public:
    Autoplay(rt::Runtime& runtime, std::FILE* out);

    void beforeFrame();
    // Ends the run now (for example when a time limit is reached) with the usual last line.
    void stop();
    bool finished() const { return finished_; }
    // The players by build index (registerPlayers() has filled it).
    PlayerRegistry& players() { return players_; }
    int exitCode() const { return exitCode_; }

private:
    void finish(int code);
    // Closes a full-screen ad of the local ad network after a look at it; true while one is up.
    bool closeShownAd();

    rt::Runtime& runtime_;
    std::FILE* out_;
    Actions actions_;
    PlayerRegistry players_;
    std::unique_ptr<ScenePlayer> player_;
    std::uint64_t sceneLoads_ = 0;  // the runtime's scene load count the player was made for
    int scene_ = -1;
    std::string step_;
    double lastProgress_ = 0;
    double adShownAt_ = -1;
    bool finished_ = false;
    int exitCode_ = 1;
};

}  // namespace autoplay
