#pragma once
// Position, rotation and scale of a scene object, local to its parent and in the world.
//
// The runtime is 2D: a parent's rotation about z turns its children's positions; rotations
// about x and y are kept and composed per axis but do not move children. Scale is applied per
// axis (lossy scale). A parent with a zero scale on an axis maps every child to its own
// position on that axis, so setting a world coordinate there leaves the local one at 0.
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace rt {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 position() const;
    void setPosition(Vec3 world);

    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 degrees) { localEuler_ = degrees; }
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 worldDegrees);

    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 lossyScale() const;

    // Maps between this object's local space and the world (points, not directions).
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Hierarchy. Children are ordered; the order is the sibling index and the drawing order.
    Transform* parent() const { return parent_; }
    // Re-parents this object (null: top level). With keepWorld the world position, rotation
    // and scale are kept; otherwise the local values are. Ignored for destroyed objects (this
    // one or the new parent).
    void setParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Finds a direct child by name (or a path "a/b" of names), active or not.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class World;
    std::vector<Transform*>& siblings() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace rt
