// The base layer of the game's main screens (the game manager and the title).
// A plain layer: it adds no state and no behaviour of its own.
#pragma once

#include "engine/Scene.h"

namespace corva {

class CorvaBaseScene : public engine::Layer {
public:
    /// Autoreleased; nullptr when init fails.
    static CorvaBaseScene* create();
    bool init() override;
};

}  // namespace corva
