#pragma once
// Of several hints a stage may show at once, the child sees one. Each entry of `holders` is an
// object the stage shows and hides as it likes; its hint hands are the holder's children, and
// this component shows them only for the first holder in the list that is shown, so the hands
// take their turns in the list's order. The holders' own flags are never touched.
#include <vector>

#include "engine/Copyable.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class OneHintAtATime : public rt::Copyable<OneHintAtATime> {
public:
    std::vector<rt::Handle<rt::GameObject>> holders;

    // The holder whose hands show now, or null.
    rt::GameObject* showing() const;

protected:
    void start() override;
    void update() override;

private:
    void apply();
};
