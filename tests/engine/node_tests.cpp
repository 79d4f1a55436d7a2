/*
 * Checks node transforms, child order, colour cascading, ownership and lifecycle through the
 * public interface, without a renderer. Tests build small trees, let the Director run a scene, and
 * step time by calling mainLoop by hand. Freshly created nodes belong to an autorelease pool that
 * mainLoop drains, so a node must be in a tree or held by a RefPtr to survive a frame. Lifecycle
 * tests have probe nodes write to the fixture's journal and compare its entries, which shows the
 * order of hooks and destructors.
 */
#include "engine/Director.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace engine;

namespace {

class NodeTest : public ::testing::Test {
protected:
    // The Director is shared by the whole process, so dropping it here keeps one test's scene and
    // schedules out of the next.
    void TearDown() override { Director::destroyInstance(); }

    // The scene is running on return. The pointer is borrowed: the Director owns the scene and may
    // free it once it is replaced.
    Scene* runScene() {
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        return scene;
    }

    std::vector<std::string> journal;  // outlives the director's teardown
};

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Records lifecycle hooks into a shared journal.
class Probe : public Node {
public:
    static Probe* create(std::vector<std::string>* journal, const std::string& name) {
        Probe* p = createAutoreleased<Probe>();
        p->journal = journal;
        p->setName(name);
        return p;
    }
    void onEnter() override {
        // The base call enters the children, so running it before the push puts a child's entry
        // ahead of its parent's. onExit follows the same pattern.
        Node::onEnter();
        journal->push_back("enter " + getName());
    }
    void onExit() override {
        Node::onExit();
        journal->push_back("exit " + getName());
    }
    // A destructor body runs before the base class destructor, which is where the children are
    // released, so a parent's entry precedes its child's.
    ~Probe() override { journal->push_back("delete " + getName()); }

    // Must be set before the probe enters, exits or is destroyed, as all three write through it
    // without a check.
    std::vector<std::string>* journal = nullptr;
};

}  // namespace

TEST_F(NodeTest, TransformsComposeThroughNestedScaledAndRotatedNodes) {
    Node* outer = Node::create();
    outer->setPosition(100, 200);
    outer->setScale(2.0f);
    outer->setRotation(90);  // clockwise: local +x points down in the parent
    Node* inner = Node::create();
    inner->setContentSize(Size(10, 20));
    inner->setAnchorPoint(Vec2(0.5f, 0.5f));
    inner->setPosition(10, 0);
    inner->setScale(0.5f, 2.0f);
    outer->addChild(inner);

    // inner's anchor (its content centre) sits at (10, 0) in outer, i.e. 20 px below outer.
    expectNear(inner->convertToWorldSpaceAR(Vec2()), Vec2(100, 180));
    // Measured from the node's lower left corner instead of its anchor; (5, 10) is half of 10 x
    // 20, so it names the same point as the line above.
    expectNear(inner->convertToWorldSpace(Vec2(5, 10)), Vec2(100, 180));
    // Round trip world -> node -> world.
    Vec2 world(123, 45);
    expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(world)), world);

    // Bounding box in the parent: width 10*0.5 = 5, height 20*2 = 40, centred on (10, 0).
    Rect box = inner->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 7.5f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 12.5f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), -20.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 20.0f, 1e-3f);

    // A rotated box is bounded by its corners: a 10x10 square turned 45 degrees.
    Node* diamond = Node::create();
    diamond->setContentSize(Size(10, 10));
    diamond->setAnchorPoint(Vec2(0.5f, 0.5f));
    diamond->setRotation(45);
    EXPECT_NEAR(diamond->getBoundingBox().size.width, 14.142f, 1e-2f);
}

TEST_F(NodeTest, ChildrenSortByZThenInsertionOrder) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->addChild(d, 0, 7);
    // Sorted by z: b at -1, d at 0, then a and c, which share z 1 and stay in the order they were
    // added.
    EXPECT_EQ(parent->getSortedChildren(), (std::vector<Node*>{b, d, a, c}));
    a->setLocalZOrder(2);
    EXPECT_EQ(parent->getSortedChildren(), (std::vector<Node*>{b, d, c, a}));
    EXPECT_EQ(parent->getChildByTag(7), d);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
}

