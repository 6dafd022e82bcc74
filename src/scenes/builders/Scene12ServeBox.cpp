// Scene 12, serving the box made in scene 11: the same round tub comes in with its lid on and
// the fruit prints the child stamped; the lid comes off, the child puts a scoop of any cream on
// each part and toppings wherever they like, then feeds it all to the friend spoon by spoon.
// A celebration, and the child makes another dessert (the selection) or goes home (the menu).
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Image.h"
#include "engine/World.h"
#include "interaction/CarryToDrop.h"
#include "interaction/FollowsAcross.h"
#include "scenes/Kit.h"
#include "scenes/SceneWorld.h"
#include "scenes/effects/Celebration.h"
#include "scenes/effects/Effects.h"
#include "scenes/families/DessertScene.h"
#include "scenes/friend/Friend.h"
#include "shell/SceneIndex.h"
#include "stages/desserts/BoxRecord.h"
#include "stages/desserts/BoxServing.h"

namespace scenes {
namespace {

// A party: the tub made in scene 11, at the same size, stands on a long party table under
// bunting and balloons; the friend stands on a gift box on the table at the right, its mouth a
// little above the tub's rim, and the spoon waits in a paper cup on the table at the left.
constexpr float kTableTop = -410;  // canvas units: where things on the table stand
constexpr rt::Vec2 kTableSize{1500, 150};
constexpr rt::Vec3 kTubAt{0, kTableTop + 180, 0};  // the tub's bottom on the table
constexpr rt::Vec2 kTubSize{1000, 360};
constexpr rt::Vec3 kLidAt{0, kTubAt.y + 146, 0};
constexpr float kPrintY = kTubAt.y - 30;
constexpr float kBackY = kTubAt.y + 140;
constexpr float kFrontY = kTubAt.y + 105;
constexpr rt::Vec2 kBackMound{280, 150};
constexpr rt::Vec2 kFrontMound{300, 160};
constexpr float kScoopY = kTubAt.y + 190;
constexpr rt::Vec2 kScoopSize{220, 180};
// Where drops land on a part: the scoop, the cream heaped round it and a little above
// (canvas units); a topping sits no higher than the scoop's top.
constexpr float kDropY = kTubAt.y + 200;
constexpr rt::Vec2 kDropHalf{150, 150};
constexpr float kScoopTop = kScoopY + 70;

constexpr float kTrayY = 100;
constexpr float kTrayInX = 0;
constexpr float kTrayOutX = 1700;
constexpr float kTrayTop = 150;  // things on a tray stand with their bottoms here
// A tray stands on two tall legs on the table, either side of the tub and behind it; they meet
// the board's underside, 91 above the tray's middle.
constexpr float kLegTop = 91;
constexpr float kLegX = 470;
constexpr float kLegWidth = 48;
constexpr rt::Vec3 kCornerButton{600, 360, 0};
// The friend's gift box and where it stands on it, clear of the tub and of the trays above.
constexpr rt::Vec2 kGiftSize{220, 130};
constexpr rt::Vec3 kGiftAt{612, kTableTop + kGiftSize.y / 2 - 4, 0};
constexpr rt::Vec3 kFriendAt{612, kTableTop + kGiftSize.y - 12, 0};
constexpr float kFriendScale = 0.72f;
// The spoon stands in its paper cup at the left end of the table.
constexpr rt::Vec2 kCupSize{110, 130};
constexpr rt::Vec3 kCupAt{-630, kTableTop + kCupSize.y / 2, 0};
constexpr rt::Vec3 kSpoonAt{-630, kTableTop + 120, 0};
constexpr rt::Vec2 kSpoonSize{70, 220};
constexpr float kBowlFromMiddle = 85;  // the spoon's bowl above its middle
// A spoonful is held up to the friend from below: the spoonful a little under the middle of its
// mouth, the spoon's top no higher than its upper lip, never up at its eyes; on its way it
// passes beside the face, lower.
constexpr float kSpoonfulUnderMouth = 10;
constexpr rt::Vec3 kApproach{-150, -90, 0};
const int kSpoonLayerOrder = kit::FriendDef{}.canvasOrder + 1;  // above the friend

struct Flavour {
    const char* name;
    float x;
    const char* container;
    const char* print;
    rt::Color color;
};

const std::array<Flavour, 3>& flavours() {
    static const std::array<Flavour, 3> table{{
        {.name = "Mango",
         .x = -300,
         .container = "tools/container_mango",
         .print = "desserts/print_mango",
         .color = dessert::kMango},
        {.name = "Strawberry",
         .x = 0,
         .container = "tools/container_strawberry",
         .print = "desserts/print_strawberry",
         .color = dessert::kStrawberry},
        {.name = "Grape",
         .x = 300,
         .container = "tools/container_grape",
         .print = "desserts/print_grape",
         .color = dessert::kGrape},
    }};
    return table;
}

const char* const kPartNames[] = {"LeftPart", "MiddlePart", "RightPart"};

struct Topping {
    const char* name;
    const char* art;
    rt::Vec2 onTray;   // its size on the tray
    rt::Vec2 dropped;  // its size once on the dessert
};

const std::array<Topping, 6>& toppings() {
    static const std::array<Topping, 6> table{{
        {.name = "CherryTopping",
         .art = "desserts/cherry",
         .onTray = {90, 110},
         .dropped = {63, 77}},
        {.name = "HeartTopping",
         .art = "desserts/candy_heart",
         .onTray = {84, 77},
         .dropped = {49, 45}},
        {.name = "StarTopping",
         .art = "desserts/candy_star",
         .onTray = {84, 84},
         .dropped = {49, 49}},
        {.name = "ChipTopping",
         .art = "desserts/choco_chip",
         .onTray = {72, 72},
         .dropped = {36, 36}},
        {.name = "SprinklesTopping",
         .art = "desserts/sprinkles",
         .onTray = {110, 110},
         .dropped = {66, 66}},
        {.name = "WaferTopping",
         .art = "desserts/wafer",
         .onTray = {48, 136},
         .dropped = {36, 102}},
    }};
    return table;
}

rt::Vec3 world(rt::Vec3 canvas) {
    return canvas * kit::kCanvasScale;
}

// A thing on a tray the child carries onto the dessert.
rt::GameObject& carried(rt::Runtime& rt, rt::GameObject& tray, const std::string& name, float x,
                        const std::string& art, rt::Vec2 size) {
    rt::GameObject& o = kit::prop(rt, &tray,
                                  {.name = name,
                                   .at = {x, kTrayTop + size.y / 2, 0},
                                   .art = art,
                                   .size = size,
                                   .collider = size});
    o.addComponent<CarryToDrop>();
    return o;
}

// A tray's legs, drawn behind the tub (so a thing carried from the tray passes over the tub),
// travelling with their tray when it slides in and out.
rt::GameObject& trayStand(rt::Runtime& rt, rt::GameObject& panel, const std::string& tray) {
    rt::GameObject& stand =
        kit::prop(rt, &panel, {.name = tray + "Stand", .at = {kTrayOutX, kTrayY, 0}, .art = ""});
    const float height = kTrayY + kLegTop - kTableTop;
    for (const float x : {-kLegX, kLegX})
        kit::prop(rt, &stand,
                  {.name = tray + (x < 0 ? "LeftLeg" : "RightLeg"),
                   .at = {x, kLegTop - height / 2, 0},
                   .art = "decor/tray_leg",
                   .size = {kLegWidth, height}});
    return stand;
}

rt::GameObject& tray(rt::Runtime& rt, rt::GameObject& panel, const std::string& name) {
    rt::GameObject& t =
        kit::prop(rt, &panel, {.name = name, .at = {kTrayOutX, kTrayY, 0}, .art = ""});
    kit::prop(rt, &t,
              {.name = name + "Board",
               .at = {0, kTrayTop - 30, 0},
               .art = "desserts/tray",
               .size = {1000, 90}});
    return t;
}

rt::GameObject& mound(rt::Runtime& rt, rt::GameObject& panel, const std::string& name, rt::Vec3 at,
                      rt::Vec2 size, rt::Color color) {
    rt::GameObject& o = kit::prop(
        rt, &panel,
        {.name = name, .at = at, .art = "desserts/tub_cream", .size = size, .tint = color});
    auto* image = o.getComponent<rt::Image>();
    image->filled = true;
    image->fillMethod = rt::FillMethod::Vertical;
    return o;
}

// The tub as the child left it in scene 11: its creams, its prints and its lid.
void buildTub(rt::Runtime& rt, rt::GameObject& panel, BoxServing& serving) {
    const BoxRecord& made = BoxRecord::made();
    kit::prop(rt, &panel,
              {.name = "OpenTub", .at = kTubAt, .art = "desserts/tub_back", .size = kTubSize});
    serving.parts.resize(flavours().size());
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        if (made.recorded && !made.poured[i]) continue;
        const std::string n = f.name;
        serving.parts[i].cream = {
            &mound(rt, panel, n + "Cream1", {f.x, kBackY, 0}, kBackMound, f.color),
            &mound(rt, panel, n + "Cream2", {f.x, kFrontY, 0}, kFrontMound, f.color),
        };
    }
    kit::prop(rt, &panel,
              {.name = "TubFront", .at = kTubAt, .art = "desserts/tub_front", .size = kTubSize});
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        if (made.recorded && !made.stamped[i]) continue;
        kit::prop(rt, &panel,
                  {.name = std::string(f.name) + "Print",
                   .at = {f.x, kPrintY, 0},
                   .art = f.print,
                   .size = {120, 120}});
    }
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        BoxServing::Part& part = serving.parts[i];
        part.scoop = &kit::prop(rt, &panel,
                                {.name = std::string(kPartNames[i]) + "Scoop",
                                 .at = {f.x, kScoopY, 0},
                                 .art = "desserts/scoop_top",
                                 .size = kScoopSize,
                                 .shown = false});
        part.centre = world({f.x, kDropY, 0});
        part.half = {kDropHalf.x * kit::kCanvasScale, kDropHalf.y * kit::kCanvasScale};
        part.top = kScoopTop * kit::kCanvasScale;
        // The part's own name marks where it is, for the autoplay and the tests.
        kit::prop(rt, &panel, {.name = kPartNames[i], .at = {f.x, kDropY, 0}, .art = ""});
    }
    rt::GameObject& lid =
        dessert::tool(rt, panel, "TubLid", kLidAt, "desserts/tub_lid", {1000, 180});
    serving.lid = &lid;
    serving.lidButton = lid.getComponent<rt::Button>();
}

