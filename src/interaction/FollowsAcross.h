#pragma once
// Keeps this object level with another across the picture: each frame, once the frame's tweens
// have moved the leader, this object takes the leader's local x (both have the same parent).
// For a prop that must travel with a thing but be drawn at another depth, like the legs of a
// tray that stand behind the dessert while the tray's things are carried over it.
#include "engine/Copyable.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class FollowsAcross : public rt::Copyable<FollowsAcross> {
public:
    rt::Handle<rt::GameObject> leader;

    // Takes the leader's x now (also done after every frame's tweens).
    void follow();

protected:
    void start() override { follow(); }
    void onOverlay() override { follow(); }
};
