#include "scenes/FruitProcessingScene.h"

#include <array>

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
constexpr rt::Vec2 kDoneButtonSize{260, 130};

// Where each washing piece sits on the trolley: just under the spot it hops to in the net.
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

rt::GameObject& indicator(rt::Runtime& rt, const char* name, rt::GameObject& parent, rt::Vec3 at) {
    rt::GameObject& hand = stage_kit::picture(rt, name, &parent, at, "ui/hand", {120, 120});
    auto& bob = hand.addComponent<rt::Animator>();
    bob.motion = rt::Motion::Bob;
    bob.speed = 1.2f;
    hand.setActive(false);
    return hand;
}

rt::GameObject& doneButton(rt::Runtime& rt, const char* name, rt::GameObject& parent,
                           std::function<void()> onClick) {
    rt::GameObject& b = stage_kit::button(rt, name, &parent, kDoneButtonAt, "ui/button_done",
                                          "Done!", kDoneButtonSize, std::move(onClick));
    b.setActive(false);
    return b;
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

void buildWashingPanel(rt::Runtime& rt, const FruitScene& scene, Washingmanager& m) {
    rt::GameObject& root = panel(rt, "WashingPanel", "kitchen/washing_room", true);
    m.WashingPanel = &root;

    rt::GameObject& container = stage_kit::object(rt, "container", &root, {170, -35, 0});
    stage_kit::image(container, "wash/tub", {580, 260});
    stage_kit::collider(container, {600, 270}, {}, false);
    m.Container = &container;
    StrawberryWashing& washer = receiver(container, m);

    rt::GameObject& lane = stage_kit::object(rt, "TrolleyLane", &root, {250, -400, 0});
    rt::GameObject& trolley = stage_kit::object(rt, "Trolley", &lane, {-1400, 0, 0});
    stage_kit::image(trolley, "wash/trolley", {380, 200});
    stage_kit::collider(trolley, {440, 300}, {0, 30});
    m.Trolley = &trolley;
    receiver(trolley, m);
    for (std::size_t k = 0; k < kPieces; ++k) {
        rt::GameObject& piece = stage_kit::picture(rt, scene.pieceName + std::to_string(k + 1),
                                                   &trolley, {kOnTrolley[k].x, kOnTrolley[k].y, 0},
                                                   "fruit/" + scene.fruit, {80, 80});
        stage_kit::canvas(piece, "Default", 0);
        addMover(piece, k, -220, 150, 90);
        m.JumpStrawberries.emplace_back(&piece);
    }

    rt::GameObject& rig = stage_kit::object(rt, "NetRig", &root, {-237, -216, 0});
    rt::GameObject& net = stage_kit::object(rt, "net", &rig, {1400, 596, 0});
    stage_kit::canvas(net, "Default", 2);
    stage_kit::picture(rt, "NetArt", &net, {-80, -100, 0}, "wash/net", {330, 300});
    auto& netDrag = net.addComponent<Drag>();
    netDrag.isTranslate = true;
    netDrag.setEnabled(false);
    stage_kit::collider(net, {240, 180}, {-125, -160}, false);
    m.Net = &net;

    m.netInd = &indicator(rt, "NetInd", root, {350, 300, 0});
    m.Net2Ind = &indicator(rt, "Net2Ind", root, {400, 160, 0});
    m.WashDoneBtn = &doneButton(rt, "WashDoneButton", root,
                                stage_kit::bind(washer, &StrawberryWashing::WashDone));
}

void buildCuttingPanel(rt::Runtime& rt, const FruitScene& scene, Washingmanager& m) {
    rt::GameObject& root = panel(rt, "CuttingPanel", "kitchen/cutting_room", false);
    m.CuttingPanel = &root;

    stage_kit::picture(rt, "CutterMachine", &root, {-150, -330, 0}, "cutter/machine", {380, 200});
    rt::GameObject& jar = stage_kit::object(rt, "Wash Container", &root, {-150, -40, 0});
    stage_kit::collider(jar, {320, 440});
    StrawberryWashing& cutter = receiver(jar, m);
    m.washContainer = &jar;
    // The pieces go in as the jar's second child: behind the puree, the blade and the glass.
    stage_kit::picture(rt, "JarBack", &jar, {}, "cutter/jar_back", {280, 380});
    rt::GameObject& puree = stage_kit::picture(rt, "Puree", &jar, {0, -90, 0},
                                               "cutter/" + scene.fruit + "_puree", {240, 160});
    puree.getComponent<rt::Image>()->color.a = 0;
    m.puree = &puree;
    rt::GameObject& blade =
        stage_kit::picture(rt, "Blade", &jar, {0, -150, 0}, "cutter/blade", {160, 50});
    auto& spin = blade.addComponent<rt::Animator>();
    spin.motion = rt::Motion::Spin;
    spin.speed = 3;
    spin.setEnabled(false);
    m.Blade = &blade;
    stage_kit::picture(rt, "JarFront", &jar, {}, "cutter/jar_front", {280, 380});

    rt::GameObject& rig = stage_kit::object(rt, "BasketRig", &root, {-361, -58, 0});
    rt::GameObject& basket = stage_kit::object(rt, "basket", &rig, {-1300, -192, 0});
    stage_kit::canvas(basket, "Default", 0);
    stage_kit::image(basket, "cutter/basket", {260, 200});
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
        stage_kit::image(piece, "fruit/" + scene.fruit, {70, 70}, true);
        stage_kit::canvas(piece, "Default", -1);
        rt::GameObject& look = stage_kit::picture(rt, "CutLook", &piece, {},
                                                  "fruit/" + scene.fruit + "_cut", {70, 70});
        look.getComponent<rt::Image>()->color.a = 0;
        addMover(piece, k, -80, 80, 150);
        m.CuttingJumpStrawberries.emplace_back(&piece);
    }

    m.BasketInd = &indicator(rt, "BasketInd", root, {-641, -90, 0});
    m.CuttingDonebtn = &doneButton(rt, "CuttingDoneButton", root,
                                   stage_kit::bind(cutter, &StrawberryWashing::CutDone));
}

