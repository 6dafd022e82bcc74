#pragma once
// The record of scene references that every StrawberryWashing of a fruit-processing scene
// shares: the three panels, their indicators, buttons, props, pieces and effects. A plain
// holder set in scene data; it has no operations.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

class Washingmanager : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;
    using Ref = rt::Ref<rt::GameObject>;
    using Refs = rt::Refs<rt::GameObject>;

    Ref WashingPanel{"Washingmanager.WashingPanel"};
    Ref CuttingPanel{"Washingmanager.CuttingPanel"};
    Ref CreamPanel{"Washingmanager.CreamPanel"};
    Ref netInd{"Washingmanager.netInd"};  // indicators, each with a UI image
    Ref Net2Ind{"Washingmanager.Net2Ind"};
    Ref BasketInd{"Washingmanager.BasketInd"};
    Ref MilkInd{"Washingmanager.MilkInd"};
    Ref EssenceInd{"Washingmanager.EssenceInd"};
    Ref Blade{"Washingmanager.Blade"};            // the cutter's blade, with an animator
    Ref settingBtn{"Washingmanager.settingBtn"};  // hidden while a panel transition runs
    Ref Trolley{"Washingmanager.Trolley"};
    Ref Net{"Washingmanager.Net"};  // with a Drag, a 2D collider and its own canvas
    // the wash container ("container"), with a 2D collider
    Ref Container{"Washingmanager.Container"};
    Ref WashDoneBtn{"Washingmanager.WashDoneBtn"};
    // moved along world X only to time the panel transitions
    Ref Moveit{"Washingmanager.Moveit"};
    Ref basket{"Washingmanager.basket"};  // with a Drag, a 2D collider and its own canvas
    // the cutter's container, parent of the pieces being cut
    Ref washContainer{"Washingmanager.washContainer"};
    Ref puree{"Washingmanager.puree"};  // with a UI image
    Ref CuttingDonebtn{"Washingmanager.CuttingDonebtn"};
    Ref CreamDoneBtn{"Washingmanager.CreamDoneBtn"};
    Ref milk{"Washingmanager.milk"};        // with a Drag and a 2D collider
    Ref essence{"Washingmanager.essence"};  // with a Drag and a 2D collider
    Ref cap1{"Washingmanager.cap1"};
    Ref cap2{"Washingmanager.cap2"};
    Ref cream{"Washingmanager.cream"};  // with a UI image
    // the wipe: a filled UI image, fill amount 0 between transitions
    Ref CutScene{"Washingmanager.CutScene"};
    // the washing panel's eight pieces, and the cutting panel's
    Refs JumpStrawberries{"Washingmanager.JumpStrawberries", Refs::Naming::ListName};
    Refs CuttingJumpStrawberries{"Washingmanager.CuttingJumpStrawberries", Refs::Naming::ListName};
    rt::Ref<rt::ParticleSystem> milks{"Washingmanager.milks"};
    rt::Ref<rt::ParticleSystem> Essence{"Washingmanager.Essence"};
    rt::Ref<rt::ParticleSystem> fireworks{"Washingmanager.fireworks"};
    rt::Ref<rt::ParticleSystem> ribbons{"Washingmanager.ribbons"};
};
