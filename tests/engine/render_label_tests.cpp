// Text: line breaking, label measurement (callers size windows by it) and
// what a label draws, with Noto Sans CJK (face 0 of the system collection)
// copied into a temporary directory.
#include "render_fixture.h"
#include "system_font.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/TextLayout.h"

#include <filesystem>
#include <memory>

using engine::Color4B;
using engine::Label;
using engine::Rect;
using engine::Size;
using engine::TextHAlignment;

namespace {

// Every code point 10 pixels wide.
float monospace(const std::string& s) {
    float width = 0;
    for (unsigned char c : s) width += (c & 0xC0) != 0x80 ? 10 : 0;
    return width;
}

}  // namespace

TEST(TextLayout, BreaksAtNewlinesWordsAndCharacters) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* text;
        float width;
        Lines expected;
    } cases[] = {
        {"a\n\nb", 0, {"a", "", "b"}},                             // newlines only, empty line kept
        {"one\r\ntwo", 0, {"one", "two"}},                         // CR LF
        {"hello world foo", 110, {"hello world", "foo"}},          // exactly full line fits
        {"hello world foo", 100, {"hello", "world foo"}},          // wrap drops the space
        {"  indented text", 100, {"  indented", "text"}},          // leading spaces of a paragraph stay
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},            // a word wider than the line breaks
        {"今日は良い天気", 40, {"今日は良", "い天気"}},            // CJK breaks between characters
        {"あいう。えお", 30, {"あい", "う。え", "お"}},            // no line starts with a full stop
        {"あい「う」", 30, {"あい", "「う」"}},                // an opening bracket never ends a line
        {"Go 東京", 30, {"Go", "東京"}},                            // Latin then CJK
        {"", 100, {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::breakLines(c.text, c.width, monospace), c.expected) << c.text << " in " << c.width;
    }
}

namespace {


class RenderLabel : public engine_test::RenderFixture {
protected:
    static void SetUpTestSuite() {
        if (!std::filesystem::exists(SYSTEM_FONT)) return;
        fontDir = std::make_unique<TempDir>();
        std::filesystem::copy_file(SYSTEM_FONT, fontDir->file("font.ttc"));
    }
    static void TearDownTestSuite() { fontDir.reset(); }

    void SetUp() override {
        if (!fontDir) GTEST_SKIP() << SYSTEM_FONT << " is missing (Debian package fonts-noto-cjk)";
        RenderFixture::SetUp();
        font = fontDir->file("font.ttc");
    }

    Label* label(const std::string& text, float size = 24) { return Label::createWithTTF(text, font, size); }

    /// Bright pixels drawn inside and outside a design rectangle, and their mean x.
    struct Ink {
        int inside = 0;
        int outside = 0;
        float meanX = 0;
    };
    Ink inkAround(const Rect& box, bool (*isInk)(const Color4B&)) const {
        Ink ink;
        for (int y = 0; y < DESIGN_HEIGHT; ++y) {
            for (int x = 0; x < DESIGN_WIDTH; ++x) {
                if (!isInk(pixelAt(x, y))) continue;
                bool in = x >= box.getMinX() - 1 && x <= box.getMaxX() + 1 && y >= box.getMinY() - 1 &&
                          y <= box.getMaxY() + 1;
                if (in) {
                    ink.meanX += float(x);
                    ++ink.inside;
                } else {
                    ++ink.outside;
                }
            }
        }
        if (ink.inside) ink.meanX /= float(ink.inside);
        return ink;
    }

