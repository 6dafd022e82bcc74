#pragma once
// The loading screen (scene 1): fills its bar in two 2 s halves, asks for the banner, shows
// the next interstitial between the halves, then loads the stored target.
#include "runtime/Component.h"
#include "runtime/Handle.h"
#include "runtime/Image.h"
#include "runtime/Text.h"

class LoadingScene : public rt::Component {
public:
    rt::Handle<rt::Image> fillBar;
    rt::Handle<rt::Text> loadingAd;

    // Build index the loading screen delivers next; 0 at process start, never reset after use.
    inline static int sceneInd = 0;

    void FillBarFilling();
    void ComplateLoading();

    static void ResetClassState() { sceneInd = 0; }

protected:
    void start() override;
};
