// The scene-graph node: geometry, tree, transforms, actions, schedules.
//
// A node owns its children (retained on add, released on remove). Children
// draw in ascending local z-order, equal z in insertion order; a negative z
// draws before the parent's own content. Position is the anchor point's place
// in the parent's space; rotation is in degrees, clockwise.
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Node;
class Renderer;
class Scene;

/// What a node hands its children while the tree is drawn.
struct DrawState {
    AffineTransform transform;   // node-to-world of the parent
    uint8_t opacity = 255;       // parent's displayed opacity (when it cascades)
    Color3B color;               // parent's displayed colour (when it cascades)
    // The frame's root down to the last node in drawing order that covers the whole frame
    // opaquely (null: none); what is drawn before that node is hidden by it and left out.
    const std::vector<const Node*>* coverPath = nullptr;
    size_t coverDepth = 0;       // the place on coverPath of the node this state is handed to
};

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    /// Prefer create(); a node made with new starts with one reference owned by the caller.
    Node() = default;
    static Node* create();
    virtual bool init();

    // --- Geometry -------------------------------------------------------
    void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position; }
    void setPositionX(float x) { setPosition(x, position.y); }
    void setPositionY(float y) { setPosition(position.x, y); }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    /// (0,0) bottom left .. (1,1) top right of the content size.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize; }
    void setScale(float s) { setScaleX(s); setScaleY(s); }
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    void setScaleX(float sx) { scaleX = sx; }
    void setScaleY(float sy) { scaleY = sy; }
    /// The x scale (the uniform scale when both are equal).
    float getScale() const { return scaleX; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    void setRotation(float degrees) { rotation = degrees; }
    float getRotation() const { return rotation; }

    // --- Appearance -----------------------------------------------------
    virtual void setVisible(bool v) { visible = v; }
    bool isVisible() const { return visible; }
    /// 0 transparent .. 255 opaque.
    virtual void setOpacity(uint8_t o) { opacity = o; }
    uint8_t getOpacity() const { return opacity; }
    virtual void setColor(const Color3B& c) { color = c; }
    const Color3B& getColor() const { return color; }
    /// Whether children multiply their opacity / colour by this node's (default on).
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity; }
    void setCascadeColorEnabled(bool on) { cascadeColor = on; }
    bool isCascadeColorEnabled() const { return cascadeColor; }
    /// Opacity after multiplying the cascading ancestors' opacities.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- Tree -----------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    /// Removes and releases; with cleanup, also stops the child's actions and schedules.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getParent() const { return parent; }
    /// First child with the tag, or nullptr.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children; }
    size_t getChildrenCount() const { return children.size(); }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder; }
    void setTag(int t) { tag = t; }
    int getTag() const { return tag; }
    void setName(const std::string& n) { name = n; }
    const std::string& getName() const { return name; }
    /// The scene this node is in while running, else nullptr.
    Scene* getScene() const;
    /// Children in drawing order (sorts if needed).
    const std::vector<Node*>& getSortedChildren();

    // --- Lifecycle ------------------------------------------------------
    /// True between onEnter and onExit (the node is in the running scene).
    bool isRunning() const { return running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops this node's actions and schedules, and its children's.
    virtual void cleanup();

    // --- Transforms -----------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    /// World (scene) point to this node's space, origin at the bottom left of the content.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// As above, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    /// Content rectangle in the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;

    // --- Actions --------------------------------------------------------
    /// Starts the action on this node; returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    /// Pauses / resumes this node's actions, schedules and touch listeners.
    void pause();
    void resume();

    // --- Schedules ------------------------------------------------------
    /// Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    /// Calls the callback every `interval` seconds (0 = every frame) with the time since its last call.
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    /// Calls the callback once after `delay` seconds.
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- Drawing --------------------------------------------------------
    /// Draws this node and its subtree as a whole frame of `area` (design units from the origin,
    /// the screen or a render target): what an opaque node covering all of it hides is left out.
    void visitFrame(Renderer& renderer, const Size& area);
    /// Draws this node and its subtree (skipped when invisible).
    virtual void visit(Renderer& renderer, const DrawState& parentState);
    /// Draws the node's own content with its world transform.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*own*/) {}

protected:
    ~Node() override;

    /// Draw state of this node given its parent's.
    DrawState childState(const DrawState& parentState) const;
    /// True when the node's own content, drawn with `own`, is opaque over all of (0,0)-(area).
    virtual bool coversOpaquely(const DrawState& /*own*/, const Size& /*area*/) const { return false; }
    /// True when the local rectangle (0,0)-(size) placed by `transform` holds all of (0,0)-(area)
    /// (only transforms that neither turn nor skew count).
    static bool coversArea(const AffineTransform& transform, const Size& size, const Size& area);
    /// False where a child covering all of (0,0)-(area) may still leave part of it undrawn: the
    /// node's visit draws its children into a target, or not at all, or cut to a clip that does
    /// not hold the area. The search for a covering node then does not look inside.
    virtual bool childrenCanCover(const DrawState& /*own*/, const Size& /*area*/) const { return true; }

private:
    void insertChild(Node* child, int z, int tag);
    /// Looks through the subtree, last drawn first, for a node covering `area`; on finding one,
    /// `path` ends with it and true is returned (else `path` is as it came).
    bool findCover(const DrawState& parentState, const Size& area, std::vector<const Node*>& path);
    void detachChild(Node* child, size_t index, bool cleanup);

    // geometry
    Vec2 position;
    Vec2 anchorPoint;
    Size contentSize;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    // appearance
    bool visible = true;
    uint8_t opacity = 255;
    Color3B color;
    bool cascadeOpacity = true;
    bool cascadeColor = true;
    // tree
    Node* parent = nullptr;             // not retained
    std::vector<Node*> children;        // retained
    int localZOrder = 0;
    unsigned orderOfArrival = 0;        // tie-break for equal z
    bool childrenSortDirty = false;
    int tag = INVALID_TAG;
    std::string name;
    bool running = false;
};

}  // namespace engine
