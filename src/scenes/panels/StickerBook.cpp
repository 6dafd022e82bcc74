/*
 * Builds the menu's sticker page and brings it up to date from the stored preferences each time it
 * opens. addStickerBook creates the hidden page once and fills `places` and `stars` in the order
 * of stickers::all(). Open calls Refresh, which sets each place to its earned or outline art and
 * then lets draw put the recorded dessert over it. Open and Close also keep
 * MainMenu::isActivePanel in step with the page, so code that shows or hides the page by another
 * way has to look after that flag too.
 */
#include "scenes/panels/StickerBook.h"

#include <array>

#include "audio/AudioManager.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "runtime/Runtime.h"
#include "scenes/Kit.h"
#include "scenes/effects/Celebration.h"
#include "scenes/effects/Stickers.h"
#include "services/Preferences.h"
#include "shell/MainMenu.h"

namespace {

namespace st = scenes::stickers;

constexpr float kPlace = 200;  // a place's size, canvas units
constexpr int kColumns = 5;
// Five columns 225 apart have their centres from -450 to 450, which leaves 25 units between places
// 200 wide.
constexpr float kColumnGap = 225;
constexpr std::array<float, 2> kRowY{175, -65};
constexpr float kStarsY = -245;
constexpr float kStar = 62;
constexpr float kStarGap = 74;

// Plays the press sound, or stays silent when there is no audio manager.
void clicked() {
    if (AudioManager* r = AudioManager::instance.get()) r->Play("Clicked");
}

// How a dessert is drawn on a blank sticker (place units, the place 200 across): what holds it,
// where its scoops sit, bottom to top, and where its toppings go.
struct Drawing {
    // Has to match Place::sticker exactly, as drawingOf looks the drawing up by this text.
    const char* sticker;
    const char* holder;
    rt::Vec3 holderAt;
    rt::Vec2 holderSize;
    bool holderInFront;  // a tub's front hides the bottom of what it holds
    // Indexed like the recorded creams. The last entry is the top scoop, and the toppings are
    // placed from it.
    std::array<rt::Vec3, st::kScoops> scoopAt;
    rt::Vec2 scoopSize;
};
constexpr Drawing kDrawings[] = {
    {.sticker = "Cone",
     .holder = "desserts/cone",
     .holderAt = {0, -52, 0},
     .holderSize = {60, 94},
     .holderInFront = false,
     .scoopAt = {{{0, -2, 0}, {0, 24, 0}, {0, 50, 0}}},
     .scoopSize = {68, 60}},
    {.sticker = "Cup",
     .holder = "desserts/cup",
     .holderAt = {0, -48, 0},
     .holderSize = {110, 99},
     .holderInFront = true,
     .scoopAt = {{{-28, 10, 0}, {28, 10, 0}, {0, 42, 0}}},
     .scoopSize = {70, 61}},
    {.sticker = "Box",
     .holder = "desserts/tub_front",
     .holderAt = {0, -40, 0},
     .holderSize = {170, 61},
     .holderInFront = true,
     .scoopAt = {{{-48, 0, 0}, {0, 8, 0}, {48, 0, 0}}},
     .scoopSize = {62, 54}},
};
// Where the toppings go on the top scoop (from its middle), in the order of their bits.
constexpr std::array<rt::Vec3, st::kToppingArt.size()> kToppingOnTop{
    {{-22, 18, 0}, {0, 26, 0}, {22, 18, 0}, {-30, 2, 0}, {30, 2, 0}, {0, 8, 0}}};
constexpr rt::Vec2 kToppingSize{30, 30};

// Gives null for a sticker that has no drawing; draw then leaves the sticker's own picture in
// place. The result points into the constant table, so it stays valid.
const Drawing* drawingOf(const std::string& sticker) {
    for (const Drawing& d : kDrawings)
        if (sticker == d.sticker) return &d;
    return nullptr;
}

}  // namespace

// A page that is not set or no longer exists counts as closed.
bool StickerBook::isOpen() const {
    const rt::GameObject* p = page.get();
    return p && p->activeSelf();
}

// Replaces what was drawn on a place with the dessert recorded now. Refresh has to set the place's
// art first: each early return here leaves that art showing.
void StickerBook::draw(Place& place) {
    if (rt::GameObject* old = place.drawing.get()) world().destroy(*old);
    // Cleared before the early returns, so a place that ends up with no drawing keeps no link to
    // the destroyed one.
    place.drawing = {};
    rt::Image* img = place.picture.get();
    const Drawing* d = drawingOf(place.sticker);
    if (!img || !d || !st::earned(runtime().prefs(), place.sticker)) return;
    const st::Made made = st::made(runtime().prefs(), place.sticker);
    if (made == st::Made{}) return;  // nothing recorded: the sticker's own picture
    rt::Runtime& rt = runtime();
    img->sprite = {"stickers/badge"};
    // All the parts hang under this one object, so the next draw removes them together by
    // destroying it.
    rt::GameObject& drawing = rt.createObject(place.sticker + "Drawing", &img->gameObject());
    place.drawing = &drawing;
    const auto holder = [&] {
        scenes::kit::prop(rt, &drawing,
                          {.name = place.sticker + "Holder",
                           .at = d->holderAt,
                           .art = d->holder,
                           .size = d->holderSize});
    };
    // What is created later covers what came before: a cone goes in first, behind its scoops,
    // while a cup or tub front goes in after them.
    if (!d->holderInFront) holder();
    // A cream without art leaves its spot empty. The index still moves on, so the other scoops
    // keep their own spots.
    for (std::size_t i = 0; i < made.creams.size(); ++i)
        if (const std::string art = st::scoopArt(made.creams[i]); !art.empty())
            scenes::kit::prop(rt, &drawing,
                              {.name = place.sticker + "Scoop" + std::to_string(i + 1),
                               .at = d->scoopAt[i],
                               .art = art,
                               .size = d->scoopSize});
    if (d->holderInFront) holder();
    // Bit i picks both the art and the spot of topping i. For example, a value of 5 has bits 0 and
    // 2 set; on the cone, whose top scoop is at (0, 50), those toppings land at (-22, 68) and (22,
    // 68).
    for (std::size_t i = 0; i < st::kToppingArt.size(); ++i)
        if (made.toppings & (1u << i))
            scenes::kit::prop(rt, &drawing,
                              {.name = place.sticker + "Topping" + std::to_string(i + 1),
                               .at = d->scoopAt.back() + kToppingOnTop[i],
                               .art = st::kToppingArt[i],
                               .size = kToppingSize});
}

