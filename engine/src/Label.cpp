/*
 * Lays out text in lines and draws it as one textured quad. Setters that affect measurements
 * rebuild the layout at once and update the content size, while the texture is made at the next
 * draw, where a renderer is at hand. The font is opened once during initialization; without it the
 * label has zero size and draws nothing.
 */
#include "engine/Label.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

RefPtr<Font> openFont(const std::string& fontFile, float fontSize) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (fullPath.empty()) {
        logWarning("font not found: %s", fontFile.c_str());
        return {};
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer) {
        logWarning("cannot open font %s: no renderer", fontFile.c_str());
        return {};
    }
    return renderer->openFont(fullPath, fontSize);
}

float alignmentFactor(TextHAlignment a) {
    return a == TextHAlignment::LEFT ? 0.0f : a == TextHAlignment::CENTER ? 0.5f : 1.0f;
}

float alignmentFactor(TextVAlignment a) {
    return a == TextVAlignment::TOP ? 0.0f : a == TextVAlignment::CENTER ? 0.5f : 1.0f;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    return createAutoreleased<Label>(text, fontFile, fontSize);
}

bool Label::init() { return init("", "", 0); }

bool Label::init(const std::string& text_, const std::string& fontFile, float fontSize_) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    text = text_;
    fontSize = fontSize_;
    if (!fontFile.empty()) font = openFont(fontFile, fontSize);
    relayout();
    return true;
}

void Label::setString(const std::string& t) {
    if (t == text) return;
    text = t;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == style.fill) return;
    style.fill = color;
    // Colour changes no measurement, so the layout stays and only the texture is redone.
    textureDirty = true;
}

void Label::enableOutline(const Color4B& color, int width) {
    // Clamped before the comparison, so repeated negative widths change nothing. A new width needs
    // a relayout because the outline takes room on all sides.
    width = std::max(width, 0);
    if (color == style.outline && width == style.outlineWidth) return;
    style.outline = color;
    style.outlineWidth = width;
    relayout();
}

void Label::setAlignment(TextHAlignment horizontal) { setAlignment(horizontal, vAlignment); }

void Label::setVerticalAlignment(TextVAlignment vertical) { setAlignment(hAlignment, vertical); }

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    if (horizontal == hAlignment && vertical == vAlignment) return;
    hAlignment = horizontal;
    vAlignment = vertical;
    relayout();
}

void Label::setDimensions(float width, float height) {
    // A value of 0 leaves that direction free, and the text then decides the size.
    Size d(std::max(width, 0.0f), std::max(height, 0.0f));
    if (d == dimensions) return;
    dimensions = d;
    relayout();
}

void Label::setLineHeight(float height) {
    lineHeight = std::max(height, 0.0f);
    relayout();
}

float Label::getLineHeight() const {
    if (lineHeight > 0) return lineHeight;
    return font ? font->getLineSkip() : 0;
}

void Label::setLineSpacing(float spacing) {
    lineSpacing = spacing;
    relayout();
}

void Label::relayout() {
    // Old runs and texture go first, so the early returns below leave nothing stale to draw.
    runs.clear();
    texture = RefPtr<Texture>();
    textureDirty = true;
    if (!font) {
        setContentSize(Size());
        return;
    }
    if (text.empty()) {
        setContentSize(dimensions);
        return;
    }
    const Font& f = *font;
    auto outline = float(style.outlineWidth);
    // Room for the outline is taken off both sides: a width of 200 with outline 2 wraps at 196.
    // The floor of 1 keeps a narrow box from reaching 0, the value passed when no width is set.
    float wrapWidth = dimensions.width > 0 ? std::max(dimensions.width - 2 * outline, 1.0f) : 0;
    std::vector<std::string> lines = breakLines(text, wrapWidth, [&f](const std::string& s) { return f.measure(s); });
    std::vector<float> widths;
    float widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(f.measure(line));
        widest = std::max(widest, widths.back());
    }
    float height = getLineHeight();
    float count = float(lines.size());
    // Spacing lies between lines only: 3 lines of 20 with spacing 4 and outline 2 need 60 + 8 + 4
    // = 72.
    Size textSize(widest + 2 * outline, count * height + (count - 1) * lineSpacing + 2 * outline);
    Size box(dimensions.width > 0 ? dimensions.width : textSize.width,
             dimensions.height > 0 ? dimensions.height : textSize.height);
    // Glyph boxes sit centred in their line; lines start at the aligned top of the text.
    float top = (box.height - textSize.height) * alignmentFactor(vAlignment) + outline;
    // In a box 100 high, centred text of 72 with outline 2 has top = 28 * 0.5 + 2 = 16, and glyphs
    // 16 high in lines of 20 add 2. Text taller than the box makes the difference negative and
    // shifts centred or bottom-aligned lines upwards.
    float glyphOffset = (height - f.getHeight()) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        float x = outline + (box.width - 2 * outline - widths[i]) * alignmentFactor(hAlignment);
        float y = top + float(i) * (height + lineSpacing) + glyphOffset;
        runs.push_back({lines[i], Vec2(std::round(x), std::round(y))});
    }
    setContentSize(box);
}

void Label::draw(Renderer& renderer, const DrawState& own) {
    if (!font || runs.empty()) return;
    if (textureDirty) {
        Size size = getContentSize();
        texture = renderer.renderText(*font, runs, style, int(std::ceil(size.width)), int(std::ceil(size.height)));
        // Cleared even when no texture came back, so a failure is not retried until the label
        // changes.
        textureDirty = false;
    }
    if (!texture) return;
    Size size = texture->getContentSize();
    renderer.drawQuad(*texture, Rect(0, 0, size.width, size.height), own.transform, size,
                      Color4B(own.color, own.opacity));
}

}  // namespace engine
