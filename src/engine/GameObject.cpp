/*
 * Holds the activation logic of a scene object: a change of its own flag travels down the active
 * part of its subtree, waking components through the world or running their disable hooks here.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

namespace rt {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Runtime& GameObject::runtime() const {
    return world_.runtime();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return alive();
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    // Under an inactive parent only the flag changes, since nothing in the subtree becomes active
    // or inactive.
    const bool parentActive =
        !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    activeSelf_ = active;
    if (parentActive && alive()) propagateActivation(active);
}

void GameObject::propagateActivation(bool becameActive) {
    // Hooks may change the hierarchy: walk a copy of this level.
    if (becameActive) {
        world_.awaken(*this);
    } else {
        // Walked by index because a hook may add components and so reallocate the vector.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->alive() && c->enableHookDone_) {
                // Cleared before the hook, so a nested deactivation cannot run it twice.
                c->enableHookDone_ = false;
                c->onDisable();
            }
        }
    }
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) {
        GameObject& go = child->gameObject();
        // Checked again for each child, as an earlier hook may have switched it off or moved it
        // elsewhere.
        if (go.alive() && go.activeSelf_ && go.transform_.isChildOf(transform_))
            go.propagateActivation(becameActive);
    }
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // On an object already destroyed the component never comes alive: it is freed with it.
    if (alive()) world_.registerComponent(c);
}

}  // namespace rt
