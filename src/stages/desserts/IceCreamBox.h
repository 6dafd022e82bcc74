#pragma once
// The ice-cream box (scene 11): three toppings poured into the box's compartments, then three
// stamps pressed onto it, and on through the loading screen to the serving scene.
//
// Toppings: each flavour's buttons lock together, its falling topping plays (animator on), and
// 1 s later (a tween of the timer object Moveit) its compartments fill over 2 s; every
// compartment's end stops "cream" and hides the flavour's falling images. Mango and grape are
// counted at once, strawberry when its 1 s timer ends. The third count waits 3 s more, then
// shows NextBtn with ribbons and "wow". NextBtn sits on IceCreamPanel, so the panel swap takes
// it away; it locks when pressed, so the stamping opens once.
//
// Stamps: each comes down to local y 167 in 1 s, shows its box with a burst and "box", goes
// back up to local y 524 in 0.7 s and is counted; the third count shows CompleteBtn.
//
// A missing reference is one log line ("missing reference: IceCreamBox.<field>") and its step
// is skipped; a missing timer object keeps the timing without the object.
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

class IceCreamBox : public rt::Component {
public:
    using Ref = rt::Ref<rt::GameObject>;
    using Objects = rt::Refs<rt::GameObject>;
    using Buttons = rt::Refs<rt::Button>;
    using Effect = rt::Ref<rt::ParticleSystem>;
    static constexpr auto kList = Objects::Naming::ListName;

    // 0 mango, 1 strawberry, 2 grape; each moves itself when pressed
    Buttons Stamps{"IceCreamBox.Stamps", Buttons::Naming::ListName};
    Ref slide{"IceCreamBox.slide"};      // tray of the topping phase
    Ref Moveit{"IceCreamBox.Moveit"};    // timer object: only the ends of its world x tweens matter
    Ref NextBtn{"IceCreamBox.NextBtn"};  // on IceCreamPanel; handler StampingScene
    Ref IceCreamPanel{"IceCreamBox.IceCreamPanel"};
    Ref StampingPanel{"IceCreamBox.StampingPanel"};
    Ref slide2{"IceCreamBox.slide2"};  // tray of the stamping phase
    Ref strawberryBox{"IceCreamBox.strawberryBox"};
    Ref MangoBox{"IceCreamBox.MangoBox"};
    Ref GrapeBox{"IceCreamBox.GrapeBox"};
    Ref Ind1{"IceCreamBox.Ind1"};
    Ref Ind2{"IceCreamBox.Ind2"};
    Ref Ind3{"IceCreamBox.Ind3"};
    Ref CutScene{"IceCreamBox.CutScene"};  // filled UI image: 1 covers the screen
    Ref CompleteBtn{"IceCreamBox.CompleteBtn"};
    // animator + UI image each
    Objects StrawberryFalling{"IceCreamBox.StrawberryFalling", kList};
    Objects GrapeFalling{"IceCreamBox.GrapeFalling", kList};
    Objects MangoFalling{"IceCreamBox.MangoFalling", kList};
    // filled UI image each
    Objects StrawberryFilling{"IceCreamBox.StrawberryFilling", kList};
    Objects GrapeFilling{"IceCreamBox.GrapeFilling", kList};
    Objects MangoFilling{"IceCreamBox.MangoFilling", kList};
    Buttons StrawberryBtns{"IceCreamBox.StrawberryBtns", Buttons::Naming::ListName};
    Buttons GrapeBtns{"IceCreamBox.GrapeBtns", Buttons::Naming::ListName};
    Buttons MangoBtns{"IceCreamBox.MangoBtns", Buttons::Naming::ListName};
    Effect firework1{"IceCreamBox.firework1"};  // mango
    Effect firework2{"IceCreamBox.firework2"};  // grape
    Effect firework3{"IceCreamBox.firework3"};  // strawberry
    Effect ribbon{"IceCreamBox.ribbon"};
    int Counter = 0;     // toppings counted
    int BoxCounter = 0;  // boxes stamped

    // Button handlers.
    void StrawBerryTopping();
    void MangoTopping();
    void GrapeTopping();
    void StampingScene();
    void StrawberryStamp();
    void MangoStamp();
    void GrapeStamp();
    void Completebtn();

    // Steps of the component's own chains.
    void TaskCompletion();
    void CheckBox();

    // Tray and stamp positions the steps move to (local coordinates).
    static constexpr float kSlideInX = -245;
    static constexpr float kSlide2InX = -253;
    static constexpr float kStampDownY = 167;
    static constexpr float kStampUpY = 524;

    // Rows of the flavour tables (defined with the steps).
    struct Topping;
    struct Stamp;

protected:
    void start() override;

private:
    void pour(const Topping& t);
    void fillCompartments(const Topping& t);
    void stamp(const Stamp& s);
    // A chain on this component's object.
    rt::Sequence chain();
};
