#pragma once
// Components that a copied object takes along (World::instantiate): clone() is the class's
// own copy constructor, so every field a builder sets goes with the copy and a new field needs
// no copying code. Handles are copied as handles: a copy's references name the original's
// targets. What a copy must start afresh (what the original is doing now, as against how it is
// set up) is kept in a FreshOnCopy base, which a copy builds anew from its defaults.
//
//   class Text : public Copyable<Text> { ... };
//   class HintHand : public Copyable<HintHand, IdleHint>, private FreshOnCopy<HintHandState>
#include <memory>

#include "engine/Component.h"

namespace rt {

template <class Derived, class Base = Component>
class Copyable : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    Copyable() = default;
    Copyable(const Copyable&) = default;
    Copyable& operator=(const Copyable&) = delete;
};

// State that a copy does not take: its fields are State's defaults in every copy.
template <class State>
struct FreshOnCopy : State {
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy& /*original*/) : State{} {}
    FreshOnCopy& operator=(const FreshOnCopy&) = delete;
};

}  // namespace rt
