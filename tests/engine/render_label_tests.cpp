// Text: line breaking, label measurement (callers size windows by it) and
// what a label draws, with Noto Sans CJK (face 0 of the system collection)
// copied into a temporary directory.
#include "render_fixture.h"
#include "system_font.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/TextLayout.h"
#include "engine/TextLocale.h"

#include <algorithm>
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

// The text locale of a test, back to the shared rules at its end.
class LocaleScope {
public:
    explicit LocaleScope(const std::string& locale) { engine::setTextLocale(locale); }
    ~LocaleScope() { engine::setTextLocale(""); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};

}  // namespace

TEST(TextLayout, BreaksByTheLocalesRules) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* locale;
        const char* text;
        float width;
        Lines expected;
    } cases[] = {
        {"en", "a\n\nb", 0, {"a", "", "b"}},                           // newlines only, empty line kept
        {"en", "one\r\ntwo", 0, {"one", "two"}},                       // CR LF
        {"en", "hello world foo", 110, {"hello world", "foo"}},        // exactly full line fits
        {"en", "hello world foo", 100, {"hello", "world foo"}},        // wrap drops the space
        {"en", "  indented text", 100, {"  indented", "text"}},        // leading spaces of a paragraph stay
        {"en", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},          // a word wider than the line breaks
        {"en", "e\u0301e\u0301e\u0301", 30, {"e\u0301", "e\u0301", "e\u0301"}},   // ... between clusters
        {"en", "Go 東京", 30, {"Go", "東京"}},                          // Latin then CJK
        {"ja@lb=strict", "今日は良い天気", 40, {"今日は良", "い天気"}},    // between characters
        {"ja@lb=strict", "あいう。えお", 30, {"あい", "う。え", "お"}},  // no line starts with a full stop
        {"ja@lb=strict", "あい「う」", 30, {"あい", "「う」"}},          // an opening bracket never ends a line
        {"ja@lb=strict", "あいうっえ", 30, {"あい", "うっえ"}},          // strict: nor starts with small kana
        {"ja@lb=strict", "あいラーメン", 30, {"あい", "ラーメ", "ン"}},  // ... or the long vowel mark
        {"ja", "あいうっえ", 30, {"あいう", "っえ"}},                    // where the normal rules allow it
        {"zh", "今天天气很好，我们", 60, {"今天天气很", "好，我们"}},     // the comma stays with its character
        {"ko@lw=keepall", "오늘은 날씨가 좋다", 50, {"오늘은", "날씨가", "좋다"}},   // Korean: at spaces only
        {"ko", "오늘은 날씨가 좋다", 50, {"오늘은 날", "씨가 좋다"}},   // without keepall: between syllables
        {"th", "สวัสดีครับวันนี้", 70, {"สวัสดี", "ครับวัน", "นี้"}},   // Thai: whole words, by the dictionary
        {"en", "", 100, {""}},
    };
    for (const auto& c : cases) {
        LocaleScope locale(c.locale);
        EXPECT_EQ(engine::breakLines(c.text, c.width, monospace), c.expected)
            << c.text << " in " << c.width << " (" << c.locale << ")";
    }
}

// The locale names the script fonts shape for, and the direction.
TEST(TextLocale, NamesTheMainScript) {
    const struct {
        const char* locale;
        const char* script;
        bool rightToLeft;
    } cases[] = {
        {"", "", false},         {"ja@lb=strict", "Kana", false}, {"zh_TW", "Hani", false},
        {"ko@lw=keepall", "Hang", false}, {"th", "Thai", false},  {"en", "Latn", false},
        {"ar", "Arab", true},
    };
    for (const auto& c : cases) {
        LocaleScope locale(c.locale);
        EXPECT_EQ(engine::textScript().code, c.script) << c.locale;
        EXPECT_EQ(engine::textScript().rightToLeft, c.rightToLeft) << c.locale;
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

namespace {

/// The columns and rows holding ink in an image, as a rectangle in pixels (y down); empty when none.
Rect inkBounds(const engine::Image& image) {
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4 + 3] < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return Rect();
    return Rect(float(left), float(top), float(right - left + 1), float(bottom - top + 1));
}

}  // namespace

// Shaped for Thai, a consonant with an above vowel and a tone mark advances
// as the consonant alone, and both marks are drawn over it, stacked above its
// top (Noto Sans Thai of Debian's fonts-noto-core).
TEST(TextShaping, ThaiMarksStackAboveTheirConsonant) {
    const char* thaiFont = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";
    if (!std::filesystem::exists(thaiFont)) GTEST_SKIP() << thaiFont << " is missing (Debian package fonts-noto-core)";
    LocaleScope locale("th");
    engine::SdlFontDevice device;
    engine::RefPtr<engine::Font> font = device.openFont(thaiFont, 48, engine::textScript());
    ASSERT_TRUE(font);
    const std::string consonant = "ก";   // KO KAI
    const std::string stacked = "กี่";   // KO KAI, SARA II, MAI EK
    EXPECT_FLOAT_EQ(font->measure(stacked), font->measure(consonant));

    const engine::TextStyle style{Color4B(255, 255, 255, 255), Color4B(), 0};
    auto draw = [&](const std::string& text) {
        return inkBounds(device.renderText(*font, {{text, engine::Vec2(20, 20)}}, style, 160, 160));
    };
    const Rect alone = draw(consonant);
    const Rect marked = draw(stacked);
    ASSERT_GT(alone.size.width, 0);
    EXPECT_GE(marked.getMinX(), alone.getMinX() - 2) << "the marks start over the consonant";
    EXPECT_LE(marked.getMaxX(), alone.getMaxX() + 2) << "the marks end over the consonant";
    EXPECT_FLOAT_EQ(marked.getMaxY(), alone.getMaxY()) << "the consonant keeps its place";
    EXPECT_LT(marked.getMinY(), alone.getMinY() - 20) << "vowel and tone mark above, one over the other";
}
