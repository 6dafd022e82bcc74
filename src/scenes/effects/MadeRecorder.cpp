#include "scenes/effects/MadeRecorder.h"

#include <cctype>
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "scenes/SceneWorld.h"
#include "stages/desserts/BoxRecord.h"

namespace {

// "Scoop2" is scoop 1 (0-based); anything else is -1.
int scoopIndex(std::string_view name) {
    constexpr std::string_view kScoop = "Scoop";
    if (name.size() != kScoop.size() + 1 || !name.starts_with(kScoop)) return -1;
    const int k = name.back() - '1';
    return k >= 0 && k < scenes::stickers::kScoops ? k : -1;
}

// A topping stuck on the dessert: "<part>Topping<n>", or "Topping" on a served box's scoop (the
// tray's own are "<Kind>Topping").
bool stuckTopping(std::string_view name) {
    if (name == "Topping") return true;
    const std::size_t at = name.rfind("Topping");
    return at != std::string_view::npos && at + 7 < name.size() &&
           std::isdigit(static_cast<unsigned char>(name[at + 7]));
}

}  // namespace

void MadeRecorder::update() {
    // A look now and then is enough: a scoop or a topping stays for many frames.
    if (frames_++ % kEveryFrames) return;
    for (const rt::Image* image : world().findObjectsOfType<rt::Image>()) {
        const rt::GameObject& o = image->gameObject();
        if (!o.activeInHierarchy()) continue;
        const std::string& art = image->sprite.name;
        if (const int k = scoopIndex(o.name()); k >= 0) {
            if (const int cream = scenes::stickers::creamOf(art))
                made.creams[static_cast<std::size_t>(k)] = cream;
        } else if (stuckTopping(o.name())) {
            if (const int bit = scenes::stickers::toppingOf(art); bit >= 0)
                made.toppings |= 1u << bit;
        }
    }
}

namespace scenes::stickers {

MadeRecorder& recordMaking(rt::Runtime& rt) {
    return worldOf(rt).createObject("MadeRecorder").addComponent<MadeRecorder>();
}

Made madeHere(rt::Runtime& rt, std::string_view sticker) {
    Made m;
    if (const MadeRecorder* r = worldOf(rt).findObjectOfType<MadeRecorder>()) m = r->made;
    if (sticker == "Box") {
        // The tub's columns: mango, strawberry, grape.
        const BoxRecord& box = BoxRecord::made();
        constexpr std::array<int, 3> kColumns{kMango, kStrawberry, kGrape};
        if (box.recorded)
            for (std::size_t i = 0; i < kColumns.size(); ++i)
                m.creams[i] = box.poured[i] ? kColumns[i] : kNoCream;
    }
    return m;
}

}  // namespace scenes::stickers
