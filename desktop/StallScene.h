// The stall on a plain scene, shown by the desktop program until the game
// has its own screens: the content and the save are loaded, the game manager
// is set up on a layer centred in the design area (x from -320 to 320) and
// stepped every frame. The back key closes what is open, or ends the program
// on the plain stall; going to the background saves.
#pragma once

#include "engine/Scene.h"

namespace desktop {

class StallScene : public engine::Scene {
public:
    /// Needs the opened application (files, renderer); autoreleased.
    static StallScene* create();
    bool init() override;
    void update(float dt) override;
};

}  // namespace desktop
