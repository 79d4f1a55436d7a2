/*
 * Assembles a pop-up from a root node, a background and labels, then runs it through a timed
 * fade-in, hold and fade-out. The factories build the nodes unattached and nudge the text into the
 * band; Attach puts the root on screen, and Update drives the state from there. Opacity follows
 * from state and fadeTime, both for children already present and for those added mid-fade. When
 * the fade-out ends the root is dropped, and Attach, AddChild and setPosition then do nothing.
 */
#include "screens/FontWindow.h"

#include "platform/ResourceDef.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr float TEXT_SIZE = 30;
constexpr float LINE_TIGHTENING = 10;       // px less than the font's own line height
constexpr float TAIL_OVERLAP = 11.3f;       // the tail reaches this far up into the bubble
const engine::Color4B TEXT_COLOR(0, 0, 0, 255);
const engine::Color4B OUTLINE_COLOR(123, 123, 123, 0);
constexpr int OUTLINE_WIDTH = 1;

/// 0..1 of full opacity as a byte, truncated.
uint8_t opacityByte(float opacity) {
    // The clamp matters at the end of a fade-out: a fadeTime of 0.52 gives an opacity of -0.04,
    // and a negative float must not reach the cast. An opacity of 0.5 becomes 127.
    return uint8_t(std::clamp(opacity, 0.0f, 1.0f) * 255);
}

}  // namespace

FontWindow* FontWindow::create(const std::string& picture, const char* text, int x, int y, int labelX, int labelY,
                               int labelZ) {
    auto* window = new FontWindow();
    window->node = engine::Node::create();
    window->node->setPosition(float(x), float(y));
    window->background = engine::Sprite::create(picture);
    window->AddChild(window->background, 0);
    // The band is applied once, from the position set above; moving the root later does not shift
    // the text again.
    if (text) window->KeepInBand(window->AddLabel(text, labelX, labelY, labelZ));
    return window;
}

FontWindow* FontWindow::createWithTail(const std::string& picture, const char* text, int x, int y, int labelX,
                                       int labelY, int labelZ, bool tailAtX) {
    // The tail's x is relative to the root, so the two add up: for x = 200 without tailAtX, the
    // root sits at 100 and the tail 100 further right, at 200. With tailAtX the root stays at 0
    // and the tail carries the whole x.
    const int windowX = tailAtX ? 0 : x / 2;
    const int tailX = tailAtX ? x : windowX;
    // Null text keeps create from adding an unwrapped label; the wrapping one follows.
    FontWindow* window = create(picture, nullptr, windowX, y, labelX, labelY, labelZ);
    if (text) window->KeepInBand(window->AddBubbleLabel(text, labelX, labelY, labelZ));
    // Added after the clamp: the tail keeps pointing at x whatever the text did.
    engine::Sprite* tail = engine::Sprite::create(TAIL_PICTURE);
    const float height = window->background->getContentSize().height + tail->getContentSize().height;
    // With a bubble 200 high and a tail 40 high, y is 1 - 120 + 11.3 = -107.7.
    tail->setPosition(float(tailX), 1.0f - height / 2 + TAIL_OVERLAP);
    window->AddChild(tail, 1);
    return window;
}

FontWindow::~FontWindow() {
    DeleteResource();
}

engine::Label* FontWindow::CreateLabel(const std::string& text) {
    engine::Label* label = engine::Label::createWithTTF(text, ResourceDef::getFontFamilyName(), TEXT_SIZE);
    label->setTextColor(TEXT_COLOR);
    label->enableOutline(OUTLINE_COLOR, OUTLINE_WIDTH);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setLineHeight(label->getLineHeight() - LINE_TIGHTENING);
    return label;
}

void FontWindow::AttachAsPage(std::unique_ptr<FontWindow> window, engine::Node* parent, int z) {
    if (!window || !window->node) return;
    window->state = SHOWN;
    // The children were added at opacity 0, and no Update will run for a page to raise them.
    window->SetChildrenOpacity(1);
    window->Attach(parent, float(z));
    // Without this the destructor, run as the unique_ptr goes out of scope, would take the page
    // off its parent again.
    window->node = nullptr;   // the parent keeps the node; the window no longer removes it
}

