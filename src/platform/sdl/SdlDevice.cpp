/*
 * Carries out the game's device requests through SDL, or through the page for vibration in a web
 * build. Haptics are opened on the first vibrate() and kept in haptic_; the destructor releases
 * them and turns the screen saver back on if it was still held off.
 */
#include "platform/sdl/SdlDevice.h"

#include "platform/sdl/PointerInput.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebPage.h"
#endif

namespace rt::sdl {

SdlDevice::SdlDevice(Log& log, PointerInput* pointer) : log_(log), pointer_(pointer) {}

SdlDevice::~SdlDevice() {
    if (haptic_) {
        SDL_HapticClose(haptic_);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    if (neverSleeps_) SDL_EnableScreenSaver();
}

void SdlDevice::openUrl(const std::string& url) {
    if (url.empty()) return;
    if (!opensAddresses_) {
        log_.info("not opening " + url + " in a played run");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) log_.info("could not open " + url + ": " + SDL_GetError());
}

void SdlDevice::setScreenNeverSleeps(bool never) {
    neverSleeps_ = never;
    if (never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlDevice::setMultiTouch(bool enabled) {
    if (pointer_) pointer_->setMultiTouch(enabled);
}

void SdlDevice::vibrate() {
#ifdef __EMSCRIPTEN__
    pageVibrate();
#else
    // Tried once: if no rumble is found now, later calls do nothing.
    if (!hapticTried_) {
        hapticTried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
            for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
                SDL_Haptic* h = SDL_HapticOpen(i);
                // The first device whose rumble starts is kept and ends the loop; the others are
                // closed.
                if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
                    haptic_ = h;
                else if (h)
                    SDL_HapticClose(h);
            }
            // Balances the init above at once, since the destructor quits the subsystem only when
            // haptic_ is set.
            if (!haptic_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }
    // Rumbles at 0.6 of full strength for 250 ms.
    if (haptic_) SDL_HapticRumblePlay(haptic_, 0.6f, 250);
#endif
}

}  // namespace rt::sdl
