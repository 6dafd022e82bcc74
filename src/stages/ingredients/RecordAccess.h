#pragma once
// Reading the Washingmanager record from the stage steps: a missing reference is one log line
// naming the field, and the step that needs it is skipped.
#include <string>

#include "runtime/GameObject.h"
#include "runtime/Handle.h"
#include "runtime/Runtime.h"

namespace record_access {

inline rt::GameObject* object(const rt::Handle<rt::GameObject>& handle, const char* field) {
    return rt::need(handle, std::string("Washingmanager.") + field);
}

// The component T on the referenced object; logs the object or the component when missing.
template <class T>
T* component(const rt::Handle<rt::GameObject>& handle, const char* field, const char* kind) {
    rt::GameObject* o = object(handle, field);
    if (!o) return nullptr;
    T* c = o->template getComponent<T>();
    if (!c)
        rt::Runtime::get().log().info(std::string("missing reference: Washingmanager.") + field +
                                      " " + kind);
    return c;
}

inline void setActive(const rt::Handle<rt::GameObject>& handle, bool active, const char* field) {
    if (rt::GameObject* o = object(handle, field)) o->setActive(active);
}

template <class T>
void setEnabled(const rt::Handle<rt::GameObject>& handle, bool enabled, const char* field,
                const char* kind) {
    if (T* c = component<T>(handle, field, kind)) c->setEnabled(enabled);
}

}  // namespace record_access
