#pragma once
// The boiling flow over two scenes, the stove flow's twin: the meat is boiled, a sauce mixed
// and a second pot boiled in the first scene; the dish is made and decorated and a bowl chosen
// in the second. Two burners, each with its own knob; every press of next also silences the
// effects board before its burst. The step reached is class-wide and goes back to 0 only at
// the last step. A scene start with a step reached (and the first burner's "off" light, OnBM,
// shown there) resumes: it shows the one panel that step left shown (the dish panel after the
// change of scene), and the next press runs the step after it.
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Handle.h"

class MainScriptP : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;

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

    // Next button: counts the step, holds the button, stops the board's sound, bursts at the
    // finger, and runs the step 0.7 s later.
    void OnClickNext();
    // The first and the second burner's knobs.
    void OnClickButton();
    void OnClickButton1();

    // The step reached: 0 at process start, 1 to 6 during the flow.
    static int reachedStep() { return counter; }
    static void ResetClassState() { counter = 0; }

protected:
    void start() override;

private:
    void runStep();
    void resumePanel();

    static inline int counter = 0;
};
