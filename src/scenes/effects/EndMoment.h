#pragma once
// The moment at the end of a stage that is not a dessert: what the child finished is shown
// big in the middle of the picture over a soft glow, with a burst of stars and a chime of our
// own, while the friend jumps and cheers; only then does the way on appear.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace rt {
class Runtime;
}

namespace scenes::kit {

struct MomentPicture {
    std::string art;
    rt::Vec2 size{300, 300};  // at its biggest, canvas units
    // The child's own thing instead of `art`: the pictures of these objects (found by name when
    // the moment plays; one log line for a name not found) and of their children, those shown
    // then, drawn as they are then (art, tint, places and sizes one to another), the whole
    // fitted into `size`. When none of them is shown, `art` is drawn.
    std::vector<std::string> takenFrom{};
};

struct MomentDef {
    std::vector<MomentPicture> pictures;  // the finished thing(s), side by side
    // A sticker the moment gives (Stickers.h): the pictures then fly into the sticker book's
    // corner, and the sticker is kept. Empty: none.
    std::string sticker{};
};

// How long a moment lasts, in seconds of scaled time.
constexpr float kMomentSeconds = 2.1f;

// The moment, now ("EndMoment", above the scene, taking no presses): the pictures pop up big
// with the stars ("MomentStars") and the chime ("moment-tada"), the friend jumps and cheers,
// then the pictures shrink away (or fly into the sticker book). `then` runs when it is over,
// kMomentSeconds later; not at all when the scene is left first.
void playMoment(rt::Runtime& rt, const MomentDef& def, std::function<void()> then = {});

// For a step whose way on waits for a reward (a kitchen task's beforeNext, a dessert's
// reward): plays the moment and hands it the showing of the way on.
std::function<void(std::function<void()>)> momentFirst(rt::Runtime& rt, MomentDef def);

// The moment of an end whose way on is a button the scene's own steps show: the moment plays
// the first time `wayOn` is shown, and the way on waits for it: it is drawn at no size and
// takes no press until the moment is over, then pops in (0.35 s) and takes presses. `wayOn` must be
// hidden when this is called. The name form finds the object by name; one log line when there is
// none.
void momentBeforeWayOn(rt::GameObject& wayOn, MomentDef def);
void momentBeforeWayOn(rt::Runtime& rt, const std::string& wayOn, MomentDef def);

}  // namespace scenes::kit
