// Scene 13, the memory match: fourteen face-down cards (seven pairs of fruit and desserts)
// dealt onto a 5-4-5 grid in a new order on every visit, the time bar across the top, and three
// panels without words: the intro (two equal cards and a tapping hand), the failure panel (an
// empty clock, a play-again button and the arrow on, both as big) and the win panel (a trophy
// and the arrow). A found pair sparkles.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "interaction/BurstOnShow.h"
#include "interaction/RandomizePosition.h"
#include "minigames/CardWiggle.h"
#include "minigames/Check.h"
#include "minigames/PinnedLeftEdge.h"
#include "minigames/SparkleOnMatch.h"
#include "scenes/Kit.h"
#include "scenes/PersistentObjects.h"
#include "scenes/SceneWorld.h"
#include "scenes/effects/StickerOnShow.h"
#include "scenes/friend/SceneFriend.h"
#include "shell/RouteButton.h"
#include "shell/SceneIndex.h"

namespace scenes {
namespace {

struct Face {
    const char* art;
    rt::Vec2 size;  // the picture's own size
};
// Seven pictures of different colours and shapes.
constexpr std::array<Face, Check::kPairsToWin> kFaces{{
    {.art = "fruit/strawberry", .size = {120, 120}},
    {.art = "fruit/grape", .size = {120, 150}},
    {.art = "fruit/mango", .size = {140, 120}},
    {.art = "fruit/banana", .size = {140, 120}},
    {.art = "fruit/apple", .size = {120, 130}},
    {.art = "desserts/dessert_cone", .size = {180, 280}},
    {.art = "desserts/ice_lolly", .size = {100, 150}},
}};

constexpr rt::Vec2 kCard{200, 250};        // canvas units: well above a fingertip
constexpr rt::Vec2 kPictureBox{150, 170};  // the face picture fits inside
constexpr float kColumnPitch = 215;
// The grid and its board stand right of the middle: the friend has the floor at the left to
// itself, clear of the board (kFriendAt).
constexpr float kGridX = 150;
const scenes::kit::FriendDef kFriendAt{.at = {-590, -440, 0}, .scale = 0.9f};
constexpr std::array<float, 3> kRowY{255, -20, -295};
constexpr std::array<int, 3> kRowCards{5, 4, 5};
// The board under the grid, below every card's pictures.
constexpr rt::Vec3 kBoardAt{kGridX, -25, 0};
constexpr rt::Vec2 kBoardSize{1120, 860};
constexpr int kBoardOrder = -5;

// The time bar in world units: its full width is the time at the start.
constexpr rt::Vec3 kBarAt{0.35f + kGridX * 0.01f, 4.42f, 0};
constexpr rt::Vec2 kBarFill{Check::kBarStart, 0.33f};
constexpr rt::Vec2 kBarTrack{5.64f, 0.55f};

// The slots of the grid, row by row, in canvas units.
std::vector<rt::Vec3> slots() {
    std::vector<rt::Vec3> out;
    for (std::size_t row = 0; row < kRowY.size(); ++row) {
        const int n = kRowCards[row];
        const float left = -kColumnPitch * static_cast<float>(n - 1) / 2;
        for (int i = 0; i < n; ++i)
            out.push_back({kGridX + left + kColumnPitch * static_cast<float>(i), kRowY[row], 0});
    }
    return out;
}

rt::SpriteRenderer& sprite(rt::GameObject& on, const std::string& art, rt::Vec2 size, int order) {
    auto& r = on.addComponent<rt::SpriteRenderer>();
    r.sprite = {art};
    r.size = size;
    r.sortingOrder = order;
    return r;
}

rt::Vec2 fitted(rt::Vec2 size, rt::Vec2 box) {
    const float k = std::min(box.x / size.x, box.y / size.y);
    return {size.x * k, size.y * k};
}

// Gold twinkles around a card when its pair is found.
rt::EmitterSettings pairSparkle() {
    rt::EmitterSettings e;
    e.shape = rt::ParticleShape::Star;
    e.count = 22;
    e.lifetime = 1.0f;
    e.speed = 300;
    e.gravity = 0;
    e.size = 30;
    e.duration = 0.9f;
    e.colors = {rt::Color::rgb(0xffd23f), rt::Color::rgb(0xfff3b0), rt::Color::white()};
    return e;
}

// A card: its back in front (order 2), the white face below it (0) with the picture (1), and
// the sparkle its pair sets off.
rt::GameObject& card(rt::Runtime& rt, rt::GameObject& board, const std::string& name, rt::Vec3 at,
                     const Face& face) {
    rt::GameObject& c = kit::prop(rt, &board, {.name = name, .at = at, .collider = kCard});
    sprite(c, "toys/card_back", kCard, Check::kFaceDown);
    rt::GameObject& front = kit::prop(rt, &c, {.name = name + "Face"});
    sprite(front, "toys/card_front", kCard, 0);
    rt::GameObject& picture = kit::prop(rt, &front, {.name = name + "Picture"});
    sprite(picture, face.art, fitted(face.size, kPictureBox), 1);
    // Not the card's first child: the face must stay where the pair check looks for it.
    rt::ParticleSystem& sparkle = kit::effect(rt, &c, name + "Sparkle", {}, pairSparkle());
    sparkle.gameObject().addComponent<SparkleOnMatch>().card = &c;
    return c;
}

// "empty": the track, with the bar as its first child and a clock at its left end.
void timeBar(rt::Runtime& rt) {
    rt::GameObject& empty = worldOf(rt).createObject("empty");
    empty.transform().setPosition(kBarAt);
    sprite(empty, "ui/bar_back", kBarTrack, 0);
    rt::GameObject& bar = worldOf(rt).createObject("TimeBar", &empty);
    sprite(bar, "ui/bar_fill_time", kBarFill, 1);
    bar.addComponent<PinnedLeftEdge>();
    rt::GameObject& clock = worldOf(rt).createObject("TimeClock", &empty);
    clock.transform().setLocalPosition({-kBarTrack.x / 2 - 0.2f, 0, 0});
    sprite(clock, "icons/clock", {0.8f, 0.8f}, 2);
}

rt::GameObject& dimmedPanel(rt::Runtime& rt, const std::string& name, int order) {
    rt::GameObject& p = kit::panel(rt, nullptr, {.name = name, .layer = "UI", .order = order});
    kit::dimmer(p);
    kit::prop(rt, &p, {.name = name + "Board", .art = "ui/panel", .size = {800, 560}});
    return p;
}

// Two open cards with the same picture, a heart between them and a hand tapping one.
rt::GameObject& introPanel(rt::Runtime& rt) {
    rt::GameObject& p = dimmedPanel(rt, "PopUp", 30);
    for (float x : {-200.f, 200.f}) {
        const std::string side = x < 0 ? "Left" : "Right";
        kit::prop(rt, &p,
                  {.name = "PopUpCard" + side,
                   .at = {x, 10, 0},
                   .art = "toys/card_front",
                   .size = kCard});
        kit::prop(rt, &p,
                  {.name = "PopUpPicture" + side,
                   .at = {x, 10, 0},
                   .art = kFaces[0].art,
                   .size = fitted(kFaces[0].size, kPictureBox)});
    }
    kit::prop(rt, &p,
              {.name = "PopUpHeart", .at = {0, 10, 0}, .art = "icons/heart", .size = {110, 101}});
    kit::hint(rt, &p,
              {.name = "PopUpHint", .from = {230, -40, 0}, .to = {230, -40, 0}, .shown = true});
    return p;
}

constexpr rt::Vec2 kEndButton{190, 190};

// A panel of pictures with one big pulsing arrow under them, and a hand tapping the arrow.
// With `replay`, a play-again button as big as the arrow stands beside it.
rt::GameObject& endPanel(rt::Runtime& rt, const std::string& name,
                         const std::vector<kit::PropDef>& pictures, std::function<void()> onArrow,
                         bool replay = false) {
    rt::GameObject& p = dimmedPanel(rt, name, 40);
    for (const kit::PropDef& picture : pictures) kit::prop(rt, &p, picture);
    const float arrowX = replay ? 130.f : 0.f;
    rt::GameObject& arrow = kit::button(rt, &p,
                                        {.name = name + "Arrow",
                                         .at = {arrowX, -160, 0},
                                         .art = "ui/next",
                                         .size = kEndButton,
                                         .onClick = std::move(onArrow)});
    arrow.addComponent<rt::Animator>().motion = rt::Motion::Pulse;
    if (replay) {
        rt::GameObject& again = kit::button(rt, &p,
                                            {.name = name + "Replay",
                                             .at = {-130, -160, 0},
                                             .art = "ui/replay",
                                             .size = kEndButton});
        auto& route = again.addComponent<RouteButton>();
        route.buildIndex = scene::MemoryMatch;
        route.clickSound = false;  // the memory match plays no sounds
        again.getComponent<rt::Button>()->onClick(kit::bind(route, &RouteButton::Go));
    }
    kit::hint(rt, &p,
              {.name = name + "Hint",
               .from = {arrowX + 40, -200, 0},
               .to = {arrowX + 40, -200, 0},
               .shown = true});
    p.setActive(false);
    return p;
}

// Stars bursting out of the trophy.
rt::EmitterSettings starBurst() {
    rt::EmitterSettings e;
    e.shape = rt::ParticleShape::Star;
    e.count = 60;
    e.lifetime = 1.3f;
    e.speed = 620;
    e.gravity = -500;
    e.size = 26;
    e.duration = 1.6f;
    return e;
}

// The cards on their board, dealt onto the slots at random on every visit.
std::vector<rt::Handle<rt::GameObject>> addCards(rt::Runtime& rt, rt::GameObject& board) {
    // The cards lie on a board, which stands on the floor.
    sprite(kit::prop(rt, &board, {.name = "CardBoard", .at = kBoardAt}), "toys/card_board",
           kBoardSize, kBoardOrder);
    const std::vector<rt::Vec3> grid = slots();
    std::vector<rt::Handle<rt::GameObject>> cards;
    for (std::size_t i = 0; i < grid.size(); ++i)
        cards.emplace_back(&card(rt, board, "Card" + std::to_string(i + 1), grid[i],
                                 kFaces[i / 2 % kFaces.size()]));
    // A new order on every visit: the cards are dealt onto the slots at random.
    auto& deal = board.addComponent<RandomizePosition>();
    deal.toys = cards;
    for (const rt::Vec3& slot : grid) {
        const rt::Vec3 world = slot * kit::kCanvasScale;
        deal.positionX.push_back(world.x);
        deal.positionY.push_back(world.y);
    }
    return cards;
}

// Time is up: the clock over an empty bar; the child plays again or goes on.
rt::GameObject& addFailPanel(rt::Runtime& rt, Check& any) {
    return endPanel(
        rt, "Fail",
        {{.name = "FailClock", .at = {0, 115, 0}, .art = "icons/clock", .size = {200, 200}},
         {.name = "FailEmptyBar", .at = {0, -22, 0}, .art = "ui/bar_back", .size = {400, 39}}},
        kit::bind(any, &Check::play12), true);
}

// All pairs found: a trophy between two stars, a burst of stars and the sticker.
rt::GameObject& addWinPanel(rt::Runtime& rt, Check& any) {
    rt::GameObject& win = endPanel(
        rt, "Win",
        {{.name = "WinTrophy", .at = {0, 90, 0}, .art = "icons/trophy", .size = {220, 242}},
         {.name = "WinStarLeft",
          .at = {-230, 110, 0},
          .art = "icons/star",
          .size = {130, 130},
          .turn = 12},
         {.name = "WinStarRight",
          .at = {230, 110, 0},
          .art = "icons/star",
          .size = {130, 130},
          .turn = -12}},
        kit::bind(any, &Check::Finish));
    kit::effect(rt, &win, "WinStars", {0, 110, 0}, starBurst())
        .gameObject()
        .addComponent<BurstOnShow>();
    kit::stickerOnShow(win, "Memory");
    return win;
}

}  // namespace

void buildMemoryMatch(rt::Runtime& rt) {
    addPersistentObjects(rt);
    kit::mainCamera(rt);
    kit::addSceneFriend(rt, kFriendAt);
    kit::background(rt, "bg/playroom");

    rt::GameObject& board = kit::prop(rt, nullptr, {.name = "Board"});
    const std::vector<rt::Handle<rt::GameObject>> cards = addCards(rt, board);
    rt::GameObject& popUp = introPanel(rt);
    std::vector<Check*> checks;
    for (const auto& c : cards) {
        auto& check = c->addComponent<Check>();
        check.cardObjects = cards;
        check.popUp = &popUp;
        checks.push_back(&check);
    }
    timeBar(rt);  // after the cards, so the bar's end follows their step in the same frame
    Check& any = *checks.front();
    rt::GameObject& fail = addFailPanel(rt, any);
    rt::GameObject& win = addWinPanel(rt, any);
    for (Check* check : checks) {
        check->fail = &fail;
        check->nextButton = &win;
    }
    // For a child who waits, a card that could be turned wiggles (the scene's idle nudge).
    auto& wiggle = board.addComponent<CardWiggle>();
    wiggle.cards = cards;
    wiggle.covers = {&popUp, &fail, &win};
}

}  // namespace scenes
