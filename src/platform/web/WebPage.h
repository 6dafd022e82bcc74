#pragma once
// The game's web page around the canvas (only in the web build; the page's side is
// packaging/web/shell.html): the browser's back button and gesture as the back key, a frame
// loop that rests while the page is not seen, vibration through the browser, and the page's
// own look once the run has ended.

namespace rt::sdl {

// Once, just before the frame loop is handed to the browser: the page arms the browser's back
// as the game's back key (at the first tap) and tells the loop when the game is not seen.
void pageStarted();
// The run has ended: the canvas gives way to the page's "play again" look.
void pageRunEnded(int exitCode);
// A short buzz where the browser can vibrate the device.
void pageVibrate();

}  // namespace rt::sdl
