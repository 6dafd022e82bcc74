#pragma once
// A scene object: a name, an active flag, a transform in the hierarchy and its components.
// The runtime owns it; hold a Handle<GameObject> to refer to it from elsewhere.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace rt {

class Runtime;
class World;

class GameObject : public Entity {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Own flag, and whether this object and all its parents are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Activating runs the creation hook of components that have not had it yet and the enable
    // hook of enabled ones (in this object and its newly active descendants); deactivating runs
    // their disable hooks.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // The world that owns it, and the runtime that holds that world.
    World& world() const { return world_; }
    Runtime& runtime() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        attach(std::move(owned));
        return component;
    }
    // First component of type T (or derived from it), enabled or not; null when none.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // T on this object or any descendant; inactive descendants only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool keptAcrossLoads() const { return keepAcrossLoads_; }

private:
    friend class Runtime;
    friend class Transform;
    friend class World;
    void attach(std::unique_ptr<Component> component);
    void propagateActivation(bool becameActive);

    World& world_;
    std::string name_;
    bool activeSelf_ = true;
    bool keepAcrossLoads_ = false;
    bool pendingDestroy_ = false;
    bool dying_ = false;
    bool hasDeadComponents_ = false;
    std::size_t ownerIndex_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
        if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

}  // namespace rt
