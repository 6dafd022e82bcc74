#include "stages/ingredients/FruitStage.h"

#include <string>

#include "interaction/Drag.h"
#include "runtime/Canvas.h"
#include "runtime/Image.h"
#include "runtime/Runtime.h"
#include "stages/ingredients/StrawberryWashing.h"

rt::Sequence FruitStage::chain() const {
    return rt::Sequence(owner_.gameObject());
}

std::function<void()> FruitStage::then(std::function<void(const FruitStage&)> action) const {
    return [self = rt::Handle<StrawberryWashing>(&owner_), action = std::move(action)] {
        StrawberryWashing* s = self.get();
        if (!s) return;
        if (Washingmanager* m = s->record()) action(FruitStage(*s, *m));
    };
}

void FruitStage::logMissing(const std::string& what) const {
    rt::Runtime::get().log().info("missing reference: Washingmanager." + what);
}

rt::GameObject* FruitStage::object(const Object& handle, const char* field) const {
    return rt::need(handle, std::string("Washingmanager.") + field);
}

void FruitStage::setActive(const Object& handle, bool active, const char* field) const {
    if (rt::GameObject* o = object(handle, field)) o->setActive(active);
}

rt::GameObject* FruitStage::piece(const std::vector<Object>& list, std::size_t k,
                                  const char* field) const {
    if (k < list.size()) return object(list[k], field);
    logMissing(std::string(field) + " piece " + std::to_string(k));
    return nullptr;
}

void FruitStage::moveX(rt::Sequence& chain, const Object& handle, const char* field, float x,
                       float seconds) const {
    if (rt::GameObject* o = object(handle, field))
        chain.moveX(*o, x, seconds);
    else
        chain.wait(seconds);
}

void FruitStage::rotate(rt::Sequence& chain, const Object& handle, const char* field,
                        rt::Vec3 euler, float seconds) const {
    if (rt::GameObject* o = object(handle, field))
        chain.rotate(*o, euler, seconds);
    else
        chain.wait(seconds);
}

void FruitStage::slideIn(rt::Sequence& chain, Field prop, const char* field, float x, Field hint,
                         const char* hintField) const {
    rt::GameObject* o = object(record_.*prop, field);
    if (!o) return;
    chain.localMoveX(*o, x, 1).call(then([prop, field, hint, hintField](const FruitStage& s) {
        s.setActive(s.record().*hint, true, hintField);
        s.setEnabled<Drag>(s.record().*prop, true, field, "Drag");
        s.setEnabled<rt::BoxCollider2D>(s.record().*prop, true, field, "collider");
    }));
}

void FruitStage::panelTransition(rt::Sequence& chain, float seconds, const Object& from,
                                 const Object& to) const {
    auto swap = then([from, to](const FruitStage& s) {
        s.setActive(from, false, "panel");
        s.setActive(to, true, "panel");
    });
    rt::Image* wipe = component<rt::Image>(record_.CutScene, "CutScene", "image");
    if (!wipe) {
        chain.call(swap);
        return;
    }
    chain.fill(*wipe, 1, seconds).call(swap).fill(*wipe, 0, seconds);
}

namespace fruit_stage {

void setCanvasOrder(rt::GameObject& object, int order) {
    if (auto* canvas = object.getComponent<rt::Canvas>())
        canvas->sortingOrder = order;
    else
        rt::Runtime::get().log().info("missing reference: canvas of " + object.name());
}

void gatherFirst(const FruitStage& stage, const std::vector<FruitStage::Object>& pieces,
                 rt::GameObject& parent, const char* field) {
    for (const auto& handle : pieces)
        if (rt::GameObject* piece = stage.object(handle, field)) {
            piece->transform().setParent(&parent.transform(), true);
            piece->transform().setAsFirstSibling();
        }
}

}  // namespace fruit_stage
