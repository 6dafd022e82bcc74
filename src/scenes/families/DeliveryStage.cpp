#include "scenes/families/DeliveryStage.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/SpriteRenderer.h"
#include "interaction/Drag.h"
#include "scenes/Kit.h"
#include "scenes/effects/Effects.h"
#include "scenes/families/LoadsInBed.h"
#include "scenes/panels/PlayHud.h"

namespace scenes {
namespace {

// The "Delivery" parent: local X 220 of the van is the middle of the screen, local y -300 is
// the road, and the goods' two legs (to 564, -280 and then 300..430, -311) end over the
// truck's tailgate and then down in its open bed, behind its low side: the bed's floor is at
// local y -400 or a little below (every good's bottom lands there), the side hides the lower
// part of a load and its top shows above it.
constexpr rt::Vec3 kDeliveryOrigin{-220, 0, 0};
constexpr rt::Vec3 kVanStart{1700, -300, 0};  // off screen to the right
constexpr rt::Vec2 kVanSize{676, 390};        // the picture at 1.3 times its own size
// Its open bed spans local x 30..420 of the van (the cab is to the left of it), its floor is
// at local y -100 and its side is 80 units high.
constexpr rt::Vec3 kVanPicture{90, 0, 0};
constexpr rt::Vec2 kDropTarget{680, 400};  // roomy for small fingers
// The goods stand on the pavement with their bottoms here, so that at rest their colliders keep
// well clear of the van's drop target (its top is at y -100).
constexpr float kPavementY = -30;
constexpr rt::Vec3 kHintAt{0, 250, 0};
constexpr std::array<float, 3> kGoodsX{-230, 220, 670};
constexpr float kIconHeight = 100;
// The goal board stands below the banner's place (the middle half of the top edge, 75 units
// high), at the top right, clear of it.
constexpr rt::Vec3 kBoardAt{525, 330, 0};
constexpr rt::Vec2 kBoardSize{420, 140};
// The loads' places in the bed, side by side from the cab back, local to the van; each copy
// stands on the bed's floor (local y -100) with its lower part behind the side.
constexpr std::array<float, 3> kBedSlotsX{120, 225, 330};
constexpr float kCargoScale = 0.75f;
constexpr float kBedFloorY = -80;

// The van off screen to the right, its picture, the spot goods are dropped on and its
// fireworks.
rt::GameObject& addVan(rt::Runtime& rt, const DeliveryArt& art, rt::GameObject& delivery,
                       DeliveryStage& stage) {
    // The van pictures face right; this van drives in from the right and leaves to the left.
    rt::GameObject& van = kit::prop(rt, &delivery, {.name = art.vanName, .at = kVanStart});
    // The picture sits behind the van's point, so that its open bed lies under both legs of a
    // load: over the tailgate first, then down into the bed.
    rt::GameObject& picture = kit::prop(rt, &van,
                                        {.name = art.vanName + "Picture",
                                         .at = kVanPicture,
                                         .art = art.vanSprite,
                                         .size = kVanSize,
                                         .worldSprite = true,
                                         .flipX = true});
    // Above the goods, even a carried one (on the "Drag" layer): a loaded good's second leg
    // goes down behind the bed's side.
    picture.getComponent<rt::SpriteRenderer>()->sortingLayerName = "UI";
    stage.van = &van;
    stage.receiver = &kit::prop(rt, &van, {.name = "van", .collider = kDropTarget});
    stage.fireworks = &kit::effect(rt, &van, "Fireworks", {120, 60, 0}, effects::fireworks());
    return van;
}

// Good i on the pavement, its copy in the bed and its faint icon on the goal board.
void addGood(rt::Runtime& rt, const DeliveryArt& art, std::size_t i, const PlayHud& hud,
             rt::GameObject& delivery, rt::GameObject& van, LoadsInBed& bed, DeliveryStage& stage) {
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
    // Its copy in the bed, under the van's picture, so the side hides its lower part.
    rt::GameObject& cargo = kit::prop(rt, &van,
                                      {.name = g.name + "InBed",
                                       .art = g.sprite,
                                       .size = g.size,
                                       .shown = false,
                                       .worldSprite = true});
    bed.loads.push_back({.good = &good,
                         .cargo = &cargo,
                         .slot = {kBedSlotsX[i], kBedFloorY + g.size.y * kCargoScale / 2, 0}});
    stage.icons[i] = &kit::prop(rt, hud.hud,
                                {.name = g.iconName,
                                 .at = {400 + 125 * static_cast<float>(i), kBoardAt.y, 0},
                                 .art = g.sprite,
                                 .size = g.size * (kIconHeight / g.size.y),
                                 .tint = {1, 1, 1, 0.3f}});
}

// The hint shows the gesture, with no words: a hand glides from a good to the van.
void addHint(rt::Runtime& rt, const PlayHud& hud, rt::GameObject& van, DeliveryStage& stage) {
    rt::GameObject& hint = kit::prop(rt, hud.hud, {.name = "Hint", .at = kHintAt});
    // A hand glides from the middle good down to the bed of the van where it stops.
    const rt::Vec3 middleGood = kDeliveryOrigin + rt::Vec3{kGoodsX[1], kPavementY + 60, 0};
    const rt::Vec3 vanStop = kDeliveryOrigin + rt::Vec3{220 + 220, kVanStart.y - 20, 0};  // its bed
    // It carries a faded copy of that good, and waits until the van has stopped.
    kit::hint(rt, &hint,
              {.name = "HintHand",
               .from = middleGood - kHintAt,
               .to = vanStop - kHintAt,
               .shown = true,
               .thing = stage.goods[1],
               .target = &van});
    stage.hint = &hint;
}

}  // namespace

DeliveryStage buildDeliveryStage(rt::Runtime& rt, const DeliveryArt& art) {
    DeliveryStage stage{};
    const PlayHud hud = addPlayHud(rt, art.friendAt);
    kit::background(rt, art.background);

    rt::GameObject& delivery = kit::prop(rt, nullptr, {.name = "Delivery", .at = kDeliveryOrigin});
    rt::GameObject& van = addVan(rt, art, delivery, stage);
    // The icons' slots: a soft card behind the three faint icons at the top right.
    kit::prop(rt, hud.hud,
              {.name = "IconSlots",
               .at = kBoardAt,
               .art = "ui/panel",
               .size = kBoardSize,
               .tint = {1, 1, 1, 0.85f}});
    auto& bed = van.addComponent<LoadsInBed>();
    bed.settledScale = kCargoScale;
    auto& horn = van.addComponent<rt::AudioSource>();
    horn.clip = {"van horn"};
    bed.horn = &horn;
    for (std::size_t i = 0; i < art.goods.size(); ++i)
        addGood(rt, art, i, hud, delivery, van, bed, stage);
    addHint(rt, hud, van, stage);

    // The one look of "finished, on we go": the round arrow button, pulsing gently.
    stage.nextbtn = &kit::button(
        rt, hud.hud, {.name = "NextButton", .art = "ui/next", .size = {190, 190}, .shown = false});
    stage.nextbtn->addComponent<rt::Animator>().motion = rt::Motion::Pulse;
    stage.ribbons =
        &kit::effect(rt, nullptr, "Ribbons", {0, 540, 0}, effects::ribbonsOverThePicture());
    return stage;
}

}  // namespace scenes
