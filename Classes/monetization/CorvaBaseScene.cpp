/*
 * Adds nothing to the engine layer's own set-up; create goes through the engine's autoreleasing
 * helper.
 */
#include "monetization/CorvaBaseScene.h"

#include "engine/Ref.h"

namespace corva {

CorvaBaseScene* CorvaBaseScene::create() {
    return engine::createAutoreleased<CorvaBaseScene>();
}

bool CorvaBaseScene::init() {
    return engine::Layer::init();
}

}  // namespace corva
