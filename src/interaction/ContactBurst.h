#pragma once
// Feedback for a hand-over: plays an effect when an object of a given name begins to touch
// this object's trigger (a splash as the net goes into the tub). It only shows; the stage that
// takes the object over decides what happens to it.
#include <string>

#include "engine/Copyable.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"

class ContactBurst : public rt::Copyable<ContactBurst> {
public:
    std::string from;  // the touching object's name
    rt::Handle<rt::ParticleSystem> effect;

protected:
    void onTriggerEnter2D(rt::BoxCollider2D& other) override;
};
