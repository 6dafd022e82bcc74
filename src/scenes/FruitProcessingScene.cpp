#include "scenes/FruitProcessingScene.h"

#include <array>
#include <string>

#include "interaction/Drag.h"
#include "interaction/MoveLeftRight.h"
#include "runtime/Animator.h"
#include "runtime/Button.h"
#include "scenes/PlayHud.h"
#include "scenes/StageKit.h"
#include "stages/ingredients/Washingmanager.h"

namespace scenes {
namespace {

constexpr std::size_t kPieces = 8;
constexpr rt::Vec3 kDoneButtonAt{560, -380, 0};
constexpr rt::Vec2 kDoneButtonSize{300, 120};
constexpr rt::Vec2 kHandSize{120, 135};
constexpr float kCuttingPieceScale = 0.875f;  // the cutting panel's pieces are a bit smaller

rt::Vec2 times(rt::Vec2 size, float factor) {
    return {size.x * factor, size.y * factor};
}

// A picture of a folder of the art: art("fruit", "puree_mango") names fruit/puree_mango.
std::string art(const char* folder, const std::string& name) {
    return std::string(folder) + "/" + name;
}

// Where each washing piece sits on the trolley's crate: just under the spot it hops to in the
// net once the net is on the trolley.
constexpr std::array<rt::Vec2, kPieces> kOnTrolley{
    {{1, 68}, {40, 91}, {56, 121}, {-38, 80}, {-12, 104}, {18, 130}, {-56, 108}, {-23, 137}}};

rt::GameObject& panel(rt::Runtime& rt, const char* name, const std::string& background,
                      bool active) {
    rt::GameObject& root = stage_kit::object(rt, name);
    stage_kit::canvas(root, "Default", 0);
    stage_kit::picture(rt, std::string(name) + "Background", &root, {}, background, {1500, 1000});
    if (!active) root.setActive(false);
    return root;
}

// A hint hand; its fingertip is near the picture's top left, so it sits below and to the right
// of what it points at. It never takes a press.
rt::GameObject& indicator(rt::Runtime& rt, const char* name, rt::GameObject& parent, rt::Vec3 at) {
    rt::GameObject& hand = stage_kit::picture(rt, name, &parent, at, "ui/hand", kHandSize);
    auto& bob = hand.addComponent<rt::Animator>();
    bob.motion = rt::Motion::Bob;
    bob.speed = 1.2f;
    hand.setActive(false);
    return hand;
}

rt::GameObject& doneButton(rt::Runtime& rt, const char* name, rt::GameObject& parent,
                           std::function<void()> onClick) {
    rt::GameObject& b = stage_kit::button(rt, name, &parent, kDoneButtonAt, "ui/wide_green",
                                          "Done!", kDoneButtonSize, std::move(onClick));
    b.setActive(false);
    return b;
}

// A bottle's lid, drawn as a plain rounded shape in its colour over the picture's own lid.
rt::GameObject& cap(rt::Runtime& rt, const char* name, rt::GameObject& parent, rt::Vec3 at,
                    rt::Vec2 size, rt::Color color) {
    rt::GameObject& c = stage_kit::picture(rt, name, &parent, at, "", size);
    c.getComponent<rt::Image>()->color = color;
    return c;
}

// A piece that moves left and right between two local bounds once its mover is switched on.
MoveLeftRight& addMover(rt::GameObject& piece, std::size_t k, float left, float right,
                        float speed) {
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
    return mover;
}

StrawberryWashing& receiver(rt::GameObject& on, Washingmanager& record) {
    auto& washing = on.addComponent<StrawberryWashing>();
    washing.manager = &record;
    return washing;
}

// The net waits at the top, is dragged down onto the trolley (bottom left), its fruit hops in,
// and it is then dragged over the tub (middle). "NetRig" puts the net's local spots there.
void buildWashingPanel(rt::Runtime& rt, const FruitScene& scene, Washingmanager& m) {
    rt::GameObject& root = panel(rt, "WashingPanel", "bg/kitchen", true);
    m.WashingPanel = &root;

    rt::GameObject& container = stage_kit::object(rt, "container", &root, {170, -15, 0});
    stage_kit::image(container, "tools/wash_container", {540, 300});
    stage_kit::collider(container, {600, 270}, {}, false);
    m.Container = &container;
    StrawberryWashing& washer = receiver(container, m);

    rt::GameObject& lane = stage_kit::object(rt, "TrolleyLane", &root, {250, -360, 0});
    rt::GameObject& trolley = stage_kit::object(rt, "Trolley", &lane, {-1400, 0, 0});
    stage_kit::image(trolley, "goods/trolley", {360, 288});
    stage_kit::collider(trolley, {440, 300}, {0, 30});
    m.Trolley = &trolley;
    receiver(trolley, m);
    stage_kit::picture(rt, "TrolleyCrate", &trolley, {0, 20, 0}, "goods/crate_empty", {240, 180});
    for (std::size_t k = 0; k < kPieces; ++k) {
        rt::GameObject& piece = stage_kit::picture(rt, scene.pieceName + std::to_string(k + 1),
                                                   &trolley, {kOnTrolley[k].x, kOnTrolley[k].y, 0},
                                                   art("fruit", scene.fruit), scene.pieceSize);
        stage_kit::canvas(piece, "Default", 0);
        addMover(piece, k, -220, 150, 90);
        m.JumpStrawberries.emplace_back(&piece);
    }

    rt::GameObject& rig = stage_kit::object(rt, "NetRig", &root, {-237, -216, 0});
    rt::GameObject& net = stage_kit::object(rt, "net", &rig, {1400, 596, 0});
    stage_kit::canvas(net, "Default", 2);
    // The net's pivot is the end of its handle; the round net hangs below and to the left.
    rt::GameObject& netArt =
        stage_kit::picture(rt, "NetArt", &net, {-76, -97, 0}, "tools/net", {320, 170});
    netArt.transform().setLocalEulerAngles({0, 0, 52});
    auto& netDrag = net.addComponent<Drag>();
    netDrag.isTranslate = true;
    netDrag.setEnabled(false);
    stage_kit::collider(net, {240, 180}, {-125, -160}, false);
    m.Net = &net;

    m.netInd = &indicator(rt, "NetInd", root, {158, 160, 0});
    m.Net2Ind = &indicator(rt, "Net2Ind", root, {220, -75, 0});
    m.WashDoneBtn = &doneButton(rt, "WashDoneButton", root,
                                stage_kit::bind(washer, &StrawberryWashing::WashDone));
}

// The basket arrives at the bottom left and is dragged onto the cutter; it tips over it from
// the upper right ("BasketRig" puts its local spots there).
void buildCuttingPanel(rt::Runtime& rt, const FruitScene& scene, Washingmanager& m) {
    rt::GameObject& root = panel(rt, "CuttingPanel", "bg/cooking", false);
    m.CuttingPanel = &root;

    rt::GameObject& cutter = stage_kit::object(rt, "Wash Container", &root, {-150, -40, 0});
    stage_kit::collider(cutter, {340, 420});
    StrawberryWashing& cutting = receiver(cutter, m);
    m.washContainer = &cutter;
    // The pieces go in as the cutter's second child, over its body and under the puree.
    stage_kit::picture(rt, "CutterBody", &cutter, {}, "tools/cutter", {312, 360});
    rt::GameObject& puree = stage_kit::picture(rt, "Puree", &cutter, {0, -100, 0},
                                               art("fruit", "puree_" + scene.fruit), {240, 150});
    puree.getComponent<rt::Image>()->color.a = 0;
    m.puree = &puree;
    rt::GameObject& blade =
        stage_kit::picture(rt, "Blade", &cutter, {0, 40, 0}, "tools/blade", {192, 80});
    auto& spin = blade.addComponent<rt::Animator>();
    spin.motion = rt::Motion::Wiggle;
    spin.speed = 4;
    spin.setEnabled(false);
    m.Blade = &blade;

    rt::GameObject& rig = stage_kit::object(rt, "BasketRig", &root, {-361, -58, 0});
    rt::GameObject& basket = stage_kit::object(rt, "basket", &rig, {-1300, -192, 0});
    stage_kit::canvas(basket, "Default", 0);
    stage_kit::image(basket, "tools/basket", {260, 190});
    auto& basketDrag = basket.addComponent<Drag>();
    basketDrag.isTranslate = true;
    basketDrag.setEnabled(false);
    stage_kit::collider(basket, {300, 240}, {}, false);
    m.basket = &basket;
    for (std::size_t k = 0; k < kPieces; ++k) {
        const float x = (static_cast<float>(k) - 3.5f) * 30;
        const float y = 45 + static_cast<float>(k % 2) * 22;
        rt::GameObject& piece = stage_kit::object(
            rt, scene.pieceName + "Cut" + std::to_string(k + 1), &basket, {x, y, 0});
        // A UI hit target in its own canvas, tucked behind the basket's front.
        stage_kit::image(piece, art("fruit", scene.fruit),
                         times(scene.pieceSize, kCuttingPieceScale), true);
        stage_kit::canvas(piece, "Default", -1);
        rt::GameObject& look =
            stage_kit::picture(rt, "CutLook", &piece, {}, art("fruit", scene.fruit + "_cut"),
                               times(scene.cutSize, kCuttingPieceScale));
        look.getComponent<rt::Image>()->color.a = 0;
        addMover(piece, k, -80, 80, 150);
        m.CuttingJumpStrawberries.emplace_back(&piece);
    }

    m.BasketInd = &indicator(rt, "BasketInd", root, {-591, -310, 0});
    m.CuttingDonebtn = &doneButton(rt, "CuttingDoneButton", root,
                                   stage_kit::bind(cutting, &StrawberryWashing::CutDone));
}

// The milk waits at the left and pours from the upper left; the essence waits at the right and
// pours from the upper right ("MilkRig" and "EssenceRig" put their local spots there).
void buildCreamPanel(rt::Runtime& rt, const FruitScene& scene, Washingmanager& m) {
    rt::GameObject& root = panel(rt, "CreamPanel", "bg/parlour", false);
    m.CreamPanel = &root;

    rt::GameObject& jar = stage_kit::object(rt, "Container", &root, {-40, -150, 0});
    stage_kit::image(jar, "tools/container", {360, 414});
    stage_kit::collider(jar, {380, 380});
    StrawberryWashing& creamer = receiver(jar, m);
    rt::GameObject& cream = stage_kit::picture(
        rt, "Cream", &jar, {}, art("tools", "container_" + scene.fruit), {360, 414});
    cream.getComponent<rt::Image>()->color.a = 0;
    m.cream = &cream;

    // The milk rests upright at local z 81 and pours to the right at 0: its picture is turned
    // back by 81 degrees.
    rt::GameObject& milkRig = stage_kit::object(rt, "MilkRig", &root, {144, -110, 0});
    rt::GameObject& milk = stage_kit::object(rt, "Milk", &milkRig, {-1300, -219, 0});
    milk.transform().setLocalEulerAngles({0, 0, 81});
    rt::GameObject& carton =
        stage_kit::picture(rt, "MilkArt", &milk, {20, 0, 0}, "goods/milk_carton", {144, 240});
    carton.transform().setLocalEulerAngles({0, 0, -81});
    m.cap1 = &cap(rt, "MilkCap", carton, {0, 108, 0}, {44, 22}, rt::Color::rgb(0x3d7dd8));
    auto& milkDrag = milk.addComponent<Drag>();
    milkDrag.isTranslate = true;
    milkDrag.setEnabled(false);
    stage_kit::collider(milk, {180, 270}, {3, 20}, false);
    m.milk = &milk;

    rt::GameObject& essenceRig = stage_kit::object(rt, "EssenceRig", &root, {-187, -174, 0});
    rt::GameObject& essence = stage_kit::object(rt, "Essence", &essenceRig, {1300, -6, 0});
    stage_kit::image(essence, art("goods", "essence_" + scene.fruit), {117, 221});
    m.cap2 = &cap(rt, "EssenceCap", essence, {0, 96, 0}, {34, 28}, rt::Color::rgb(0x6b3d8f));
    auto& essenceDrag = essence.addComponent<Drag>();
    essenceDrag.isTranslate = true;
    essenceDrag.setEnabled(false);
    stage_kit::collider(essence, {150, 250}, {}, false);
    m.essence = &essence;

    m.milks = &stage_kit::particles(rt, "MilkPour", &root, {-145, 210, 0},
                                    stage_kit::pour(rt::Color::rgb(0xfffdf5)));
    m.Essence = &stage_kit::particles(rt, "EssencePour", &root, {107, 214, 0},
                                      stage_kit::pour(rt::Color::rgb(0xffb3c7)));
    m.MilkInd = &indicator(rt, "MilkInd", root, {-290, -369, 0});
    m.EssenceInd = &indicator(rt, "EssenceInd", root, {290, -240, 0});
    m.CreamDoneBtn =
        &doneButton(rt, "CreamDoneButton", root, stage_kit::bind(creamer, scene.creamDone));
}

}  // namespace

void buildFruitProcessingScene(rt::Runtime& rt, const FruitScene& scene) {
    const PlayHud hud = addPlayHud(rt);
    auto& record = stage_kit::object(rt, "WashingManager").addComponent<Washingmanager>();
    record.settingBtn = hud.settingBtn;
    record.Moveit = &stage_kit::object(rt, "Moveit");
    buildWashingPanel(rt, scene, record);
    buildCuttingPanel(rt, scene, record);
    buildCreamPanel(rt, scene, record);

    // The wipe: a plain full-screen shape in its colour, filled from the left.
    rt::GameObject& wipe = stage_kit::object(rt, "CutScene");
    stage_kit::canvas(wipe, "Overlay", 0);
    auto& wipeImage = stage_kit::image(wipe, "", {1500, 1000});
    wipeImage.color = rt::Color::rgb(0xff9ec4);
    wipeImage.filled = true;
    wipeImage.fillMethod = rt::FillMethod::Horizontal;
    wipeImage.setFillAmount(0);
    record.CutScene = &wipe;
    record.fireworks =
        &stage_kit::particles(rt, "Fireworks", nullptr, {0, 100, 0}, stage_kit::fireworks());
    record.ribbons =
        &stage_kit::particles(rt, "Ribbons", nullptr, {0, 520, 0}, stage_kit::ribbons());
}

}  // namespace scenes