TEST_F(NodeTest, OpacityAndColourCascadeUnlessDisabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor(Color3B(255, 0, 255));
    // The two opacities multiply: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 255));
    // The switch sits on the parent and stops it passing opacity down, so the child shows its own
    // 128 again.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, ParentsOwnChildrenAndRunLifecycleHooks) {
    Scene* scene = runScene();
    {
        Probe* probe = Probe::create(&journal, "p");
        Probe* kid = Probe::create(&journal, "k");
        probe->addChild(kid);
        scene->addChild(probe);
        EXPECT_TRUE(kid->isRunning());
        Director::getInstance()->mainLoop(1.0f / 60);  // drains the pool: the tree keeps them
        EXPECT_EQ(scene->getChildrenCount(), 1u);
        // The pool has let go by now, so the tree holds the last reference and removal deletes
        // both probes at once, with no further frame.
        probe->removeFromParent();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"enter k", "enter p", "exit k", "exit p", "delete p", "delete k"}));
}

TEST_F(NodeTest, RemovingSiblingsFromAnExitHookIsSafe) {
    Scene* scene = runScene();

    // On exit, the first child removes its sibling; both must go exactly once.
    struct Remover : Probe {
        Node* sibling = nullptr;
        void onExit() override {
            Probe::onExit();
            // Runs while the holder is still passing the exit on to its children, so the child
            // list changes in the middle of that walk.
            if (sibling) sibling->removeFromParent();
        }
    };
    Node* holder = Node::create();
    scene->addChild(holder);
    Remover* first = createAutoreleased<Remover>();
    first->journal = &journal;
    first->setName("first");
    Probe* second = Probe::create(&journal, "second");
    first->sibling = second;
    holder->addChild(first);
    holder->addChild(second);
    // Drains the pool so that only the tree owns the nodes; otherwise their delete entries would
    // not yet be in the journal when counted.
    Director::getInstance()->mainLoop(0);

    holder->removeFromParent();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "delete second"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "delete first"), 1);
}

TEST_F(NodeTest, SiblingsChangedByAnEnterHookAreRunningExactlyWhenInTheTree) {
    // On enter, the first child adds one sibling and removes another that has not entered yet.
    struct Rearranger : Node {
        Node* toAdd = nullptr;
        Node* toRemove = nullptr;
        void onEnter() override {
            Node::onEnter();
            getParent()->addChild(toAdd);
            toRemove->removeFromParent();
        }
    };
    Scene* scene = Scene::create();
    Rearranger* first = createAutoreleased<Rearranger>();
    // References held here keep both nodes valid for the final checks, whichever of them the tree
    // has let go.
    RefPtr<Node> added = Node::create();
    RefPtr<Node> removed = Node::create();
    first->toAdd = added.get();
    first->toRemove = removed.get();
    scene->addChild(first);
    scene->addChild(removed.get());
    // Enters the scene within this call, so the hook rearranges the children before the checks,
    // with no frame run.
    Director::getInstance()->runWithScene(scene);

    EXPECT_EQ(added->getParent(), scene);
    EXPECT_TRUE(added->isRunning());
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_FALSE(removed->isRunning());
}

TEST_F(NodeTest, AutoreleasedNodeWithoutParentIsFreedAtTheNextDrain) {
    Probe::create(&journal, "loose");
    EXPECT_TRUE(journal.empty());
    Director::getInstance()->mainLoop(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"delete loose"}));
}

TEST_F(NodeTest, SchedulesPauseWhileTheNodeIsOffstage) {
    Scene* scene = runScene();
    int calls = 0;
    // The node spends two frames without a parent, and the pool drain would free it without this
    // reference.
    RefPtr<Node> node = Node::create();
    node->schedule([&calls](float) { ++calls; }, 0, "tick");
    Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(calls, 0);  // not running yet
    scene->addChild(node.get());
    Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(calls, 1);
    // Passing false keeps the schedule, which is why the count resumes at 2 once the node is added
    // back.
    node->removeFromParentAndCleanup(false);
    Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(calls, 1);
    scene->addChild(node.get());
    Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(calls, 2);
}

TEST_F(NodeTest, ReplaceSceneExitsTheOldSceneAfterTheFrame) {
    Scene* first = runScene();
    first->addChild(Probe::create(&journal, "a"));
    Scene* second = Scene::create();
    second->addChild(Probe::create(&journal, "b"));
    Director::getInstance()->replaceScene(second);
    // The replacement is only queued; the switch happens in the next mainLoop.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), first);
    Director::getInstance()->mainLoop(0);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), second);
    // The old scene exits before the new one enters, and its child is deleted last. No entry for
    // deleting b appears, as the second scene is still running.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "exit a", "enter b", "delete a"}));
}