void buildCreamPanel(rt::Runtime& rt, const FruitScene& scene, Washingmanager& m) {
    rt::GameObject& root = panel(rt, "CreamPanel", "kitchen/cream_room", false);
    m.CreamPanel = &root;

    rt::GameObject& bowl = stage_kit::object(rt, "Container", &root, {-60, -150, 0});
    stage_kit::image(bowl, "cream/bowl", {520, 300});
    stage_kit::collider(bowl, {540, 320});
    StrawberryWashing& creamer = receiver(bowl, m);
    rt::GameObject& cream = stage_kit::picture(rt, "Cream", &bowl, {0, 40, 0},
                                               "cream/" + scene.fruit + "_cream", {440, 180});
    cream.getComponent<rt::Image>()->color.a = 0;
    m.cream = &cream;

    // The milk rests upright at local z 81 and pours to the right at 0: its picture is turned
    // back by 81 degrees and set off to one side of the pivot.
    rt::GameObject& milkRig = stage_kit::object(rt, "MilkRig", &root, {-41, -129, 0});
    rt::GameObject& milk = stage_kit::object(rt, "Milk", &milkRig, {-1300, -219, 0});
    milk.transform().setLocalEulerAngles({0, 0, 81});
    rt::GameObject& carton =
        stage_kit::picture(rt, "MilkArt", &milk, {150, 0, 0}, "cream/milk_carton", {140, 240});
    carton.transform().setLocalEulerAngles({0, 0, -81});
    m.cap1 = &stage_kit::picture(rt, "MilkCap", &carton, {0, 130, 0}, "cream/milk_cap", {70, 40});
    auto& milkDrag = milk.addComponent<Drag>();
    milkDrag.isTranslate = true;
    milkDrag.setEnabled(false);
    stage_kit::collider(milk, {180, 280}, {23, 148}, false);
    m.milk = &milk;

    rt::GameObject& essenceRig = stage_kit::object(rt, "EssenceRig", &root, {-127, -194, 0});
    rt::GameObject& essence = stage_kit::object(rt, "Essence", &essenceRig, {1300, -6, 0});
    stage_kit::image(essence, "cream/essence_bottle", {110, 220});
    m.cap2 =
        &stage_kit::picture(rt, "EssenceCap", &essence, {0, 120, 0}, "cream/essence_cap", {60, 40});
    auto& essenceDrag = essence.addComponent<Drag>();
    essenceDrag.isTranslate = true;
    essenceDrag.setEnabled(false);
    stage_kit::collider(essence, {140, 250}, {}, false);
    m.essence = &essence;

    m.milks = &stage_kit::particles(rt, "MilkPour", &root, {-200, 190, 0},
                                    stage_kit::pour(rt::Color::rgb(0xfffdf5)));
    m.Essence = &stage_kit::particles(rt, "EssencePour", &root, {167, 190, 0},
                                      stage_kit::pour(rt::Color::rgb(0xffb3c7)));
    m.MilkInd = &indicator(rt, "MilkInd", root, {-505, 0, 0});
    m.EssenceInd = &indicator(rt, "EssenceInd", root, {300, 0, 0});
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

    rt::GameObject& wipe = stage_kit::object(rt, "CutScene");
    stage_kit::canvas(wipe, "Overlay", 0);
    auto& wipeImage = stage_kit::image(wipe, "ui/wipe", {1500, 1000});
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
