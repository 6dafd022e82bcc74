#pragma once
// Who plays this run besides a person at the window: nobody, the autoplay (a route), the
// random child (--monkey), or the autoplay leading into a scene and the random child after.
#include <cstdio>
#include <memory>
#include <string>

#include "Options.h"
#include "autoplay/Autoplay.h"
#include "autoplay/Monkey.h"
#include "runtime/Runtime.h"

class RunPlayers {
public:
    // `replay` is the command line that repeats this run.
    RunPlayers(rt::Runtime& runtime, const Options& options, std::string replay);

    bool any() const { return autoplay_ || monkey_; }
    // Before every frame; false once the run is over.
    bool beforeFrame();
    // A quit asked for by the game starts it again (the random child plays on).
    bool relaunchesOnQuit() const { return monkeyTurn(); }
    // With --monkey-all: the child is done in this scene; the game is to be started afresh for
    // the next one. relaunched() sets the lead to it up.
    bool startOverAsked() const { return startOver_; }
    void relaunched();
    // An exception escaped the game: the run fails with it (the monkey prints the replay).
    void failWith(const std::string& what);
    // Ends the run (time limit, window closed) and says how it went: 0 for success.
    int finish();

private:
    bool monkeyTurn() const;

    rt::Runtime& runtime_;
    std::unique_ptr<autoplay::Autoplay> autoplay_;
    std::unique_ptr<autoplay::Monkey> monkey_;
    std::optional<int> monkeyFrom_;
    bool leadDone_ = false;
    bool leadFailed_ = false;
    // --monkey-all: the table's scenes in turn, this many gestures in each.
    bool everyScene_ = false;
    long perScene_ = 0;
    bool untilTimeIsUp_ = false;
    std::size_t leg_ = 0;     // the scene of the table being played
    long legStart_ = 0;       // gestures started before this leg
    bool startOver_ = false;  // this leg is done
    void startLeg();
};
