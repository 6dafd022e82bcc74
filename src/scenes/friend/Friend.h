#pragma once
// The friend: the game's one character, a round teal bear cub who watches the child cook and
// eats what the child makes. A scene places it once (friendChar, or the shared place of its
// play scene, see SceneFriend.h); everything else talks to it through the cues below, which
// do nothing in a scene without a friend.
//
// On its own the friend idles (a gentle bob, a blink now and then), watches whatever the child
// carries (any Drag whose isColide is set), opens its mouth when a carried thing comes near it,
// says "oops" when a carried thing is let go and glides back where it came from, gets sleepy
// when nothing is touched for 15 s, and reacts to the scene's own sounds (the registry's and
// the kitchen board's): "wow" and "cheer" make it cheer, "sparkle" and "box" make it happy,
// "bite" makes it chew. A take-over of what the child carries (the scene takes it from the
// hand, or keeps it where it was let go) makes it happy too. Its own sounds are named
// "friend-..." (and the celebration's "fanfare"), never a scene sound's name.
//
// Units: canvas units. At scale 1 the friend is about 300 units tall and 240 wide; `at` is
// where its feet stand.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace rt {
class Runtime;
}

namespace scenes::kit {

struct FriendDef {
    rt::Vec3 at{};    // canvas units, where the friend's feet stand (on a counter or floor)
    float scale = 1;  // 1: about 300 canvas units tall
    bool facingLeft = false;
    // Null: a top-level object on its own canvas ("Default" layer, above the scene's panels,
    // below the heads-up display). Otherwise `at` is local to the parent (which needs a canvas).
    rt::GameObject* parent = nullptr;
    std::string holding{};  // a picture held in its paw (the menu's dessert), or none
    rt::Vec2 holdingSize{90, 140};
    // The order of its own canvas ("Default" layer) when it has no parent. Pictures on canvases
    // of this order or below draw behind it, so a UI image carried to its mouth needs a higher
    // one (world sprites being carried draw on the "Drag" layer, above it anyway).
    int canvasOrder = 6;
};

// Places the friend (object "Friend") in the scene. A scene has one friend: a friend already
// there is removed first, so a scene may move the friend its play scene placed.
rt::GameObject& friendChar(rt::Runtime& rt, const FriendDef& def);

// Wave: hello, as a play scene starts (a look only, without a sound).
enum class FriendCue { Happy, Oops, Cheer, OpenMouth, Chew, Dance, Wave };
// Tells the scene's friend to react; nothing happens in a scene without a friend.
void friendCue(rt::Runtime& rt, FriendCue cue);
// The friend points at a world point for a while, its eyes on it (a look only, without a
// sound): "there, try that". It does not wake the sleepy friend's clock: only a touch does.
void friendPointAt(rt::Runtime& rt, rt::Vec3 world);
// World position of the friend's mouth (feeding target); {0,0,0} with no friend in the scene.
rt::Vec3 friendMouth(rt::Runtime& rt);
// Where its mouth is when it stands still, not bobbing or hopping: where food is held up to
// it, from below, clear of its eyes. {0,0,0} with no friend.
rt::Vec3 friendRestingMouth(rt::Runtime& rt);

// What the friend shows right now, for tests and the autoplay's checks.
enum class FriendLook {
    Idle,
    Blink,
    Watching,
    Happy,
    Oops,
    Cheering,
    MouthOpen,
    Chewing,
    Sleepy,
    Dancing,
    Waving,
    Pointing,
};
const char* lookName(FriendLook look);
// The scene's friend's look; Idle with no friend.
FriendLook friendLook(rt::Runtime& rt);
// The world box the friend takes, whatever it does short of dancing (its body, its arms out or
// up, a hop, and what it holds): what must stay clear of everything pressable. Empty ({}) with
// no friend.
rt::Rect friendBounds(rt::Runtime& rt);
// The scene's friend object, or null.
rt::GameObject* findFriend(rt::Runtime& rt);

}  // namespace scenes::kit
