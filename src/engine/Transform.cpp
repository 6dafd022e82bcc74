/*
 * Derives world values on demand by recursing up the parents; nothing is cached, so a change to a
 * parent shows in its children at the next read. Points are scaled, then rotated, then translated,
 * and the inverse undoes this in reverse order. World setters convert to local values through the
 * parent. The hierarchy methods keep parent_ in step with the ordered list the object stands in.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace rt {
namespace {

// Turns (1, 0) by 90 degrees into about (0, 1), leaving z alone.
Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Gives 0 on an axis of zero scale, where a division would yield infinity or NaN.
float safeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace

Vec3 Transform::transformPoint(Vec3 local) const {
    return rotateZ(scaled(local, lossyScale()), eulerAngles().z) + position();
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Vec3 s = lossyScale();
    const Vec3 v = rotateZ(world - position(), -eulerAngles().z);
    return {safeDivide(v.x, s.x), safeDivide(v.y, s.y), safeDivide(v.z, s.z)};
}

// Recurses through transformPoint() of the parent, which asks for its own position, up to the
// root. Under a parent at x 10 with scale 2, local x 3 gives 16.
Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Vec3 Transform::eulerAngles() const {
    return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::setEulerAngles(Vec3 world) {
    localEuler_ = parent_ ? world - parent_->eulerAngles() : world;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? scaled(parent_->lossyScale(), localScale_) : localScale_;
}

std::vector<Transform*>& Transform::siblings() const {
    if (parent_) return parent_->children_;
    // Top-level objects have no parent to hold their order, so the world's root list serves as
    // their sibling list.
    return const_cast<std::vector<Transform*>&>(owner_.world().roots());
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A destroyed object has left the hierarchy for good; nothing joins or leaves it.
    if (!owner_.alive() || (parent && !parent->owner_.alive())) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before parent_ changes, because all three are computed through it.
    const Vec3 pos = position(), euler = eulerAngles(), scale = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();
    // siblings() follows parent_, so the old list has to be fetched before the assignment and the
    // new one after it.
    auto& old = siblings();
    old.erase(std::remove(old.begin(), old.end(), this), old.end());
    parent_ = parent;
    siblings().push_back(this);
    if (keepWorld) {
        setPosition(pos);
        setEulerAngles(euler);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent of scale 2 gives local 3. Where the parent's scale is 0 the
        // local scale becomes 0, so the world scale is not kept on that axis.
        localScale_ = {safeDivide(scale.x, ps.x), safeDivide(scale.y, ps.y),
                       safeDivide(scale.z, ps.z)};
    }
    const bool isActive = owner_.activeInHierarchy();
    // A new parent can change whether the object is active in the hierarchy even though nobody
    // switched it; the change is passed on only when there is one.
    if (wasActive != isActive) owner_.propagateActivation(isActive);
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const {
    const auto& list = siblings();
    auto it = std::find(list.begin(), list.end(), this);
    // Equals the list's size if the object is not in it.
    return static_cast<int>(it - list.begin());
}

void Transform::setSiblingIndex(int index) {
    auto& list = siblings();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Clamped after the removal, so the size is the last valid place: among 3 siblings, index 5
    // becomes 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::setAsLastSibling() {
    setSiblingIndex(static_cast<int>(siblings().size()));
}

Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_.name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A miss goes on to the next child of the same name, so "a/b" is found even if only the
        // second "a" has a "b".
        if (Transform* deeper = c->find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

// An object counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

}  // namespace rt
