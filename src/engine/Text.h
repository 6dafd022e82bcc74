#pragma once
// A text label drawn centred in its box.
#include <string>

#include "engine/Copyable.h"
#include "engine/Math.h"

namespace rt {

class Text : public Copyable<Text> {
public:
    std::string text;
    float fontSize = 40;  // scene units
    Color color = Color::rgb(0x3a2a5c);
    Vec2 size{400, 80};
};

}  // namespace rt