void buildTrays(rt::Runtime& rt, rt::GameObject& panel, BoxServing& serving) {
    rt::Handle<BoxServing> self(&serving);
    rt::GameObject& creams = tray(rt, panel, "CreamTray");
    for (const Flavour& f : flavours()) {
        rt::GameObject& jar = carried(rt, creams, std::string(f.name) + "CreamJar", f.x * 0.85f,
                                      f.container, {150, 172});
        jar.getComponent<CarryToDrop>()->onDrop = [self, color = f.color](rt::Vec3 at) {
            if (BoxServing* s = self.get()) s->DropCream(color, at);
        };
    }
    rt::GameObject& tops = tray(rt, panel, "ToppingTray");
    const float spacing = 150;
    for (std::size_t i = 0; i < toppings().size(); ++i) {
        const Topping& t = toppings()[i];
        const float x =
            spacing * (static_cast<float>(i) - static_cast<float>(toppings().size() - 1) / 2);
        rt::GameObject& o = carried(rt, tops, t.name, x, t.art, t.onTray);
        o.getComponent<CarryToDrop>()->onDrop = [self, art = std::string(t.art),
                                                 size = t.dropped](rt::Vec3 at) {
            if (BoxServing* s = self.get()) s->DropTopping(art, size, at);
        };
    }
    serving.creamTray = &creams;
    serving.toppingTray = &tops;
    serving.trayInX = kTrayInX;
    serving.trayOutX = kTrayOutX;
    serving.creamHintFrom = {0, kTrayY + kTrayTop + 86, 0};
    serving.toppingHintFrom = {-75, kTrayY + kTrayTop + 50, 0};
}

