#pragma once
// Keeps the left end of its object's sprite where it was at scene start while something else
// changes the sprite's width (a time bar that shrinks towards its left end instead of its
// middle). A width below zero counts as zero. Works in the parent's units; the object's own
// scale is expected to be 1.
#include "engine/Component.h"

class PinnedLeftEdge : public rt::Component {
protected:
    void start() override;
    void update() override;

private:
    void pin();
    float leftEdge_ = 0;  // local x
};
