#pragma once
// The stove cooking flow over two scenes (a KitchenFlow): dough is made, flattened, fried and
// shaped and the meat mixed in the first; salad, sauce, assembly and eating follow in the
// second. Its knob lights the stove; a returning scene logs the step reached and shows the
// salad panel after the change of scene.
#include "minigames/KitchenFlow.h"

class MainScript : public KitchenFlow<MainScript> {
public:
    Object OnF;    // the stove, shown for frying
    Object OnM;    // the stove's "off" light
    Object IsOn;   // the stove's "on" light
    Object Smoke;  // shown 2 s after the knob
    Object Fire;   // shown when the knob is turned
    Object oilM;   // its drag and box collider are switched on 2 s after the knob
    Object DoughMaking, DoughFlatten, DoughFrying, DoughShape, MeetMixer;  // first scene
    Object SaladMixer, MakerSause, TacoPreparation, TabToEat;              // second scene
    Object canlay;                                                         // shown with TabToEat
    Object next;  // the next button's object

    // What each of the nine presses of next does, how a scene resumes, what the knob lights.
    static const KitchenFlowTable<MainScript>& flowTable();
};
