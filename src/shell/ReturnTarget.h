#pragma once
// Scene data of a flow that ends through the loading screen: on scene start it stores where
// the loading screen goes next, so that the flow's end lands there (the kitchen flows store
// the main menu; without it the loading screen would deliver the flow itself again).
#include "engine/Component.h"
#include "shell/SceneIndex.h"

class ReturnTarget : public rt::Component {
public:
    int buildIndex = scene::MainMenu;

protected:
    void start() override;
};
