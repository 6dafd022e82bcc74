#pragma once
// A picture by its asset name (the file assets/<name>.svg). Empty means no picture.
#include <string>

namespace rt {

struct Sprite {
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace rt
