#pragma once
// The user's folders by the XDG base directory rules: $XDG_CONFIG_HOME or $XDG_CACHE_HOME when
// it is an absolute path (a relative one is ignored, as the rules say), else $HOME/.config or
// $HOME/.cache when HOME is absolute; empty when neither holds, and then nothing is kept.
#include <filesystem>

namespace rt::xdg {

std::filesystem::path configHome();
std::filesystem::path cacheHome();

}  // namespace rt::xdg
