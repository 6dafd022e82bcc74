#pragma once
// Named scene references: a Handle together with the name the log knows it by.
//
// A component's fields that scene data fills are Refs named after the field
// ("ChocolateCone.Ind1"), so a step that meets a missing one can say which it was:
//
//   Ref Ind1{"ChocolateCone.Ind1"};
//   ...
//   if (rt::GameObject* hint = Ind1.need()) hint->setActive(false);
//   rt::Sequence(gameObject()).fill(CutScene.part<rt::Image>("image"), 1, 0.8f).start();
//
// Contract:
// - get() reads the target quietly; need() reads it and, when it is missing, writes one log
//   line "missing reference: <name>" and returns null, so the caller skips its step.
// - part<C>(kind) names the component C on the referenced object; its need() logs the object
//   ("<name>") when the object is missing and "<name> <kind>" when only the component is.
// - Sequence steps accept a Ref or a part: a missing target is logged once, when the chain is
//   built, and its step becomes a wait of the same length, so the steps after it keep their time.
// - Assigning a Handle (or a pointer) to a Ref changes the target and keeps the name.
// - Refs is a list field: its elements are named "<name> <index>" or, for lists whose
//   elements the log does not tell apart, all "<name>"; an index past the end is always
//   "<name> <index>".
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace rt {

namespace detail {
// The one log line of a missing scene reference.
void logMissing(std::string_view what);
}  // namespace detail

// For steps that meet a missing scene reference: one log line naming it, and null, so the
// caller skips the step.
template <class T>
T* need(const Handle<T>& handle, std::string_view what) {
    if (T* p = handle.get()) return p;
    detail::logMissing(what);
    return nullptr;
}

template <class C>
class ComponentRef;

template <class T>
class Ref {
public:
    explicit Ref(std::string name) : name_(std::move(name)) {}
    Ref(Handle<T> handle, std::string name) : handle_(handle), name_(std::move(name)) {}

    Ref& operator=(Handle<T> handle) {
        handle_ = handle;
        return *this;
    }
    Ref& operator=(T* target) { return *this = Handle<T>(target); }

    T* get() const { return handle_.get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator const Handle<T>&() const { return handle_; }
    const Handle<T>& handle() const { return handle_; }
    void reset() { handle_.reset(); }
    const std::string& name() const { return name_; }

    // The target, or null after one log line naming it.
    T* need() const { return rt::need(handle_, name_); }
    // The component C on the referenced object, named for the log by `kind` ("image").
    template <class C>
    ComponentRef<C> part(std::string_view kind) const {
        return ComponentRef<C>(*this, kind);
    }
    // Shows or hides the referenced object; a missing one is logged.
    void setActive(bool active) const {
        if (T* o = need()) o->setActive(active);
    }

private:
    Handle<T> handle_;
    std::string name_;
};

// The component C on the object of a Ref.
template <class C>
class ComponentRef {
public:
    ComponentRef(const Ref<GameObject>& object, std::string_view kind)
        : object_(object.handle(), object.name()), kind_(kind) {}

    // The component, or null after one log line naming the object or the component.
    C* need() const {
        GameObject* o = object_.need();
        if (!o) return nullptr;
        C* c = o->template getComponent<C>();
        if (!c) detail::logMissing(object_.name() + " " + kind_);
        return c;
    }
    // Turns the component on or off; a missing one is logged.
    void setEnabled(bool enabled) const {
        if (C* c = need()) c->setEnabled(enabled);
    }

private:
    Ref<GameObject> object_;
    std::string kind_;
};

// A list field of references.
template <class T>
class Refs {
public:
    enum class Naming { Indexed, ListName };

    explicit Refs(std::string name, Naming naming = Naming::Indexed)
        : name_(std::move(name)), naming_(naming) {}

    Refs& operator=(std::vector<Handle<T>> handles) {
        handles_ = std::move(handles);
        return *this;
    }
    Refs& operator=(std::initializer_list<Handle<T>> handles) {
        handles_.assign(handles);
        return *this;
    }

    // Element i as a named reference. An index past the end reads as missing and is always
    // named with its index: the list is short, not one of its elements lost.
    Ref<T> at(std::size_t i) const {
        if (i >= handles_.size()) return Ref<T>(name_ + " " + std::to_string(i));
        return Ref<T>(handles_[i],
                      naming_ == Naming::Indexed ? name_ + " " + std::to_string(i) : name_);
    }

    std::size_t size() const { return handles_.size(); }
    bool empty() const { return handles_.empty(); }
    Handle<T>& operator[](std::size_t i) { return handles_[i]; }
    const Handle<T>& operator[](std::size_t i) const { return handles_[i]; }
    auto begin() const { return handles_.begin(); }
    auto end() const { return handles_.end(); }
    auto begin() { return handles_.begin(); }
    auto end() { return handles_.end(); }
    template <class... A>
    Handle<T>& emplace_back(A&&... args) {
        return handles_.emplace_back(std::forward<A>(args)...);
    }
    void push_back(Handle<T> handle) { handles_.push_back(handle); }
    void assign(std::size_t count, Handle<T> handle) { handles_.assign(count, handle); }
    Handle<T>& front() { return handles_.front(); }
    const Handle<T>& front() const { return handles_.front(); }
    void clear() { handles_.clear(); }
    const std::vector<Handle<T>>& handles() const { return handles_; }
    operator const std::vector<Handle<T>>&() const { return handles_; }
    const std::string& name() const { return name_; }

private:
    std::vector<Handle<T>> handles_;
    std::string name_;
    Naming naming_;
};

}  // namespace rt
