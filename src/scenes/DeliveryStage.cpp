#include "scenes/DeliveryStage.h"

#include "interaction/Drag.h"
#include "runtime/Animator.h"
#include "scenes/PlayHud.h"
#include "scenes/SceneKit.h"
#include "scenes/StageKit.h"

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

    rt::GameObject& delivery = stage_kit::object(rt, "Delivery", nullptr, kDeliveryOrigin);
    rt::GameObject& van = stage_kit::object(rt, art.vanName, &delivery, kVanStart);
    // The van pictures face right; this van drives in from the right and leaves to the left.
    stage_kit::sprite(van, art.vanSprite, kVanSize).flipX = true;
    rt::GameObject& receiver = stage_kit::object(rt, "van", &van);
    stage_kit::collider(receiver, kDropTarget);
    stage.van = &van;
    stage.receiver = &receiver;
    stage.fireworks =
        &stage_kit::particles(rt, "Fireworks", &van, {120, 60, 0}, stage_kit::fireworks());

    for (std::size_t i = 0; i < art.goods.size(); ++i) {
        const DeliveryArt::Good& g = art.goods[i];
        rt::GameObject& good =
            stage_kit::object(rt, g.name, &delivery, {kGoodsX[i], kPavementY, 0});
        stage_kit::sprite(good, g.sprite, g.size);
        stage_kit::collider(good, {g.size.x + 40, g.size.y + 30});
        good.addComponent<Drag>().isTranslate = true;
        // The idle tween: a gentle bob until the kind is loaded.
        auto& idle = good.addComponent<rt::Animator>();
        idle.motion = rt::Motion::Bob;
        idle.speed = 0.7f + 0.15f * static_cast<float>(i);
        stage.goods[i] = &good;

        rt::GameObject& icon =
            stage_kit::object(rt, g.iconName, hud.hud, {400 + 125 * static_cast<float>(i), 420, 0});
        const float iconScale = kIconHeight / g.size.y;
        stage_kit::image(icon, g.sprite, {g.size.x * iconScale, kIconHeight}).color.a = 0.3f;
        stage.icons[i] = &icon;
    }

    rt::GameObject& hint = stage_kit::object(rt, "Hint", hud.hud, {0, 40, 0});
    stage_kit::label(rt, "HintText", &hint, {0, 0, 0}, art.hint, 44, {900, 80});
    auto& hand = stage_kit::picture(rt, "HintHand", &hint, {520, 0, 0}, "ui/hand", {110, 124})
                     .addComponent<rt::Animator>();
    hand.motion = rt::Motion::Bob;
    stage.hint = &hint;

    stage.nextbtn =
        &stage_kit::button(rt, "NextButton", hud.hud, {0, 0, 0}, "ui/next", "", {180, 180}, {});
    stage.nextbtn->setActive(false);
    stage.ribbons =
        &stage_kit::particles(rt, "Ribbons", nullptr, {0, 520, 0}, stage_kit::ribbons());
    return stage;
}

}  // namespace scenes
