/*
 * Points file descriptor 2 at /dev/null and back; saved_ stays -1 when no swap took place, and the
 * destructor then restores nothing.
 */
#include "platform/sdl/QuietStderr.h"

#include <cstdio>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace rt::sdl {

QuietStderr::QuietStderr() {
#ifndef __EMSCRIPTEN__
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0) return;
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) {
        ::close(saved_);
        saved_ = -1;
        return;
    }
    ::dup2(null, STDERR_FILENO);
    ::close(null);
#endif
}

QuietStderr::~QuietStderr() {
#ifndef __EMSCRIPTEN__
    if (saved_ < 0) return;
    // Text still buffered must drain into /dev/null before the old descriptor returns.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
#endif
}

}  // namespace rt::sdl
