#pragma once
// The product selection (scene 2): the four desserts are pages that slide sideways, a next and
// a previous button page through them, and a choice button on a page goes through the loading
// screen to that dessert's scene. Pages are world positions: the page in view stands at the
// origin, one that left to the left at x -15, one that left to the right at x +15.
//
// On every arrival the rate prompt counts one event and is asked to show, and page 0 slides
// in. While a page slides (0.5 s) both paging buttons are locked; the choice buttons never are.
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class Selection : public rt::Component {
public:
    std::vector<rt::Handle<rt::GameObject>> Scenes;  // the pages in paging order
    rt::Handle<rt::Button> next;
    rt::Handle<rt::Button> previous;
    int counter = 0;  // the page in view; changes as soon as a paging button is pressed

    // Paging: forward when true. Past either end nothing moves; the index is logged either way.
    void Movenext(bool moveNext);
    // The choices: "Clicked", then through the loading screen to 8, 9, 10 or 11.
    void ChocolateCone();
    void Cone();
    void IceCreamCup();
    void IceCreamBox();

protected:
    void start() override;

private:
    rt::GameObject* page(int index);
    void slide(int leaving, int arriving, float leaveX);
    void slideEnded(bool forward);
    void choose(int scene);
};
