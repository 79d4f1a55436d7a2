#include "screens/FontWindow.h"

#include "engine/Sprite.h"

#include <algorithm>

FontWindow* FontWindow::create(const std::string& picture, int x, int y) {
    auto* window = new FontWindow();
    window->node = engine::Node::create();
    window->node->setPosition(float(x), float(y));
    window->background = engine::Sprite::create(picture);
    window->node->addChild(window->background, 0);
    window->SetChildrenOpacity(0);
    return window;
}

FontWindow::~FontWindow() {
    DeleteResource();
}

void FontWindow::AddChild(engine::Node* child, int z) {
    if (node) node->addChild(child, z);
}

void FontWindow::Attach(engine::Node* parent, float z) {
    if (node) parent->addChild(node.get(), int(z));
}

void FontWindow::Update(float dt) {
    fadeTime += dt;
    switch (state) {
    case FADE_IN:
        if (fadeTime >= FADE_SECONDS) {
            fadeTime = FADE_SECONDS;
            state = SHOWN;
        }
        SetChildrenOpacity(fadeTime / FADE_SECONDS);
        break;
    case SHOWN:
        shownTime += dt;
        if (termTime > 0 && shownTime >= termTime) {
            fadeTime = 0;
            state = FADE_OUT;
        }
        break;
    case FADE_OUT:
        SetChildrenOpacity((FADE_SECONDS - fadeTime) / FADE_SECONDS);
        if (fadeTime >= FADE_SECONDS) {
            DeleteResource();
            fadeTime = 0;
            state = TERM;
        }
        break;
    default:
        break;
    }
}

void FontWindow::FadeOut() {
    fadeTime = 0;
    state = FADE_OUT;
}

void FontWindow::SetTerm(float seconds) {
    termTime = seconds;
}

bool FontWindow::IsTerm() const {
    return state == TERM;
}

void FontWindow::DeleteResource() {
    if (!node) return;
    // Taken first, so that whatever the removal sets off finds the window already without nodes.
    engine::RefPtr<engine::Node> root = std::move(node);
    root->cleanup();
    if (root->getParent()) root->removeFromParent();
    background = nullptr;
}

void FontWindow::SetChildrenOpacity(float opacity) {
    if (!node) return;
    const float clamped = std::clamp(opacity, 0.0f, 1.0f);
    // Each child is set on its own: the window's opacity does not cascade through the root.
    for (engine::Node* child : node->getChildren()) child->setOpacity(uint8_t(clamped * 255));
}
