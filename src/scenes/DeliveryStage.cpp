#include "scenes/DeliveryStage.h"

#include "interaction/Drag.h"
#include "runtime/Animator.h"
#include "runtime/SpriteRenderer.h"
#include "scenes/Effects.h"
#include "scenes/Kit.h"
#include "scenes/PlayHud.h"

namespace scenes {
namespace {

// The "Delivery" parent: local X 220 of the van is the middle of the screen, local y -300 is
// the road, and the goods' two legs (to 564, -280 and then 300..430, -311) end at the van's
// open back and inside it.
constexpr rt::Vec3 kDeliveryOrigin{-220, 0, 0};
constexpr rt::Vec3 kVanStart{1700, -300, 0};  // off screen to the right
constexpr rt::Vec2 kVanSize{624, 360};
constexpr rt::Vec2 kDropTarget{680, 400};  // roomy for small fingers
// The goods stand on the pavement with their bottoms here, so that at rest their colliders keep
// well clear of the van's drop target (its top is at y -100).
constexpr float kPavementY = -30;
constexpr rt::Vec3 kHintAt{0, 250, 0};  // the words, above the goods
constexpr std::array<float, 3> kGoodsX{-230, 220, 670};
constexpr float kIconHeight = 100;

}  // namespace

DeliveryStage buildDeliveryStage(rt::Runtime& rt, const DeliveryArt& art) {
    DeliveryStage stage{};
    const PlayHud hud = addPlayHud(rt);
    kit::background(rt, art.background);

    rt::GameObject& delivery = kit::prop(rt, nullptr, {.name = "Delivery", .at = kDeliveryOrigin});
    // The van pictures face right; this van drives in from the right and leaves to the left.
    rt::GameObject& van = kit::prop(rt, &delivery,
                                    {.name = art.vanName,
                                     .at = kVanStart,
                                     .art = art.vanSprite,
                                     .size = kVanSize,
                                     .worldSprite = true,
                                     .flipX = true});
    // Above the goods, even a carried one (on the "Drag" layer): a loaded good's second leg
    // goes in behind the van's side.
    van.getComponent<rt::SpriteRenderer>()->sortingLayerName = "UI";
    stage.van = &van;
    stage.receiver = &kit::prop(rt, &van, {.name = "van", .collider = kDropTarget});
    stage.fireworks = &kit::effect(rt, &van, "Fireworks", {120, 60, 0}, effects::fireworks());

    // The icons' slots: a soft card behind the three faint icons at the top right.
    kit::prop(rt, hud.hud,
              {.name = "IconSlots",
               .at = {525, 420, 0},
               .art = "ui/panel",
               .size = {420, 140},
               .tint = {1, 1, 1, 0.85f}});
    for (std::size_t i = 0; i < art.goods.size(); ++i) {
        const DeliveryArt::Good& g = art.goods[i];
        rt::GameObject& good = kit::prop(rt, &delivery,
                                         {.name = g.name,
                                          .at = {kGoodsX[i], kPavementY + g.size.y / 2, 0},
                                          .art = g.sprite,
                                          .size = g.size,
                                          .collider = {g.size.x + 40, g.size.y + 30},
                                          .worldSprite = true});
        good.addComponent<Drag>().isTranslate = true;
        // The idle tween: a gentle bob until the kind is loaded.
        auto& idle = good.addComponent<rt::Animator>();
        idle.motion = rt::Motion::Bob;
        idle.speed = 0.7f + 0.15f * static_cast<float>(i);
        stage.goods[i] = &good;
        stage.icons[i] = &kit::prop(rt, hud.hud,
                                    {.name = g.iconName,
                                     .at = {400 + 125 * static_cast<float>(i), 420, 0},
                                     .art = g.sprite,
                                     .size = g.size * (kIconHeight / g.size.y),
                                     .tint = {1, 1, 1, 0.3f}});
    }

    rt::GameObject& hint = kit::prop(rt, hud.hud, {.name = "Hint", .at = kHintAt});
    kit::label(rt, &hint,
               {.name = "HintText",
                .text = art.hint,
                .fontSize = 44,
                .size = {900, 80},
                .color = rt::Color::rgb(0x3a2a5c)});
    // A hand glides from the middle good down to where the van stops.
    const rt::Vec3 middleGood = kDeliveryOrigin + rt::Vec3{kGoodsX[1], kPavementY + 60, 0};
    const rt::Vec3 vanStop = kDeliveryOrigin + rt::Vec3{220, kVanStart.y, 0};
    kit::hint(
        rt, &hint,
        {.name = "HintHand", .from = middleGood - kHintAt, .to = vanStop - kHintAt, .shown = true});
    stage.hint = &hint;

    stage.nextbtn =
        &kit::button(rt, hud.hud, {.name = "NextButton", .art = "ui/next", .shown = false});
    stage.ribbons = &kit::effect(rt, nullptr, "Ribbons", {0, 520, 0}, effects::ribbons());
    return stage;
}

}  // namespace scenes
