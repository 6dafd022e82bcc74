#pragma once
// A dessert's (or a dish's) reward: the whole picture celebrates, then the sticker goes into
// the sticker book.
#include <functional>
#include <string>

#include "engine/GameObject.h"

namespace rt {
class Runtime;
class Sequence;
}  // namespace rt

namespace scenes::kit {

// A dessert's (or dish's) end: confetti from both sides over the whole picture, the friend
// dances, a fanfare, then the sticker `sticker` flies to the sticker book corner and is kept
// (preference key "Sticker.<sticker>", with what went into the dessert: Stickers.h). `then` runs
// when it is over (may be empty), about 2.8 s later on scaled time; not at all when the scene is
// left first. The celebration
// ("Celebration") takes no presses. An unknown sticker is one log line: the celebration runs
// without it.
// Stickers given here: "ChocolateCone", "Cone", "Cup", "Box", "StoveDish", "BoilingDish".
void celebrate(rt::Runtime& rt, const std::string& sticker, std::function<void()> then = {});

// How long a celebration lasts, in seconds of scaled time.
constexpr float kCelebrationSeconds = 2.8f;
// Where the sticker lands: the sticker book button's place on the menu (canvas units).
constexpr rt::Vec3 kStickerBookCorner{610, 380, 0};

// Pieces a reward is made of. One of our own sounds from `owner`, unless the sound switch is
// off; the sticker book's picture in its corner of `layer`, at size 0, to pop in.
void playRewardSound(rt::GameObject& owner, const char* clip);
rt::GameObject& bookInCorner(rt::Runtime& rt, rt::GameObject& layer, const std::string& name);
// Ends `steps` with `layer` destroyed (unless it is gone already), then `then` (may be empty),
// and starts them.
void layerGoesLast(rt::Runtime& rt, rt::Sequence& steps, rt::GameObject& layer,
                   std::function<void()> then);

}  // namespace scenes::kit
