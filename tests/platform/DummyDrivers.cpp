// SDL tests never open a real window or sound card: the dummy drivers, unless the run chose
// others. ctest sets them too; this keeps a direct run of the test program the same.
#include <cstdlib>

namespace {

const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