void StickerBook::Refresh() {
    for (Place& place : places) {
        rt::Image* img = rt::need(place.picture, "StickerBook place " + place.sticker);
        const st::Sticker* s = st::find(place.sticker);
        // A place whose picture is gone or whose name is unknown is passed over, and the rest are
        // still refreshed.
        if (!img || !s) continue;
        const bool earned = st::earned(runtime().prefs(), place.sticker);
        // Set again on every refresh, because an earlier draw may have left the blank badge here.
        img->sprite = {earned ? std::string(s->art) : std::string(s->art) + "_outline"};
        draw(place);
    }
    const int count = st::earnedCount(runtime().prefs());
    // The stars show how many, not which: with three stickers earned the first three stars are
    // filled, whichever stickers those are.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (rt::Image* star = stars[i].get())
            star->sprite = {static_cast<int>(i) < count ? "icons/star" : "icons/star_empty"};
}

void StickerBook::Open() {
    rt::GameObject* p = rt::need(page, "StickerBook.page");
    if (!p) return;
    clicked();
    // Done before the page is shown, so it never appears with the art of an earlier visit.
    Refresh();
    MainMenu::isActivePanel = true;  // the menu's back key now closes panels
    p->setActive(true);
    if (p->transform().childCount() > 0) {
        rt::GameObject& box = p->transform().child(0)->gameObject();
        // The box starts flat, at full width and no height, and the tween opens it to full height
        // in half a second.
        box.transform().setLocalScale({1, 0, 0});
        rt::tween::scaleY(box, 1, 0.5f).ease(rt::Ease::InOutBack);
    }
}

void StickerBook::Close() {
    // Without this check, a call on a closed book would click and clear the flag while some other
    // panel may be relying on it.
    if (!isOpen()) return;
    clicked();
    page->setActive(false);
    MainMenu::isActivePanel = false;
}

void StickerBook::update() {
    // The menu's own back-key handling clears its open-panel flag in this frame, whichever of
    // the two updates first; the book only hides its page.
    if (isOpen() && world().input().backKeyDown()) page->setActive(false);
}

namespace scenes {

StickerBook& addStickerBook(rt::Runtime& rt, rt::GameObject& canvas) {
    auto& book = rt.createObject("StickerBook").addComponent<StickerBook>();
    kit::button(rt, &canvas,
                {.name = "StickerBookButton",
                 .at = kit::kStickerBookCorner,
                 .art = "ui/sticker_book",
                 .size = {150, 150},
                 .onClick = kit::bind(book, &StickerBook::Open)});

    rt::GameObject& panel = kit::canvas(rt, "StickerBookPanel", 10);
    kit::dimmer(panel);
    rt::GameObject& box = kit::prop(
        rt, &panel,
        {.name = "StickerBookBox", .art = "ui/panel", .size = {1260, 780}, .takesPresses = true});
    const auto all = stickers::all();
    // Rounds up to whole rows: 10 stickers give 14 / 5 = 2, and 11 give 15 / 5 = 3.
    const auto rows = static_cast<float>((all.size() + kColumns - 1) / kColumns);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto column = static_cast<float>(i % kColumns);
        const std::size_t row = i / kColumns;
        // Centres the columns on the box: column 0 is at (0 - 2) * 225 = -450 and column 4 at 450.
        const float x = (column - (kColumns - 1) / 2.f) * kColumnGap;
        const float y = row < kRowY.size() ? kRowY[row] : kRowY.back() - 240 * (rows - 2);
        rt::GameObject& place = kit::prop(rt, &box,
                                          {.name = std::string("Sticker") + all[i].name,
                                           .at = {x, y, 0},
                                           .art = std::string(all[i].art) + "_outline",
                                           .size = {kPlace, kPlace}});
        // The drawing link starts empty; draw fills it once there is a recorded dessert to show.
        book.places.push_back({all[i].name, place.getComponent<rt::Image>(), {}});
    }
    // The count: one star per place, filled for each sticker earned.
    const float first = -kStarGap * static_cast<float>(all.size() - 1) / 2;
    // The row is centred too: ten stars would run from -333 to 333 in steps of 74.
    for (std::size_t i = 0; i < all.size(); ++i) {
        rt::GameObject& star =
            kit::prop(rt, &box,
                      {.name = "StickerStar" + std::to_string(i + 1),
                       .at = {first + kStarGap * static_cast<float>(i), kStarsY, 0},
                       .art = "icons/star_empty",
                       .size = {kStar, kStar}});
        book.stars.push_back(star.getComponent<rt::Image>());
    }
    kit::button(rt, &box,
                {.name = "StickerBookCloseButton",
                 .at = {590, 350, 0},
                 .art = "ui/close",
                 .size = {130, 130},
                 .onClick = kit::bind(book, &StickerBook::Close)});
    panel.setActive(false);
    // Open does nothing until this link is set.
    book.page = &panel;
    return book;
}

}  // namespace scenes
