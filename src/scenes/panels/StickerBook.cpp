/*
 * Builds a page of sticker pictures and shows it on demand from the main menu. Opening re-reads
 * the preference store, picks the full or outlined art for each place and then unfolds the box.
 * The open state is not stored in the book but read from the page's active flag. The book shares
 * MainMenu::isActivePanel with the menu, so opening and closing have to keep that flag in step
 * with the page.
 */
#include "scenes/panels/StickerBook.h"

#include "audio/AudioManager.h"
#include "runtime/Preferences.h"
#include "runtime/Ref.h"
#include "runtime/Runtime.h"
#include "runtime/Transform.h"
#include "runtime/Tweens.h"
#include "scenes/Kit.h"
#include "scenes/effects/Celebration.h"
#include "scenes/effects/Stickers.h"
#include "shell/MainMenu.h"

namespace {

void clicked() {
    if (AudioManager* r = AudioManager::instance.get()) r->Play("Clicked");
}

}  // namespace

bool StickerBook::isOpen() const {
    const rt::GameObject* p = page.get();
    return p && p->activeSelf();
}

// Each place is matched to a sticker by name. One with a missing picture or an unknown name is
// skipped, and the rest are still updated.
void StickerBook::Refresh() {
    for (Place& place : places) {
        rt::Image* img = rt::need(place.picture, "StickerBook place " + place.sticker);
        const scenes::stickers::Sticker* s = scenes::stickers::find(place.sticker);
        if (!img || !s) continue;
        const bool earned = scenes::stickers::earned(runtime().prefs(), place.sticker);
        // Both pictures share a base name: art "x" shows as "x" once earned and as "x_outline"
        // before that, so a new sticker needs both images.
        img->sprite = {earned ? std::string(s->art) : std::string(s->art) + "_outline"};
    }
}

void StickerBook::Open() {
    rt::GameObject* p = rt::need(page, "StickerBook.page");
    if (!p) return;
    clicked();
    Refresh();
    MainMenu::isActivePanel = true;  // the menu's back key now closes panels
    p->setActive(true);
    if (p->transform().childCount() > 0) {
        rt::GameObject& box = p->transform().child(0)->gameObject();
        // The box is flattened before the tween so that it grows from nothing to full height each
        // time, even after an earlier opening left it at 1.
        box.transform().setLocalScale({1, 0, 0});
        rt::tween::scaleY(box, 1, 0.5f).ease(rt::Ease::InOutBack);
    }
}

void StickerBook::Close() {
    // A close while the page is hidden must do nothing: it would click for no reason and clear a
    // flag that another menu panel may have set.
    if (!isOpen()) return;
    clicked();
    page->setActive(false);
    MainMenu::isActivePanel = false;
}

void StickerBook::update() {
    // The menu's own back-key handling clears its open-panel flag in this frame, whichever of
    // the two updates first; the book only hides its page.
    if (isOpen() && runtime().input().backKeyDown()) page->setActive(false);
}

namespace scenes {

StickerBook& addStickerBook(rt::Runtime& rt, rt::GameObject& canvas) {
    // The component sits on its own object, not on the page, so its update does not depend on the
    // page being active.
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
        {.name = "StickerBookBox", .art = "ui/panel", .size = {1000, 700}, .takesPresses = true});
    const auto all = stickers::all();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Columns are at -310, 0 and 310, and the first three stickers form the upper row: index 4
        // lands at 0, -160. The grid has six distinct places; index 6 would fall on the place of
        // index 3.
        const float x = -310.f + 310.f * static_cast<float>(i % 3);
        const float y = i < 3 ? 140.f : -160.f;
        rt::GameObject& place = kit::prop(rt, &box,
                                          {.name = std::string("Sticker") + all[i].name,
                                           .at = {x, y, 0},
                                           .art = std::string(all[i].art) + "_outline",
                                           .size = {250, 250}});
        book.places.push_back({all[i].name, place.getComponent<rt::Image>()});
    }
    kit::button(rt, &box,
                {.name = "StickerBookCloseButton",
                 .at = {470, 320, 0},
                 .art = "ui/close",
                 .size = {130, 130},
                 .onClick = kit::bind(book, &StickerBook::Close)});
    panel.setActive(false);
    book.page = &panel;
    return book;
}

}  // namespace scenes
