#pragma once
// The built-in player: plays a route (Routes.h; the main line unless another is asked for)
// through the scenes, as a child would, only through pointer gestures and the back key (see
// Actions.h). Call beforeFrame() once before every frame of the runtime; when finished() it
// has printed its last line:
//   autoplay: reached scene N after T s of game time
// and exitCode() is 0 only when the route is complete. When it makes no progress
// (no change of scene or of the player's step) for 60 s of game time, it first prints where it
// is stuck and ends with exit code 1. A full-screen ad of the local ad network is closed with
// its close button after a short look, as a child would. Each scene it enters is noted on the
// runtime's trace ("autoplay: in scene N (name) at T s of game time").
#include <cstdio>
#include <memory>
#include <string>

#include "autoplay/Actions.h"
#include "autoplay/Routes.h"
#include "autoplay/ScenePlayer.h"
#include "runtime/Runtime.h"
#include "runtime/SceneLoads.h"

namespace autoplay {

constexpr double kStuckSeconds = 60;
constexpr double kAdLookSeconds = 1;
constexpr float kLookSeconds = 0.5f;  // at each new scene before the first move  // how long a
                                      // shown interstitial is looked at before closing

class Autoplay {
public:
    // `route` must outlive the player (the rows of Routes.cpp do).
    Autoplay(rt::Runtime& runtime, std::FILE* out, const Route& route = mainRoute());

    void beforeFrame();
    // Ends the run now (for example when a time limit is reached) with the usual last line.
    void stop();
    bool finished() const { return finished_; }
    // The players by build index (registerPlayers() has filled it).
    PlayerRegistry& players() { return players_; }
    int exitCode() const { return exitCode_; }

private:
    void finish(int code);
    bool routeComplete() const;
    // Closes a full-screen ad of the local ad network after a look at it; true while one is up.
    bool closeShownAd();

    rt::Runtime& runtime_;
    std::FILE* out_;
    const Route& route_;
    std::size_t visited_ = 0;  // how many of the route's scenes have been entered, in order
    Actions actions_;
    PlayerRegistry players_;
    std::unique_ptr<ScenePlayer> player_;
    rt::SceneLoadLatch newScene_;  // a scene was loaded since the player was made
    int scene_ = -1;
    std::string step_;
    double lastProgress_ = 0;
    double adShownAt_ = -1;
    bool finished_ = false;
    int exitCode_ = 1;
};

}  // namespace autoplay
