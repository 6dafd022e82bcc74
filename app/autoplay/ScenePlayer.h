#pragma once
// The autoplay's player for one scene: it looks at the scene and makes the next move, the way
// a child plays it through. A new player is made each time its scene is entered.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "autoplay/Actions.h"

namespace autoplay {

class ScenePlayer {
public:
    virtual ~ScenePlayer() = default;
    // Called every frame in which no gesture is running. Sets `step` to the name of the step
    // the player is at; a change of step counts as progress.
    virtual void play(Actions& act) = 0;
    // Called instead of play() while the parental gate is up. A child cannot answer it: a
    // wrong number, and the game goes on.
    virtual void atParentalGate(Actions& act) {
        step = "guess at the parental gate";
        act.answerGate(act.gateAnswer() == 999 ? 998 : act.gateAnswer() + 1);
    }

    std::string step = "start";
};

using PlayerFactory = std::function<std::unique_ptr<ScenePlayer>()>;

class PlayerRegistry {
public:
    void add(int buildIndex, PlayerFactory make) { players_[buildIndex] = std::move(make); }
    std::unique_ptr<ScenePlayer> make(int buildIndex) const {
        auto it = players_.find(buildIndex);
        return it == players_.end() ? nullptr : it->second();
    }

private:
    std::map<int, PlayerFactory> players_;
};

}  // namespace autoplay
