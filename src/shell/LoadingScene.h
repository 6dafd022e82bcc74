#pragma once
// The loading screen (scene 1): fills its bar in two 2 s halves, asks for the banner, shows
// the next interstitial between the halves (without waiting for it), then loads the target
// stored in the runtime's sceneInd (runtime/SceneRouting.h), which it leaves as it is. Targets past
// the milk delivery lose the banner before the load is requested, the selection right after; a
// stored target of the loading screen itself delivers the main menu instead, so it never loops.
// Without a network the notice keeps the scene's text; online it reads "LOADING AD...".
// It runs whatever time scale the scene before left: a pause (time scale 0, sound paused) ends
// when it starts, so the bar always fills and the target never arrives paused.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

class LoadingScene : public rt::Component {
public:
    rt::Handle<rt::Image> fillBar;   // filled image, 0 to 1
    rt::Handle<rt::Text> loadingAd;  // the notice

    // The two halves; the first starts the second when it is full.
    void FillBarFilling();
    void ComplateLoading();

protected:
    void start() override;
};
