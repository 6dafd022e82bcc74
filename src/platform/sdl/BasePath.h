#pragma once
// The folder holding this process's executable, as SDL finds it (symbolic links resolved), so
// an installed prefix finds its own data wherever it was moved to.
#include <filesystem>

namespace rt::sdl {

// Empty when the system does not say.
std::filesystem::path executableFolder();

}  // namespace rt::sdl
