/*
 * Builds the friend from separate pictures and passes outside calls on to the FriendCharacter that
 * animates it. friendChar makes the object tree first, then adds the component and gives it the
 * parts it moves. The cue and query functions keep no state: they look the component up on every
 * call, so they follow a friend that has been replaced, and with none they do nothing or return a
 * neutral value.
 */
#include "scenes/friend/Friend.h"

#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/World.h"
#include "scenes/Kit.h"
#include "scenes/SceneWorld.h"
#include "scenes/friend/FriendCharacter.h"

namespace scenes::kit {
namespace {

// Where the arms join the body, mirrored in x for the left one; these points are the pivots the
// arms turn about.
constexpr float kShoulderX = 98, kShoulderY = 150;

FriendCharacter* character(rt::Runtime& rt) {
    return worldOf(rt).findObjectOfType<FriendCharacter>();
}

rt::GameObject& part(rt::Runtime& rt, rt::GameObject& parent, const char* name, rt::Vec3 at,
                     const char* art, rt::Vec2 size) {
    return prop(rt, &parent, {.name = name, .at = at, .art = art, .size = size});
}

}  // namespace

rt::GameObject& friendChar(rt::Runtime& rt, const FriendDef& def) {
    // Removed at once, before the new one is built, so later lookups cannot land on the old
    // friend.
    if (rt::GameObject* old = findFriend(rt)) worldOf(rt).destroyImmediate(*old);
    rt::GameObject& root = prop(rt, def.parent, {.name = "Friend", .at = def.at});
    if (!def.parent) {
        auto& c = root.addComponent<rt::Canvas>();
        c.sortingLayerName = "Default";
        c.sortingOrder = def.canvasOrder;  // above the scenes' own panels (0-5)
    }
    // Multiplies the scale the root already has instead of replacing it, so a def.scale of 0.5
    // halves whatever prop set.
    if (def.scale != 1) root.transform().setLocalScale(root.transform().localScale() * def.scale);

    // The shadow hangs from the root and not from the body, so it stays on the floor while the
    // body bobs, leans and stretches.
    part(rt, root, "FriendShadow", {0, 4, 0}, "decor/shadow", {230, 46});
    rt::GameObject& body = worldOf(rt).createObject("FriendBody", &root);
    // An empty object at the shoulder carries the arm's picture 38 units below it. Turning that
    // object swings the arm from the shoulder; turning the picture itself would spin it about its
    // own middle.
    rt::GameObject& leftArm = worldOf(rt).createObject("FriendArmLeft", &body);
    leftArm.transform().setLocalPosition({-kShoulderX, kShoulderY, 0});
    part(rt, leftArm, "FriendArmLeftPicture", {0, -38, 0}, "friend/arm", {56, 104});
    rt::GameObject& rightArm = worldOf(rt).createObject("FriendArmRight", &body);
    rightArm.transform().setLocalPosition({kShoulderX, kShoulderY, 0});
    part(rt, rightArm, "FriendArmRightPicture", {0, -38, 0}, "friend/arm", {56, 104});
    part(rt, body, "FriendTorso", {0, 140, 0}, "friend/body", {240, 280});
    auto& eyes =
        *part(rt, body, "FriendEyes", {0, FriendCharacter::kEyeY, 0}, "friend/eyes_open", {140, 60})
             .getComponent<rt::Image>();
    rt::GameObject& pupils =
        part(rt, body, "FriendPupils", {0, FriendCharacter::kEyeY, 0}, "friend/pupils", {140, 60});
    auto& mouth = *part(rt, body, "FriendMouth", {0, FriendCharacter::kMouthY, 0},
                        "friend/mouth_smile", {80, 56})
                       .getComponent<rt::Image>();
    rt::GameObject* held = nullptr;
    // A child of the right arm, so it travels with the paw. The offset is a starting place:
    // FriendCharacter sets position and turn again whenever it animates.
    if (!def.holding.empty())
        held = &prop(rt, &rightArm,
                     {.name = "FriendHolding",
                      .at = {0, -100, 0},
                      .art = def.holding,
                      .size = def.holdingSize});

    // FriendCharacter speaks through this source and leaves it out of the sounds it listens to, so
    // the friend does not react to itself.
    auto& voice = root.addComponent<rt::AudioSource>();
    auto& f = root.addComponent<FriendCharacter>();
    f.body = &body;
    f.eyes = &eyes;
    f.pupils = &pupils;
    f.mouth = &mouth;
    f.leftArm = &leftArm;
    f.rightArm = &rightArm;
    if (held) f.held = held;
    f.voice = &voice;
    f.facingLeft = def.facingLeft;
    return root;
}

void friendCue(rt::Runtime& rt, FriendCue cue) {
    if (FriendCharacter* f = character(rt)) f->cue(cue);
}

void friendPointAt(rt::Runtime& rt, rt::Vec3 world) {
    if (FriendCharacter* f = character(rt)) f->pointAt(world);
}

// A zero result can also be a real point, so a caller that must tell the two apart should ask
// findFriend first.
rt::Vec3 friendMouth(rt::Runtime& rt) {
    if (FriendCharacter* f = character(rt)) return f->mouthPosition();
    return {};
}

rt::Vec3 friendRestingMouth(rt::Runtime& rt) {
    if (FriendCharacter* f = character(rt)) return f->restingMouthPosition();
    return {};
}

const char* lookName(FriendLook look) {
    switch (look) {
        case FriendLook::Idle:
            return "idle";
        case FriendLook::Blink:
            return "blink";
        case FriendLook::Watching:
            return "watching";
        case FriendLook::Happy:
            return "happy";
        case FriendLook::Oops:
            return "oops";
        case FriendLook::Cheering:
            return "cheering";
        case FriendLook::MouthOpen:
            return "mouth open";
        case FriendLook::Chewing:
            return "chewing";
        case FriendLook::Sleepy:
            return "sleepy";
        case FriendLook::Dancing:
            return "dancing";
        case FriendLook::Waving:
            return "waving";
        case FriendLook::Pointing:
            return "pointing";
    }
    // Reached for a value outside the enum. With no default case above, compilers can warn when a
    // new look is left out.
    return "?";
}

FriendLook friendLook(rt::Runtime& rt) {
    if (FriendCharacter* f = character(rt)) return f->look();
    return FriendLook::Idle;
}

rt::Rect friendBounds(rt::Runtime& rt) {
    if (FriendCharacter* f = character(rt)) return f->bounds();
    return {};
}

// The component is the first choice; the name is the fallback for an object called "Friend" that
// carries no FriendCharacter.
rt::GameObject* findFriend(rt::Runtime& rt) {
    if (FriendCharacter* f = character(rt)) return &f->gameObject();
    return worldOf(rt).find("Friend", true);
}

}  // namespace scenes::kit
