// A node that draws text with a TrueType font.
//
// The label lays out its lines itself: explicit newlines, wrapping within
// the dimensions' width (words for Latin, characters for CJK), a line height
// and extra spacing, horizontal and vertical alignment. The content size is
// the dimensions where set, else the laid-out text including its outline, so
// callers can size and clamp by it. The text is drawn into one texture,
// made again only after the text or its style changes. A font that cannot be
// opened gives one log line and a label of zero size that draws nothing.
#pragma once

#include "engine/FontDevice.h"
#include "engine/Node.h"
#include "engine/Texture.h"

#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    /// Never nullptr. `fontFile` is looked up through FileUtils; `fontSize` in pixels.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    bool init() override;
    bool init(const std::string& text, const std::string& fontFile, float fontSize);

    /// UTF-8 text; '\n' starts a new line.
    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    /// Colour of the glyphs (the node's colour and opacity multiply it when drawn).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return style.fill; }
    /// An outline of `width` pixels around the glyphs, drawn under them; the text bounds grow
    /// by `width` on every side. A width of 0 or less removes it.
    void enableOutline(const Color4B& color, int width);
    int getOutlineWidth() const { return style.outlineWidth; }
    void setAlignment(TextHAlignment horizontal);
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setVerticalAlignment(TextVAlignment vertical);
    TextHAlignment getHorizontalAlignment() const { return hAlignment; }
    TextVAlignment getVerticalAlignment() const { return vAlignment; }
    /// The box the text wraps in (width) and aligns in; 0 on an axis fits that axis to the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions; }
    /// Pixels from one line's top to the next's; 0 or less returns to the font's own line skip.
    void setLineHeight(float height);
    /// The line height in use, in pixels (the font's line skip unless set).
    float getLineHeight() const;
    /// Extra pixels between lines (negative tightens).
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return lineSpacing; }
    float getFontSize() const { return fontSize; }
    /// Lines after wrapping (0 for empty text).
    size_t getStringNumLines() const { return runs.size(); }

    void draw(Renderer& renderer, const DrawState& own) override;

private:
    /// Breaks and places the lines and sets the content size; the texture is made again at the next draw.
    void relayout();

    RefPtr<Font> font;              // null when the font could not be opened
    std::string text;
    float fontSize = 0;
    TextStyle style{Color4B::WHITE, Color4B::BLACK, 0};
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    Size dimensions;
    float lineHeight = 0;           // 0 = the font's line skip
    float lineSpacing = 0;
    std::vector<TextRun> runs;      // laid-out lines, image pixels from the top left
    RefPtr<Texture> texture;        // the text drawn, null until needed or when empty
    bool textureDirty = true;
};

}  // namespace engine