engine::Label* FontWindow::AddLabel(const std::string& text, int x, int y, int z) {
    engine::Label* label = CreateLabel(text);
    label->setPosition(float(x), float(y));
    AddChild(label, z);
    return label;
}

engine::Label* FontWindow::AddBubbleLabel(const std::string& text, int x, int y, int z) {
    const engine::Size bubble = background->getContentSize();
    engine::Label* label = AddLabel(text, x, y, z);
    // A picture that could not be loaded has no size: its text stays on its own lines.
    if (bubble.width <= 2 * BUBBLE_TEXT_MARGIN) return label;
    // A picture 300 wide wraps its text at 260. The height of 0 leaves the label as tall as its
    // lines need, which the check below relies on.
    label->setDimensions(bubble.width - 2 * BUBBLE_TEXT_MARGIN, 0);
    if (label->getContentSize().height > bubble.height - 2 * BUBBLE_TEXT_MARGIN) {
        engine::logWarning("FontWindow: \"%s\" takes %zu lines, more than its bubble holds", text.c_str(),
                           label->getStringNumLines());
    }
    return label;
}

void FontWindow::AddChild(engine::Node* child, int z) {
    if (!node) return;
    node->addChild(child, z);
    // Replaces an opacity the caller gave the child beforehand. In a new window this is 0, so the
    // child stays invisible until Update advances the fade.
    child->setOpacity(opacityByte(CurrentOpacity()));
}

void FontWindow::Attach(engine::Node* parent, float z) {
    if (node) parent->addChild(node.get(), int(z));
}

void FontWindow::setPosition(const engine::Vec2& position) {
    if (node) node->setPosition(position);
}

void FontWindow::Update(float dt) {
    // Runs on while the window is SHOWN too, so each switch to FADE_OUT has to reset it first.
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
    // A call during the fade-in jumps to full opacity at the start of the fade, and a repeated
    // call during a fade-out starts it over.
    fadeTime = 0;
    state = FADE_OUT;
}

void FontWindow::SetTerm(float seconds) {
    termTime = seconds;
}

bool FontWindow::IsTerm() const {
    return state == TERM;
}

void FontWindow::OffsetChildren(int dx, int dy) {
    if (!node) return;
    const engine::Vec2 offset{float(dx), float(dy)};
    for (engine::Node* child : node->getChildren()) {
        if (child != background) child->setPosition(child->getPosition() + offset);
    }
}

void FontWindow::DeleteResource() {
    // Makes a second call harmless: Update calls this when the fade ends, and the destructor calls
    // it again.
    if (!node) return;
    // Taken first, so that whatever the removal sets off finds the window already without nodes.
    engine::RefPtr<engine::Node> root = std::move(node);
    // The local reference keeps the root alive through these calls even when the parent gives up
    // its own.
    root->cleanup();
    if (root->getParent()) root->removeFromParent();
    background = nullptr;
}

void FontWindow::KeepInBand(engine::Label* label) {
    // The label's box is in root coordinates, the band in those of the parent. A box from -350 to
    // 100 shifts by 30, one from 250 to 340 by -20. Text overhanging both sides is aligned to the
    // left edge only.
    const engine::Rect box = node->getNodeToParentTransform().apply(label->getBoundingBox());
    float shift = 0;
    if (box.getMinX() < -TEXT_BAND_HALF_WIDTH) {
        shift = -TEXT_BAND_HALF_WIDTH - box.getMinX();
    } else if (box.getMaxX() > TEXT_BAND_HALF_WIDTH) {
        shift = TEXT_BAND_HALF_WIDTH - box.getMaxX();
    }
    background->setPositionX(background->getPositionX() + shift);
    label->setPositionX(label->getPositionX() + shift);
}

// Must stay in step with the fade formulas in Update, or a child added mid-fade would differ from
// its siblings until the next frame.
float FontWindow::CurrentOpacity() const {
    switch (state) {
    case FADE_IN: return fadeTime / FADE_SECONDS;
    case SHOWN: return 1;
    case FADE_OUT: return (FADE_SECONDS - fadeTime) / FADE_SECONDS;
    default: return 0;
    }
}

void FontWindow::SetChildrenOpacity(float opacity) {
    if (!node) return;
    const uint8_t byte = opacityByte(opacity);
    // Each child is set on its own: the window's opacity does not cascade through the root.
    for (engine::Node* child : node->getChildren()) child->setOpacity(byte);
}
