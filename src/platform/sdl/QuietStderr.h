#pragma once
// Keeps what a system library writes straight to the terminal out of it while this object
// lives: standard error (the file descriptor, not just stdio's stream) goes to /dev/null and
// comes back as it was. For the sound libraries' own error lines while a sound device is
// looked for (ALSA writes several when there is none); the game then says what matters in
// one line of its own. Nothing of ours may be written meanwhile: keep the span short.
namespace rt::sdl {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    [[maybe_unused]] int saved_ = -1;  // no terminal to keep quiet in a web page
};

}  // namespace rt::sdl
