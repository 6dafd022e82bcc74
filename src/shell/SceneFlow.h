#pragma once
// The two ways of changing scene. A routed transition stores the target for the loading screen
// and opens it (scene 1), which fills its bar, shows an interstitial half-way and then loads
// the target. A direct load replaces the scene at once and leaves the stored target alone.
namespace shell {

constexpr int kLoadingScreen = 1;

void routeTo(int buildIndex);
void loadDirect(int buildIndex);

}  // namespace shell
