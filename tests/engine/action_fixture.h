// A running scene with one node, driven frame by frame through the director.
#pragma once

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace engine_test {

/// A node that counts its constructions and destructions (to catch leaks and double deletes).
class CountedNode : public engine::Node {
public:
    static CountedNode* create() { return engine::createAutoreleased<CountedNode>(); }
    CountedNode() { ++created; }
    ~CountedNode() override { ++destroyed; }
    static inline int created = 0;
    static inline int destroyed = 0;
};

class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CountedNode::created = CountedNode::destroyed = 0;
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        node = addNode();
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        EXPECT_EQ(CountedNode::created, CountedNode::destroyed) << "a node leaked or was deleted twice";
    }

    /// A new node in the running scene (owned by the scene).
    engine::Node* addNode() {
        engine::Node* n = CountedNode::create();
        scene->addChild(n);
        return n;
    }
    static void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    static size_t running(const engine::Node* n) {
        return engine::Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(n);
    }

    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

}  // namespace engine_test
