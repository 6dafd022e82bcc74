#pragma once
// The stove cooking flow over two scenes: dough is made, flattened, fried and shaped and the
// meat mixed in the first; salad, sauce, assembly and eating follow in the second. Each step
// is a panel whose own play shows `next` when it is done; this controller only switches the
// panels on a press of next, lights the stove when its knob is turned, and moves on to the
// second scene and at the end to the loading screen.
//
// The step reached is class-wide: it survives the change to the second scene (and any other
// scene load) and goes back to 0 only at the last step. A scene start with a step reached
// resumes there: it shows the one panel that step left shown (the salad panel after the change
// of scene), and the next press runs the step after it.
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Handle.h"

class MainScript : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;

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

    // Next button: counts the step, holds the button, bursts at the finger, and runs the step
    // 0.7 s later.
    void OnClickNext();
    // Stove knob.
    void OnClickButton();

    // The step reached: 0 at process start, 1 to 9 during the flow.
    static int reachedStep() { return counter; }
    static void ResetClassState() { counter = 0; }

protected:
    void start() override;

private:
    void runStep();
    void resumePanel();

    static inline int counter = 0;
};
