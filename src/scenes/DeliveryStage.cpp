#include "scenes/DeliveryStage.h"

#include "interaction/Drag.h"
#include "runtime/Animator.h"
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
constexpr float kPavementY = 230;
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
    stage.van = &van;
    stage.receiver = &kit::prop(rt, &van, {.name = "van", .collider = kDropTarget});
    stage.fireworks = &kit::effect(rt, &van, "Fireworks", {120, 60, 0}, effects::fireworks());

    for (std::size_t i = 0; i < art.goods.size(); ++i) {
        const DeliveryArt::Good& g = art.goods[i];
        rt::GameObject& good = kit::prop(rt, &delivery,
                                         {.name = g.name,
                                          .at = {kGoodsX[i], kPavementY, 0},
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

    rt::GameObject& hint = kit::prop(rt, hud.hud, {.name = "Hint", .at = {0, 40, 0}});
    kit::label(rt, &hint,
               {.name = "HintText",
                .text = art.hint,
                .fontSize = 44,
                .size = {900, 80},
                .color = rt::Color::rgb(0x3a2a5c)});
    auto& hand =
        kit::prop(rt, &hint,
                  {.name = "HintHand", .at = {520, 0, 0}, .art = "ui/hand", .size = {110, 124}})
            .addComponent<rt::Animator>();
    hand.motion = rt::Motion::Bob;
    stage.hint = &hint;

    stage.nextbtn =
        &kit::button(rt, hud.hud, {.name = "NextButton", .art = "ui/next", .shown = false});
    stage.ribbons = &kit::effect(rt, nullptr, "Ribbons", {0, 520, 0}, effects::ribbons());
    return stage;
}

}  // namespace scenes