// The spoon and its cup on a layer of their own above the friend: the spoonful goes into the
// friend's mouth in front of its face.
void buildSpoon(rt::Runtime& rt, BoxServing& serving) {
    rt::GameObject& panel =
        kit::panel(rt, nullptr, {.name = "SpoonLayer", .art = "", .order = kSpoonLayerOrder});
    rt::GameObject& spoon =
        dessert::tool(rt, panel, "Spoon", kSpoonAt, "kitchen/spoon", kSpoonSize);
    serving.spoon = &spoon;
    serving.spoonButton = spoon.getComponent<rt::Button>();
    serving.spoonful = &kit::prop(rt, &spoon,
                                  {.name = "Spoonful",
                                   .at = {0, kBowlFromMiddle, 0},
                                   .art = "desserts/scoop_top",
                                   .size = {70, 58},
                                   .shown = false});
    serving.spoonBowl = world({0, kBowlFromMiddle, 0});
    // Fed to the scene's friend; with no friend the spoonful is eaten over the spoon's cup.
    serving.mouth = [&rt] {
        return kit::findFriend(rt)
                   ? kit::friendRestingMouth(rt) - world({0, kSpoonfulUnderMouth, 0})
                   : world(kSpoonAt) + world({0, kBowlFromMiddle, 0});
    };
    serving.approach = world(kApproach);
    serving.mouthOpens = [&rt] { kit::friendCue(rt, kit::FriendCue::OpenMouth); };
    serving.chews = [&rt] { kit::friendCue(rt, kit::FriendCue::Chew); };
    serving.happy = [&rt] { kit::friendCue(rt, kit::FriendCue::Happy); };
    serving.celebrate = [&rt](std::function<void()> then) {
        kit::celebrate(rt, "Box", std::move(then));
    };
    // The spoon stands in its paper cup on the table, the cup in front of its handle.
    kit::prop(rt, &panel,
              {.name = "SpoonCup", .at = kCupAt, .art = "decor/party_cup", .size = kCupSize});
}

}  // namespace

