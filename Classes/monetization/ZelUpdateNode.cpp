/*
 * Adds up frame time towards the video-ad cooldown and asks Zelmanager for a button once it is
 * full. The count is kept here, but buttonShown lives in the manager: while it is set Zel_Update
 * does nothing, and SetCD clears it to let the count run again.
 */
#include "monetization/ZelUpdateNode.h"

#include "monetization/Zelmanager.h"

#include "engine/Ref.h"

ZelUpdateNode* ZelUpdateNode::create() {
    return engine::createAutoreleased<ZelUpdateNode>();
}

bool ZelUpdateNode::init() {
    if (!engine::Node::init()) return false;
    cooldownTotal = float(Zelmanager::getInstance()->cooldownSeconds);
    schedule([this](float dt) { Zel_Update(dt); }, 0, "Zel_Update");
    return true;
}

ZelUpdateNode::~ZelUpdateNode() {
    // The scene goes with this node: neither may be reached through the manager any more.
    Zelmanager* manager = Zelmanager::getInstance();
    // A newer scene's node may already be registered when this one dies; its links must stay.
    if (manager->updateNode != this) return;
    manager->updateNode = nullptr;
    manager->parentNode = nullptr;
    manager->buttonAllowed = nullptr;
}

void ZelUpdateNode::SetCD(float remaining) {
    Zelmanager* manager = Zelmanager::getInstance();
    cooldownTotal = float(manager->cooldownSeconds);
    // With a cooldown of 300 and 100 remaining, the count starts at 200.
    cooldownElapsed = cooldownTotal - remaining;
    manager->buttonShown = false;
}

void ZelUpdateNode::reStartCD() {
    SetCD(float(Zelmanager::getInstance()->cooldownSeconds));
}

void ZelUpdateNode::Zel_Update(float dt) {
    Zelmanager* manager = Zelmanager::getInstance();
    if (manager->buttonShown) return;
    if (cooldownElapsed < cooldownTotal) {
        cooldownElapsed += dt;
        // The frame that fills the cooldown only counts; the button comes on the next one.
        return;
    }
    manager->CreatADVideoBTN();
    manager->buttonShown = true;
}
