#include "scenes/families/FruitProcessingScene.h"

#include <array>
#include <string>

#include "engine/Animator.h"
#include "engine/Image.h"
#include "interaction/ContactBurst.h"
#include "interaction/Drag.h"
#include "interaction/HintHand.h"
#include "interaction/MoveLeftRight.h"
#include "interaction/PourLevel.h"
#include "scenes/Kit.h"
#include "scenes/effects/Effects.h"
#include "scenes/panels/PlayHud.h"
#include "stages/ingredients/Washingmanager.h"

namespace scenes {
namespace {

using Def = kit::PropDef;

constexpr std::size_t kPieces = 8;
constexpr float kCuttingPieceScale = 0.875f;  // the cutting panel's pieces are a bit smaller
constexpr rt::Color kClear{1, 1, 1, 0};       // a picture that fades in later

// Where each washing piece sits on the trolley's crate: just under the spot it hops to in the
// net once the net is on the trolley.
constexpr std::array<rt::Vec2, kPieces> kOnTrolley{
    {{1, 68}, {40, 91}, {56, 121}, {-38, 80}, {-12, 104}, {18, 130}, {-56, 108}, {-23, 137}}};

// The hint hands: each glides from the thing to where it goes (panel coordinates of the
// colliders' centres), on a canvas above the props. A hand is one picture, so that hiding its
// image (as a contact does) hides it. Hidden until their step is due.
struct Indicator {
    const char* name;
    rt::Vec3 from, to;
    Washingmanager::Ref Washingmanager::*field;
};
constexpr Indicator kWashingHints[] = {{.name = "NetInd",
                                        .from = {108, 220, 0},
                                        .to = {-50, -330, 0},
                                        .field = &Washingmanager::netInd},  // net to trolley
                                       {.name = "Net2Ind",
                                        .from = {-50, -280, 0},
                                        .to = {170, -15, 0},
                                        .field = &Washingmanager::Net2Ind}};  // net to tub
constexpr Indicator kCuttingHints[] = {{.name = "BasketInd",
                                        .from = {-590, -150, 0},
                                        .to = {-80, -10, 0},
                                        .field = &Washingmanager::BasketInd}};
constexpr Indicator kCreamHints[] = {{.name = "MilkInd",
                                      .from = {-340, -309, 0},
                                      .to = {-40, -150, 0},
                                      .field = &Washingmanager::MilkInd},
                                     {.name = "EssenceInd",
                                      .from = {240, -180, 0},
                                      .to = {-40, -150, 0},
                                      .field = &Washingmanager::EssenceInd}};
// The hand picture's fingertip sits near its top left.
constexpr rt::Vec3 kFingertipToCentre{38, -58, 0};

template <std::size_t N>
void indicators(rt::Runtime& rt, rt::GameObject& panel, const Indicator (&table)[N],
                Washingmanager& m) {
    for (const Indicator& i : table) {
        rt::GameObject& hand = kit::prop(rt, &panel,
                                         {.name = i.name,
                                          .at = i.from + kFingertipToCentre,
                                          .art = "ui/hand",
                                          .size = {120, 135},
                                          .shown = false,
                                          .canvas = true,
                                          .canvasOrder = 5});
        auto& glide = hand.addComponent<HintHand>();
        glide.from = i.from + kFingertipToCentre;
        glide.to = i.to + kFingertipToCentre;
        kit::hintGhost(rt, hand);
        m.*i.field = &hand;
    }
}

// "Finished, on we go" has one look in the game: the round arrow button, pulsing gently.
rt::GameObject& doneButton(rt::Runtime& rt, rt::GameObject& panel, const char* name,
                           std::function<void()> onClick) {
    rt::GameObject& button = kit::button(rt, &panel,
                                         {.name = name,
                                          .at = {575, -315, 0},
                                          .art = "ui/next",
                                          .size = {190, 190},
                                          .onClick = std::move(onClick),
                                          .shown = false});
    button.addComponent<rt::Animator>().motion = rt::Motion::Pulse;
    return button;
}

// A prop the child drags; its Drag and collider wait, off, for their step.
rt::GameObject& draggable(rt::Runtime& rt, rt::GameObject* parent, Def def) {
    def.colliderEnabled = false;
    rt::GameObject& o = kit::prop(rt, parent, def);
    auto& drag = o.addComponent<Drag>();
    drag.isTranslate = true;
    drag.setEnabled(false);
    return o;
}

// A piece that moves left and right between two local bounds once its mover is switched on.
void addMover(rt::GameObject& piece, std::size_t k, float left, float right, float speed) {
    auto& mover = piece.addComponent<MoveLeftRight>();
    mover.Left_X_Pos = left;
    mover.Right_X_Pos = right;
    mover.MovingSpeed = speed + 12 * static_cast<float>(k);
    mover.isStart = true;
    const bool startsRight = k % 2 == 1;
    mover.left = !startsRight;
    mover.right = startsRight;
    mover.tempScale = startsRight ? -1.f : 1.f;
    piece.transform().setLocalScale({mover.tempScale, 1, 1});
    mover.setEnabled(false);
}

StrawberryWashing& receiver(rt::GameObject& on, Washingmanager& record) {
    auto& washing = on.addComponent<StrawberryWashing>();
    washing.manager = &record;
    return washing;
}

// A picture of a folder of the art: art("fruit", "puree_mango") names fruit/puree_mango.
std::string art(const char* folder, const std::string& name) {
    return std::string(folder) + "/" + name;
}

std::string pieceName(const FruitScene& scene, const char* infix, std::size_t k) {
    return scene.pieceName + infix + std::to_string(k + 1);
}

// Scene data of the three panels, in canvas units local to each parent. The rigs put the
// stage's local coordinates on screen.
// clang-format off
const Def kTub{.name = "container", .at = {170, -15, 0}, .collider = {600, 220},
               .colliderEnabled = false};
// The tub's picture sits lower than the point the fruit jumps to, so that the soaking fruit
// floats in its water and the tub stands on the counter.
const Def kTubArt{.name = "TubArt", .at = {0, -50, 0}, .art = "tools/wash_container", .size = {540, 300}};
const Def kLane{.name = "TrolleyLane", .at = {250, -360, 0}};
// The trolley, the basket and the milk come in from the right, away from the friend (who
// stands on the floor at the bottom left).
const Def kTrolley{.name = "Trolley", .at = {1400, 0, 0}, .art = "goods/trolley", .size = {360, 288},
                   .collider = {440, 300}, .colliderOffset = {0, 30}};
const Def kCrate{.name = "TrolleyCrate", .at = {0, 20, 0}, .art = "goods/crate_empty", .size = {240, 180}};
const Def kNetRig{.name = "NetRig", .at = {-237, -216, 0}};
const Def kNet{.name = "net", .at = {1400, 596, 0}, .collider = {240, 180},
               .colliderOffset = {-125, -160}, .canvas = true, .canvasOrder = 2};
// The net's pivot is the end of its handle; the round net hangs below and to the left. It
// arrives at local x 470 and hangs there on its hook.
const Def kNetHook{.name = "NetHook", .at = {470, 618, 0}, .size = {60, 70}};
const Def kNetArt{.name = "NetArt", .at = {-76, -97, 0}, .art = "tools/net", .size = {320, 170}, .turn = 52};

// The cutter stands on the counter: a box with a window in front, where the pieces land
// (local y -80 to -50) and the puree shows, and a chute on top to the right, on whose rim the
// basket tips (the basket's lowest corner comes to rest at about local (250, 240)).
const Def kCutter{.name = "Wash Container", .at = {-150, -40, 0}, .collider = {460, 460},
                  .colliderOffset = {70, 30}};
const Def kCutterBody{.name = "CutterBody", .at = {70, 50, 0}, .size = {460, 500}};
// The chute's right side overhangs the machine; a post standing on the counter beside the
// machine (clear of the grape mill's crank) holds it up, its bracket under the chute's slanted
// underside (which runs from local (154, 100) up to (294, 282)). Drawn in front of the machine.
const Def kChuteStand{.name = "ChuteStand", .at = {220, 9, 0}, .size = {100, 400}};
// Drawn 150 x 62; its own units are three canvas units, so that its chop (a bob of 12 of its
// own units) travels 36 canvas units up and down.
const Def kBlade{.name = "Blade", .scale = 3};
// The basket arrives on screen standing on the counter.
const Def kBasketRig{.name = "BasketRig", .at = {-310, 42, 0}};
const Def kBasket{.name = "basket", .at = {1300, -192, 0}, .art = "tools/basket", .size = {260, 190},
                  .collider = {300, 240}, .canvas = true};

const Def kJar{.name = "Container", .at = {-40, -150, 0}, .art = "tools/container", .size = {360, 414},
               .collider = {300, 380}};  // narrower than the jar: the bottles rest clear of it
// The milk rests upright at local z 81 and pours to the right at 0: its picture is turned back
// by 81 degrees. Each bottle's lid is a plain object that turns as the bottle closes.
const Def kMilkRig{.name = "MilkRig", .at = {144, -110, 0}};
const Def kMilk{.name = "Milk", .at = {1300, -219, 0}, .turn = 81, .collider = {180, 230},
                .colliderOffset = {3, 40}};
// The white spotted milk bottle the child loaded onto the milk van.
const Def kMilkBottle{.name = "MilkArt", .at = {20, 0, 0}, .art = "goods/milk_bottle", .size = {121, 242}, .turn = -81};
const Def kMilkCap{.name = "MilkCap", .at = {0, 108, 0}, .size = {44, 22}};
const Def kEssenceRig{.name = "EssenceRig", .at = {-187, -174, 0}};
const Def kEssenceCap{.name = "EssenceCap", .at = {0, 96, 0}, .size = {34, 28}};
// clang-format on

// The room's two wall shelves (drawn in its background, their tops at y 204) and the four
// places on them, left to right; each panel puts the room's things on them in its own order.
constexpr float kShelfTop = 204;
constexpr std::array<float, 4> kShelfX{-640, -500, 500, 640};
constexpr rt::Vec2 kShelfPropSize{120, 140};

void shelves(rt::Runtime& rt, rt::GameObject& panel, const FruitRoom& room, std::size_t first) {
    for (std::size_t i = 0; i < kShelfX.size(); ++i)
        kit::prop(rt, &panel,
                  {.name = "ShelfThing" + std::to_string(i + 1),
                   .at = {kShelfX[i], kShelfTop + kShelfPropSize.y / 2, 0},
                   .art = room.shelfProps[(first + i) % room.shelfProps.size()],
                   .size = kShelfPropSize});
}

// The net waits at the top, is dragged down onto the trolley (bottom left), its fruit hops in,
// and it is then dragged over the tub (middle).
void buildWashingPanel(rt::Runtime& rt, const FruitScene& scene, Washingmanager& m) {
    rt::GameObject& root =
        kit::panel(rt, nullptr, {.name = "WashingPanel", .art = scene.room.background});
    m.WashingPanel = &root;
    shelves(rt, root, scene.room, 0);
    rt::GameObject& tub = kit::prop(rt, &root, kTub);
    kit::prop(rt, &tub, kTubArt);
    m.Container = &tub;
    StrawberryWashing& washer = receiver(tub, m);
    // The water splashes as the net goes in.
    auto& splash = tub.addComponent<ContactBurst>();
    splash.from = "net";
    splash.effect = &kit::effect(rt, &tub, "Splash", {0, 70, 0}, effects::splash());
    rt::GameObject& trolley = kit::prop(rt, &kit::prop(rt, &root, kLane), kTrolley);
    m.Trolley = &trolley;
    receiver(trolley, m);
    kit::prop(rt, &trolley, kCrate);
    for (std::size_t k = 0; k < kPieces; ++k) {
        rt::GameObject& piece = kit::prop(rt, &trolley,
                                          {.name = pieceName(scene, "", k),
                                           .at = {kOnTrolley[k].x, kOnTrolley[k].y, 0},
                                           .art = art("fruit", scene.fruit),
                                           .size = scene.pieceSize,
                                           .canvas = true});
        addMover(piece, k, -220, 150, 90);
        m.JumpStrawberries.emplace_back(&piece);
    }
    rt::GameObject& netRig = kit::prop(rt, &root, kNetRig);
    Def hook = kNetHook;  // where the net hangs until it is taken
    hook.art = scene.room.netHook;
    kit::prop(rt, &netRig, hook);
    rt::GameObject& net = draggable(rt, &netRig, kNet);
    kit::prop(rt, &net, kNetArt);
    m.Net = &net;
    indicators(rt, root, kWashingHints, m);
    m.WashDoneBtn =
        &doneButton(rt, root, "WashDoneButton", kit::bind(washer, &StrawberryWashing::WashDone));
}

// The basket arrives at the bottom left and is dragged onto the cutter; it tips over it from
// the upper right.
void buildCuttingPanel(rt::Runtime& rt, const FruitScene& scene, Washingmanager& m) {
    rt::GameObject& root = kit::panel(
        rt, nullptr, {.name = "CuttingPanel", .art = scene.room.background, .shown = false});
    m.CuttingPanel = &root;
    shelves(rt, root, scene.room, 1);
    rt::GameObject& cutter = kit::prop(rt, &root, kCutter);
    StrawberryWashing& cutting = receiver(cutter, m);
    m.washContainer = &cutter;
    // The pieces go in as the cutter's second child, over its body and under the puree.
    Def body = kCutterBody;
    body.art = scene.room.cutter;
    kit::prop(rt, &cutter, body);
    // Inside the window's frame.
    m.puree = &kit::prop(rt, &cutter,
                         {.name = "Puree",
                          .at = {0, -100, 0},
                          .art = art("fruit", "puree_" + scene.fruit),
                          .size = {208, 118},
                          .tint = kClear});
    // The blade chops up and down in the window once the machine runs.
    // Its own units are three canvas units, so that a knife's chop (a bob of 12 of its own
    // units) travels 36 canvas units up and down.
    Def bladeDef = kBlade;
    bladeDef.art = scene.room.blade;
    bladeDef.at = scene.room.bladeAt;
    bladeDef.size = scene.room.bladeSize * (1 / kBlade.scale);
    rt::GameObject& blade = kit::prop(rt, &cutter, bladeDef);
    auto& chop = blade.addComponent<rt::Animator>();
    chop.motion = scene.room.bladeMotion;
    chop.speed = scene.room.bladeSpeed;
    chop.setEnabled(false);
    m.Blade = &blade;
    Def stand = kChuteStand;
    stand.art = art("tools", "chute_stand_" + scene.fruit);
    kit::prop(rt, &cutter, stand);

    rt::GameObject& basket = draggable(rt, &kit::prop(rt, &root, kBasketRig), kBasket);
    m.basket = &basket;
    for (std::size_t k = 0; k < kPieces; ++k) {
        const float x = (static_cast<float>(k) - 3.5f) * 30;
        const float y = 45 + static_cast<float>(k % 2) * 22;
        // A UI hit target in its own canvas, piled in the basket in view (over the basket,
        // under the pieces' jumps into the cutter).
        rt::GameObject& piece = kit::prop(rt, &basket,
                                          {.name = pieceName(scene, "Cut", k),
                                           .at = {x, y, 0},
                                           .art = art("fruit", scene.fruit),
                                           .size = scene.pieceSize * kCuttingPieceScale,
                                           .takesPresses = true,
                                           .canvas = true,
                                           .canvasOrder = 1});
        kit::prop(rt, &piece,
                  {.name = "CutLook",
                   .art = art("fruit", scene.fruit + "_cut"),
                   .size = scene.cutSize * kCuttingPieceScale,
                   .tint = kClear});
        addMover(piece, k, -50, 50, 150);  // inside the cutter's window
        m.CuttingJumpStrawberries.emplace_back(&piece);
    }
    indicators(rt, root, kCuttingHints, m);
    m.CuttingDonebtn =
        &doneButton(rt, root, "CuttingDoneButton", kit::bind(cutting, &StrawberryWashing::CutDone));
}

// The milk waits at the left and pours from the upper left; the essence waits at the right and
// pours from the upper right.
void buildCreamPanel(rt::Runtime& rt, const FruitScene& scene, Washingmanager& m) {
    rt::GameObject& root = kit::panel(
        rt, nullptr, {.name = "CreamPanel", .art = scene.room.background, .shown = false});
    m.CreamPanel = &root;
    shelves(rt, root, scene.room, 2);
    // The milk stands behind the glass jar as it slides in past it.
    rt::GameObject& milk = draggable(rt, &kit::prop(rt, &root, kMilkRig), kMilk);
    m.cap1 = &kit::prop(rt, &kit::prop(rt, &milk, kMilkBottle), kMilkCap);
    m.milk = &milk;
    rt::GameObject& jar = kit::prop(rt, &root, kJar);
    StrawberryWashing& creamer = receiver(jar, m);
    // What is poured in shows: the level rises with the milk, then with the essence.
    rt::GameObject& level =
        kit::prop(rt, &jar, {.name = "PouredLevel", .art = "tools/jar_liquid", .size = {360, 414}});
    auto& levelImage = *level.getComponent<rt::Image>();
    levelImage.filled = true;
    levelImage.fillMethod = rt::FillMethod::Vertical;
    levelImage.setFillAmount(0);
    auto& pouring = level.addComponent<PourLevel>();
    m.cream = &kit::prop(rt, &jar,
                         {.name = "Cream",
                          .art = art("tools", "container_" + scene.fruit),
                          .size = {360, 414},
                          .tint = kClear});
    rt::GameObject& essence = draggable(rt, &kit::prop(rt, &root, kEssenceRig),
                                        {.name = "Essence",
                                         .at = {1300, -6, 0},
                                         .art = art("goods", "essence_" + scene.fruit),
                                         .size = {117, 221},
                                         .collider = {150, 250}});
    m.cap2 = &kit::prop(rt, &essence, kEssenceCap);
    m.essence = &essence;
    const rt::Color milkColor = rt::Color::rgb(0xfffdf5);
    m.milks = &kit::effect(rt, &root, "MilkPour", {-145, 210, 0}, effects::pour(milkColor));
    m.Essence = &kit::effect(rt, &root, "EssencePour", {107, 214, 0}, effects::pour(scene.cream));
    pouring.pours = {{m.milks, milkColor, 0.35f}, {m.Essence, scene.cream, 0.6f}};
    pouring.perSecond = 0.1f;
    indicators(rt, root, kCreamHints, m);
    m.CreamDoneBtn = &doneButton(rt, root, "CreamDoneButton", kit::bind(creamer, scene.creamDone));
}

}  // namespace

void buildFruitProcessingScene(rt::Runtime& rt, const FruitScene& scene) {
    const PlayHud hud = addPlayHud(rt, scene.friendAt);
    auto& record =
        kit::prop(rt, nullptr, {.name = "WashingManager"}).addComponent<Washingmanager>();
    record.settingBtn = hud.settingBtn;
    record.Moveit = &kit::prop(rt, nullptr, {.name = "Moveit"});
    buildWashingPanel(rt, scene, record);
    buildCuttingPanel(rt, scene, record);
    buildCreamPanel(rt, scene, record);

    // The wipe: a plain full-screen shape in its colour, filled from the left.
    rt::GameObject& wipe = kit::panel(rt, nullptr, {.name = "CutScene", .layer = "Overlay"});
    auto& wipeImage = wipe.addComponent<rt::Image>();
    wipeImage.size = kit::kScreen;
    wipeImage.raycastTarget = false;
    wipeImage.color = rt::Color::rgb(0xff9ec4);
    wipeImage.filled = true;
    wipeImage.fillMethod = rt::FillMethod::Horizontal;
    wipeImage.setFillAmount(0);
    record.CutScene = &wipe;
    // Above the wipe, which starts to cover the screen as they burst.
    rt::GameObject& burstLayer =
        kit::panel(rt, nullptr, {.name = "FireworksLayer", .layer = "Overlay", .order = 1});
    record.fireworks =
        &kit::effect(rt, &burstLayer, "Fireworks", {0, 100, 0}, effects::fireworks());
    record.ribbons =
        &kit::effect(rt, &burstLayer, "Ribbons", {0, 540, 0}, effects::ribbonsOverThePicture());
}

}  // namespace scenes