    static inline std::unique_ptr<TempDir> fontDir;
    std::string font;
};

bool white(const Color4B& c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool red(const Color4B& c) { return c.r > 200 && c.g < 60 && c.b < 60; }

}  // namespace

// Lines stack by the line height (the font's line skip unless set) plus the
// spacing; the width is the widest line; an outline adds its width all round.
TEST_F(RenderLabel, SizeFollowsLinesLineHeightAndOutline) {
    Label* one = label("Hello");
    float lineHeight = one->getLineHeight();
    EXPECT_GT(lineHeight, 24.0f);
    EXPECT_LT(lineHeight, 48.0f);
    Size single = one->getContentSize();
    EXPECT_GT(single.width, 30.0f);
    EXPECT_FLOAT_EQ(single.height, lineHeight);

    Label* two = label("Hello\nHello, world");
    EXPECT_EQ(two->getStringNumLines(), 2u);
    EXPECT_FLOAT_EQ(two->getContentSize().height, 2 * lineHeight);
    EXPECT_GT(two->getContentSize().width, single.width);

    Label* three = label("a\nb\nc");
    three->setLineHeight(50);
    EXPECT_FLOAT_EQ(three->getLineHeight(), 50);
    EXPECT_FLOAT_EQ(three->getContentSize().height, 150);
    three->setLineSpacing(10);
    EXPECT_FLOAT_EQ(three->getContentSize().height, 170);
    three->setLineHeight(0);
    EXPECT_FLOAT_EQ(three->getLineHeight(), lineHeight) << "0 returns to the font's line skip";

    one->enableOutline(Color4B(0, 0, 0, 255), 3);
    EXPECT_FLOAT_EQ(one->getContentSize().width, single.width + 6);
    EXPECT_FLOAT_EQ(one->getContentSize().height, single.height + 6);
    one->enableOutline(Color4B(0, 0, 0, 255), 0);
    EXPECT_EQ(one->getContentSize(), single);

    Label* empty = label("");
    EXPECT_EQ(empty->getContentSize(), Size());
    EXPECT_EQ(empty->getStringNumLines(), 0u);
}

// Within dimensions, Latin text wraps between words and Japanese between
// characters; the width is the dimension's, the height the wrapped lines'.
TEST_F(RenderLabel, WrapsWithinDimensions) {
    Label* latin = label("The night stall sells hot oden until the small hours of the morning");
    float lineHeight = latin->getLineHeight();
    latin->setDimensions(200, 0);
    size_t lines = latin->getStringNumLines();
    EXPECT_GE(lines, 3u);
    EXPECT_FLOAT_EQ(latin->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(latin->getContentSize().height, float(lines) * lineHeight);

    Label* japanese = label("おでんの屋台は夜遅くまで温かい大根と玉子を売っています");   // 27 characters, 24 px each
    japanese->setDimensions(120, 0);                                                          // 5 per line
    EXPECT_EQ(japanese->getStringNumLines(), 6u);
    japanese->enableOutline(Color4B(0, 0, 0, 255), 6);                                        // 108 px left: 4 per line
    EXPECT_EQ(japanese->getStringNumLines(), 7u);

    latin->setDimensions(300, 400);
    EXPECT_EQ(latin->getContentSize(), Size(300, 400)) << "both dimensions set: the box is the size";
}

// The label draws inside its bounds, outline colour around the fill, aligned
// left or right within its dimensions.
TEST_F(RenderLabel, DrawsInsideItsBoundsWithOutlineAndAlignment) {
    engine::Scene* scene = runScene();
    Label* text = label("HHHH", 40);
    text->setPosition(320, 568);
    scene->addChild(text);
    drawFrame();
    Ink plain = inkAround(text->getBoundingBox(), white);
    EXPECT_GT(plain.inside, 200);
    EXPECT_EQ(plain.outside, 0);

    text->enableOutline(Color4B(255, 0, 0, 255), 3);
    drawFrame();
    Ink outline = inkAround(text->getBoundingBox(), red);
    EXPECT_GT(outline.inside, 100);
    EXPECT_EQ(outline.outside, 0);
    EXPECT_GT(inkAround(text->getBoundingBox(), white).inside, plain.inside / 2) << "fill drawn over the outline";

    text->enableOutline(Color4B(255, 0, 0, 255), 0);
    text->setDimensions(600, 0);
    text->setAlignment(TextHAlignment::LEFT);
    drawFrame();
    float leftX = inkAround(text->getBoundingBox(), white).meanX;
    text->setAlignment(TextHAlignment::RIGHT);
    drawFrame();
    float rightX = inkAround(text->getBoundingBox(), white).meanX;
    EXPECT_LT(leftX, 200);
    EXPECT_GT(rightX, 440);
}

// A missing font: one log line naming it, zero size, nothing drawn, and later
// changes stay quiet.
TEST_F(RenderLabel, MissingFontLogsOnceAndDrawsNothing) {
    engine::Scene* scene = runScene();
    engine::LogCapture logs;
    Label* text = Label::createWithTTF("Hello", temp.file("missing-font.ttf"), 24);
    ASSERT_NE(text, nullptr);
    text->setPosition(320, 568);
    scene->addChild(text);
    text->setString("Still nothing");
    text->setDimensions(200, 0);
    drawFrame();
    EXPECT_EQ(logs.count("missing-font.ttf"), 1u);
    EXPECT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(text->getContentSize(), Size());
    EXPECT_EQ(inkAround(Rect(0, 0, 640, 1136), white).inside, 0);
}
