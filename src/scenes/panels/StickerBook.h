#pragma once
// The sticker book of the main menu: a page with one place per sticker (Stickers.h), showing
// the sticker once the child has made that dessert or dish and a soft grey outline until
// then. It opens from its button and closes with its own button or the back key (the menu's
// back key then only closes it, never asks to leave). Nothing leaves the game: no gate.
#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Handle.h"
#include "runtime/Image.h"

class StickerBook : public rt::Component {
public:
    rt::Handle<rt::GameObject> page;  // its first child is the box that pops open
    struct Place {
        std::string sticker;  // "Cone", ...
        rt::Handle<rt::Image> picture;
    };
    std::vector<Place> places;

    void Open();
    void Close();
    bool isOpen() const;
    // Shows each place as the preference store has it now.
    void Refresh();

protected:
    void update() override;
};

namespace rt {
class Runtime;
}
namespace scenes {
// The book's button ("StickerBookButton", top right of `canvas`) and its page
// ("StickerBookPanel"), hidden until the button is pressed.
StickerBook& addStickerBook(rt::Runtime& rt, rt::GameObject& canvas);
}  // namespace scenes
