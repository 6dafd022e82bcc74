#pragma once
// Shows `also` whenever this object shows (a filling put in one taco shows in its twin too).
// Hiding this object leaves `also` as it is.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class AlsoShown : public rt::Component {
public:
    rt::Handle<rt::GameObject> also;

protected:
    void onEnable() override;
};
