/*
 * Looks each folder up in the environment on every call, the dedicated variable first and HOME
 * second.
 */
#include "services/XdgFolders.h"

#include <cstdlib>

namespace rt::xdg {
namespace {

// getenv gives null for an unset variable; that and an empty value both fail here.
bool absolute(const char* path) {
    return path && path[0] == '/';
}

std::filesystem::path folder(const char* variable, const char* underHome) {
    if (const char* set = std::getenv(variable); absolute(set)) return set;
    if (const char* home = std::getenv("HOME"); absolute(home))
        return std::filesystem::path(home) / underHome;
    return {};
}

}  // namespace

std::filesystem::path configHome() {
    return folder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path cacheHome() {
    return folder("XDG_CACHE_HOME", ".cache");
}

}  // namespace rt::xdg
