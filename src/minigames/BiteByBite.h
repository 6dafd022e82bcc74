#pragma once
// A dish of several parts eaten one part after another, the friend's bite at a time: after
// bite k, part k - 2 is gone and part k - 1 has a bite out of it (it shrinks to `bitten` of
// its size). A dish of n parts is eaten in n + 1 bites; the feeding hides the dish itself
// after its last one.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class BiteByBite : public rt::Component {
public:
    std::vector<rt::Handle<rt::GameObject>> parts;
    rt::Vec3 bitten{0.7f, 0.85f, 1};

    void Bite();  // the feeding's bite handler calls it
    int bites() const { return bites_; }

private:
    int bites_ = 0;
};
