#pragma once
// The record of scene references that every StrawberryWashing of a fruit-processing scene
// shares: the three panels, their indicators, buttons, props, pieces and effects. A plain
// holder set in scene data; it has no operations.
#include <vector>

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Handle.h"
#include "runtime/ParticleSystem.h"

class Washingmanager : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;

    Object WashingPanel;
    Object CuttingPanel;
    Object CreamPanel;
    Object netInd;  // indicators, each with a UI image
    Object Net2Ind;
    Object BasketInd;
    Object MilkInd;
    Object EssenceInd;
    Object Blade;       // the cutter's blade, with an animator
    Object settingBtn;  // hidden while a panel transition runs
    Object Trolley;
    Object Net;        // with a Drag, a 2D collider and its own canvas
    Object Container;  // the wash container ("container"), with a 2D collider
    Object WashDoneBtn;
    Object Moveit;         // moved along world X only to time the panel transitions
    Object basket;         // with a Drag, a 2D collider and its own canvas
    Object washContainer;  // the cutter's container, parent of the pieces being cut
    Object puree;          // with a UI image
    Object CuttingDonebtn;
    Object CreamDoneBtn;
    Object milk;     // with a Drag and a 2D collider
    Object essence;  // with a Drag and a 2D collider
    Object cap1;
    Object cap2;
    Object cream;     // with a UI image
    Object CutScene;  // the wipe: a filled UI image, fill amount 0 between transitions
    std::vector<Object> JumpStrawberries;         // the washing panel's eight pieces
    std::vector<Object> CuttingJumpStrawberries;  // the cutting panel's eight pieces
    rt::Handle<rt::ParticleSystem> milks;
    rt::Handle<rt::ParticleSystem> Essence;
    rt::Handle<rt::ParticleSystem> fireworks;
    rt::Handle<rt::ParticleSystem> ribbons;
};
