#pragma once
// The boiling flow over two scenes, the stove flow's twin (a KitchenFlow): the meat is boiled,
// a sauce mixed and a second pot boiled in the first scene; the dish is made and decorated and
// a bowl chosen in the second. Two burners, each with its own knob; every press of next also
// silences the effects board before its burst. A scene resumes only with the first burner's
// "off" light, OnBM, shown there, and shows the dish panel after the change of scene.
#include "minigames/KitchenFlow.h"

class MainScriptP : public KitchenFlow<MainScriptP> {
public:
    Object OnBM;     // first burner's "off" light
    Object IsOnBM;   // first burner's "on" light
    Object Fire;     // first burner's fire
    Object Smoke;    // first pot's steam, 2 s after the first knob
    Object waterBM;  // first pot's water: its box collider is switched on 2 s after the knob
    Object OnBH;     // second burner's "off" light
    Object IsOnBH;   // second burner's "on" light
    Object FireBH;   // second burner's fire
    Object SmokeBH;  // second pot's steam
    Object waterBH;  // second pot's water
    Object BoilMeet, SauseMixture, BoilHarminary;  // first scene
    Object MakePozole, Decorate, SelectionOfbowl;  // second scene
    Object grid;                                   // shown with SelectionOfbowl
    Object next;                                   // the next button's object

    // The second burner's knob.
    void OnClickButton1() { lightBurner(1); }

    // What each of the six presses of next does, how a scene resumes, what the knobs light.
    static const KitchenFlowTable<MainScriptP>& flowTable();
};
