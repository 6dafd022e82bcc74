#pragma once
// Keeps a used thing in its colours, only a little dimmer: once the button on this object has
// been pressable and is locked again (its step is done), the pictures of the given object are
// dimmed to `dim` of their colour. A thing still waiting for its turn keeps its full colours.
#include "runtime/Button.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Handle.h"

class DimWhenUsed : public rt::Component {
public:
    rt::Handle<rt::GameObject> picture;  // the object whose images (and children's) dim
    float dim = 0.85f;

    std::unique_ptr<Component> clone() const override;

protected:
    void update() override;

private:
    bool wasReady_ = false;
};
