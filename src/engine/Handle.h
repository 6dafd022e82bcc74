#pragma once
// Generation-checked references to runtime-owned objects and components.
//
// The world (World.h) owns every scene object and component. Everyone else holds a Handle,
// which names a slot of the world's table together with the serial number of the entity that was
// created there. Serial numbers are never reused within a process, so a handle to a destroyed
// entity (or to an entity of an earlier world) reads empty instead of dangling.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace rt {

struct EntityRef {
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;  // 0 means "no entity"
    friend bool operator==(EntityRef, EntityRef) = default;
};

class Entity {
public:
    Entity() = default;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    EntityRef ref() const { return ref_; }
    // False once the entity has been destroyed (immediately or at the end of the frame).
    bool alive() const { return alive_; }

protected:
    // A copy is a new entity: it has no reference and is not alive until the world adds it.
    Entity(const Entity& /*original*/) {}

private:
    friend class World;
    EntityRef ref_;
    bool alive_ = false;
};

namespace detail {
// Resolves a reference through the current world; null when the entity is gone.
Entity* resolve(EntityRef ref);
}  // namespace detail

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ref_(target ? target->ref() : EntityRef{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    // The target, or null when it is gone or was never set.
    T* get() const { return ref_.serial ? static_cast<T*>(detail::resolve(ref_)) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    EntityRef ref() const { return ref_; }
    void reset() { ref_ = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.ref_ == b.ref_; }

private:
    EntityRef ref_;
};

}  // namespace rt
