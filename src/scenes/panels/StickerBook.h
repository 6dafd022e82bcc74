#pragma once
// The sticker book of the main menu: a page with one place per sticker (Stickers.h), showing
// the sticker once the child has earned it and a soft grey outline until then, and a row of
// stars under them, one per sticker, filled for each sticker earned (a child counts how many
// of how many). A dessert's sticker is drawn from what went into it the last time it was made
// (its creams' scoops on its cone, cup or tub, and its toppings); one with nothing recorded
// shows the sticker's own picture. It opens from its button and closes with its own button or
// the back key (the menu's back key then only closes it, never asks to leave). Nothing leaves
// the game: no gate.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"

class StickerBook : public rt::Component {
public:
    rt::Handle<rt::GameObject> page;  // its first child is the box that pops open
    struct Place {
        std::string sticker;  // "Cone", ...
        rt::Handle<rt::Image> picture;
        rt::Handle<rt::GameObject> drawing;  // what the child made, drawn on the sticker
    };
    std::vector<Place> places;
    std::vector<rt::Handle<rt::Image>> stars;  // one per place, in the count's row

    void Open();
    void Close();
    bool isOpen() const;
    // Shows each place and the stars as the preference store has them now.
    void Refresh();

protected:
    void update() override;

private:
    void draw(Place& place);
};

namespace rt {
class Runtime;
}
namespace scenes {
// The book's button ("StickerBookButton", top right of `canvas`) and its page
// ("StickerBookPanel"), hidden until the button is pressed.
StickerBook& addStickerBook(rt::Runtime& rt, rt::GameObject& canvas);
}  // namespace scenes
