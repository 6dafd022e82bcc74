#pragma once
// The privacy panel. On the very first launch it stays up until the player dismisses it; on
// every later launch it dismisses itself when it starts. The first dismissal in a process
// records the consent value and asks the ad manager to start if it has not yet.
//
// Preference keys: "StartPolicy" (100, written at the first start ever; its presence means
// the note has been seen) and "ConsentSet" (0, written at the first dismissal of a process).
#include "engine/Component.h"

class PrivacyPolicy : public rt::Component {
public:
    // Dismisses the panel: the consent steps (once per process), hide, banner, "Clicked".
    void OnDisablePolicy();
    // Shows the panel with "Clicked".
    void OnEnablePolicy();

    static void ResetClassState() { isFisrtTime = true; }

protected:
    void start() override;

private:
    inline static bool isFisrtTime = true;
};
