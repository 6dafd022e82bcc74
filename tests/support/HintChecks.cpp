/*
 * Checks the hint hands against a draw list collected at the moment of the call, so the answer
 * reflects the world as it stands. Neither function steps a frame; a test advances the harness
 * first.
 */
#include "support/HintChecks.h"

#include "engine/DrawList.h"
#include "engine/Image.h"
#include "interaction/HintHand.h"

namespace testing_support {

std::vector<std::string> handsDrawn(Harness& h) {
    std::vector<rt::DrawItem> items;
    rt::collectDrawList(h.rt().world(), items);
    std::vector<std::string> out;
    for (const rt::DrawItem& item : items) {
        if (item.kind != rt::DrawKind::Image) continue;
        const auto* img = static_cast<const rt::Image*>(item.component);
        if (img->sprite.name != "ui/hand" || img->color.a <= 0) continue;
        const rt::Rect box = img->bounds();
        // Both half extents must pass 0.05 world units: a hand scaled to almost nothing along one
        // axis counts as not shown.
        if (box.half.x > 0.05f && box.half.y > 0.05f) out.push_back(img->gameObject().name());
    }
    return out;
}

std::string dragHintFault(Harness& h) {
    const HintHand* hand = HintHand::current(h.rt().world());
    if (!hand || !hand->showing() || hand->shownGesture() != HintGesture::Drag || !hand->carries)
        return "";
    const std::string name = hand->gameObject().name();
    const rt::GameObject* thing = hand->carried();
    const rt::GameObject* ghost = hand->ghost.get();
    if (!thing || !ghost || !ghost->activeSelf()) return "bare " + name;
    std::vector<rt::DrawItem> items;
    rt::collectDrawList(h.rt().world(), items);
    // Later items draw on top, so the hand's index must exceed the last index of the thing or its
    // copy: 6 against 5 passes, 4 against 5 gives "under". A hand absent from the list leaves
    // handAt at 0 and is reported too.
    std::size_t handAt = 0, lastOther = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const rt::GameObject& o = items[k].component->gameObject();
        const auto* img = o.getComponent<rt::Image>();
        const bool ofHand = &o == &hand->gameObject() || o.transform().isChildOf(hand->transform());
        if (ofHand && img && img->sprite.name == "ui/hand")
            handAt = k;
        else if (&o == thing || o.transform().isChildOf(thing->transform()) || &o == ghost)
            lastOther = k;
    }
    return handAt > lastOther ? "" : "under " + name;
}

}  // namespace testing_support
