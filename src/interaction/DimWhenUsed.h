#pragma once
// Keeps a used thing in its colours, only a little dimmer: once the button on this object has
// been pressable and is locked again (its step is done), the pictures of the given object are
// dimmed to `dim` of their colour. A thing still waiting for its turn keeps its full colours.
#include "engine/Button.h"
#include "engine/Copyable.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

// Whether the button was pressable: a copy has not seen it yet.
struct DimWhenUsedSeen {
    bool wasReady_ = false;
};

class DimWhenUsed : public rt::Copyable<DimWhenUsed>, private rt::FreshOnCopy<DimWhenUsedSeen> {
public:
    rt::Handle<rt::GameObject> picture;  // the object whose images (and children's) dim
    float dim = 0.85f;

protected:
    void update() override;
};