void buildServeBoxScene(rt::Runtime& rt) {
    const dessert::Frame frame = dessert::addFrame(rt, std::nullopt);
    rt::GameObject& hud = *frame.hud.hud;
    auto& serving = worldOf(rt).createObject("ServeBox").addComponent<BoxServing>();

    rt::GameObject& panel = kit::panel(rt, nullptr, {.name = "ServePanel", .art = "bg/party"});
    kit::prop(rt, &panel,
              {.name = "PartyTable",
               .at = {0, kTableTop - kTableSize.y / 2 + 26, 0},
               .art = "decor/party_table",
               .size = kTableSize});
    rt::GameObject& creamStand = trayStand(rt, panel, "CreamTray");
    rt::GameObject& toppingStand = trayStand(rt, panel, "ToppingTray");
    kit::prop(rt, &panel,
              {.name = "GiftStep", .at = kGiftAt, .art = "decor/gift_step", .size = kGiftSize});
    kit::friendChar(rt, {.at = kFriendAt, .scale = kFriendScale, .facingLeft = true});
    buildTub(rt, panel, serving);
    buildTrays(rt, panel, serving);
    creamStand.addComponent<FollowsAcross>().leader = serving.creamTray;
    toppingStand.addComponent<FollowsAcross>().leader = serving.toppingTray;
    buildSpoon(rt, serving);
    serving.bittenArt = "desserts/scoop_top_bitten";
    serving.hint = &kit::hint(rt, &hud, {.name = "ServeHint"});
    serving.crumbs =
        &kit::effect(rt, nullptr, "BoxCrumbs", {0, -120, 0}, dessert::crumbs(dessert::kStrawberry));

    rt::GameObject& done = kit::button(rt, &hud,
                                       {.name = "ToppingsDoneButton",
                                        .at = kCornerButton,
                                        .art = "ui/next",
                                        .size = {170, 170},
                                        .onClick = kit::bind(serving, &BoxServing::ToppingsDone),
                                        .shown = false});
    serving.doneButton = done.getComponent<rt::Button>();
    serving.lidButton->onClick(kit::bind(serving, &BoxServing::OpenLid));
    serving.spoonButton->onClick(kit::bind(serving, &BoxServing::Feed));

    // The end: a trophy and the two ways on.
    rt::GameObject& finish =
        kit::prop(rt, &hud, {.name = "FinishPanel", .at = {}, .art = "", .shown = false});
    kit::prop(rt, &finish,
              {.name = "Trophy", .at = {0, 230, 0}, .art = "icons/trophy", .size = {200, 220}});
    kit::effect(rt, &finish, "TrophyStars", {0, 230, 0}, effects::stars(dessert::kMango));
    rt::GameObject& again =
        dessert::finishButton(rt, finish, "AnotherDessertButton", {-150, 20, 0}, "ui/replay",
                              kit::bind(serving, [](BoxServing& s) { s.Leave(scene::Selection); }));
    rt::GameObject& home = dessert::finishButton(
        rt, finish, "GoHomeButton", {150, 20, 0}, "ui/home",
        kit::bind(serving, [](BoxServing& s) { s.Leave(scene::MainMenu); }), false);
    serving.Finish = &finish;
    serving.leaveButtons = {again.getComponent<rt::Button>(), home.getComponent<rt::Button>()};
}

}  // namespace scenes
