// Message windows: the fade-in, the display time, the fade-out and the
// removal of their nodes; labels in the game's text style, the clamp of the
// text into the 640 band and the speech tail. Texts use Noto Sans CJK (face 0
// of the system collection) in place of the game's font.
#include "stall_fixture.h"
#include "system_font.h"

#include "screens/FontWindow.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <cmath>
#include <filesystem>
#include <memory>

namespace {

// The first picture written by SetUp has this size, so the tail height and the widest bubble text
// can be worked out from these constants instead of being measured.
constexpr int BACKGROUND_WIDTH = 400;
constexpr int BACKGROUND_HEIGHT = 100;
constexpr int TAIL_HEIGHT = 30;
// A bubble's text may fill its picture except for one margin at either side. The clamp test takes
// half of this as half the label's width.
constexpr float BUBBLE_TEXT_WIDTH = BACKGROUND_WIDTH - 2 * FontWindow::BUBBLE_TEXT_MARGIN;

/// The first label among the root node's children, or nullptr.
engine::Label* labelOf(const FontWindow& window) {
    // The background is a child too, so the cast sorts the labels out. With several labels the
    // first in child order wins.
    for (engine::Node* child : window.node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
    }
    return nullptr;
}

/// The child that is neither the background nor a label (the tail), or nullptr.
engine::Node* tailOf(const FontWindow& window) {
    for (engine::Node* child : window.node->getChildren()) {
        // The tail is found by exclusion, so this suits windows without added sprites: an effect
        // put in through AddChild could be returned in its place.
        if (child != window.background && !dynamic_cast<engine::Label*>(child)) return child;
    }
    return nullptr;
}

/// The label's box in the root node's parent's space.
engine::Rect boxInParent(const FontWindow& window, const engine::Label& label) {
    // The label's bounding box already holds its own position inside the root. The root's
    // transform adds the window's position, which makes the result comparable with the band from
    // -320 to 320.
    return window.node->getNodeToParentTransform().apply(label.getBoundingBox());
}

}  // namespace

// Windows are made directly, without a running stall scene, and time passes only through explicit
// Update calls. SetUp provides pictures of known size and links the system font, when there is
// one, under the file name the text style uses. Tests that measure text must ask hasFont first and
// skip without it.
class FontWindowTest : public StallTest {
protected:
    void SetUp() override {
        StallTest::SetUp();
        writeAsset("win01.png", pngBytes(BACKGROUND_WIDTH, BACKGROUND_HEIGHT));
        writeAsset("win03.png", pngBytes(40, TAIL_HEIGHT));
        if (std::filesystem::exists(SYSTEM_FONT)) {
            // Without the system font no link is made. hasFont then finds no file and the
            // measuring tests skip instead of failing.
            std::filesystem::create_symlink(SYSTEM_FONT, assets() + "SourceHanSans.ttf");
        }
    }

    /// Skips the calling test when the system font is missing.
    bool hasFont() const { return std::filesystem::exists(assets() + "SourceHanSans.ttf"); }

    /// The width of TEXT in the window's text style.
    float textWidth() {
        // The probe sits at the centre, and its label is measured before the unique_ptr deletes
        // the window on return. Call this only after hasFont has said yes, since the width comes
        // from the real glyphs.
        std::unique_ptr<FontWindow> probe(FontWindow::create("win01.png", TEXT, 0, 0, 0, 0, 1));
        return labelOf(*probe)->getContentSize().width;
    }

    static constexpr const char* TEXT = "Oden is ready";
};

TEST_F(FontWindowTest, FadesInStaysForItsTimeThenFadesOutAndLetsItsNodesGo) {
    engine::Layer* parent = engine::Layer::create();
    // A null text makes no label, so the root starts with the background alone. The sprite added
    // next makes two children, hence the two opacities expected below.
    std::unique_ptr<FontWindow> window(FontWindow::create("marker.png", nullptr, 160, -240, 0, 0, 0));
    window->AddChild(engine::Sprite::create("marker.png"), 1);
    // The depth is a float but ends up as an integer z order with the fraction dropped: 700.9
    // becomes 700.
    window->Attach(parent, 700.9f);
    // The display time counts from the end of the fade-in, not from creation: 0.5 s of fading in
    // plus 2 s shown puts the start of the fade-out at 2.5 s.
    window->SetTerm(2);
    ASSERT_EQ(window->node->getParent(), parent);
    EXPECT_EQ(window->node->getLocalZOrder(), 700);
    EXPECT_EQ(window->node->getPosition(), engine::Vec2(160, -240));
    // The children are read anew at each call, so one added between two calls lengthens the list.
    auto opacities = [&] {
        std::vector<int> all;
        for (engine::Node* child : window->node->getChildren()) all.push_back(child->getOpacity());
        return all;
    };
    EXPECT_EQ(opacities(), (std::vector<int>{0, 0}));

    // Half of the 0.5 s fade: 255 * 0.25 / 0.5 is 127.5, cut to 127.
    window->Update(0.25f);
    window->AddChild(engine::Sprite::create("marker.png"), 2);   // joins at the window's opacity
    EXPECT_EQ(opacities(), (std::vector<int>{127, 127, 127}));
    window->Update(0.25f);
    EXPECT_EQ(window->state, FontWindow::SHOWN);
    EXPECT_EQ(opacities(), (std::vector<int>{255, 255, 255}));
    window->Update(1.5f);
    EXPECT_EQ(window->state, FontWindow::SHOWN);
    window->Update(0.5f);   // 2 s shown, 2.5 s after creation
    EXPECT_EQ(window->state, FontWindow::FADE_OUT);
    window->Update(0.25f);
    EXPECT_EQ(opacities(), (std::vector<int>{127, 127, 127}));
    // A window that is fading out is not finished yet. IsTerm turns true when the fade is
    // complete, and by then the nodes have gone.
    EXPECT_FALSE(window->IsTerm());
    window->Update(0.25f);   // 3 s after creation
    EXPECT_TRUE(window->IsTerm());
    EXPECT_FALSE(window->node);
    // The window took its root out of the parent by itself; nobody called DeleteResource.
    EXPECT_EQ(parent->getChildrenCount(), 0u);

    // Without nodes every call is harmless and attaches nothing.
    window->Update(1);
    window->FadeOut();
    window->Update(1);
    // The label is still made and returned, so a caller may go on using the result although no
    // root is left to hold it.
    EXPECT_NE(window->AddLabel("late", 0, 0, 1), nullptr);
    window->AddChild(engine::Sprite::create("marker.png"), 1);
    window->OffsetChildren(5, 5);
    window->setPosition(engine::Vec2(1, 1));
    window->Attach(parent, 1);
    window->DeleteResource();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(FontWindowTest, WithoutADisplayTimeItStaysUntilFadeOutWhichStartsFromFullOpacity) {
    std::unique_ptr<FontWindow> window(FontWindow::create("marker.png", nullptr, 0, 0, 0, 0, 0));
    // A fifth of the 0.5 s fade-in: 255 * 0.1 / 0.5 is 51.
    window->Update(0.1f);
    EXPECT_EQ(window->background->getOpacity(), 51);
    window->FadeOut();   // still fading in
    // A step of no length shows the very start of the fade-out: the opacity jumps from 51 to 255
    // instead of falling from where the fade-in stood. From there the usual 0.5 s follows.
    window->Update(0.0f);
    EXPECT_EQ(window->background->getOpacity(), 255);
    window->Update(0.25f);
    EXPECT_EQ(window->background->getOpacity(), 127);
    window->Update(0.25f);
    EXPECT_TRUE(window->IsTerm());

    std::unique_ptr<FontWindow> staying(FontWindow::create("marker.png", nullptr, 0, 0, 0, 0, 0));
    // The first step alone is longer than the fade-in. The other 99 seconds show that without
    // SetTerm no display time runs out.
    for (int i = 0; i < 100; ++i) staying->Update(1);
    EXPECT_EQ(staying->state, FontWindow::SHOWN);
    staying.reset();   // deleting a window that was never attached lets its nodes go too
}

TEST_F(FontWindowTest, TextsAreLabelsInTheGameTextStyle) {
    if (!hasFont()) GTEST_SKIP() << SYSTEM_FONT << " is missing (Debian package fonts-noto-cjk)";
    // The first pair of numbers places the root and the second places the label inside it, so the
    // label is expected at (5, -6), not at (15, 14). The text lies well inside the band, so no
    // clamp shifts it.
    std::unique_ptr<FontWindow> window(FontWindow::create("win01.png", "Two\nlines", 10, 20, 5, -6, 3));
    ASSERT_EQ(window->node->getChildrenCount(), 2u);
    engine::Label* label = labelOf(*window);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Two\nlines");
    EXPECT_EQ(label->getPosition(), engine::Vec2(5, -6));
    EXPECT_EQ(label->getLocalZOrder(), 3);
    EXPECT_EQ(label->getOpacity(), 0);   // fades in with the window
    EXPECT_EQ(label->getFontSize(), 30);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(label->getOutlineWidth(), 1);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    // A label with the font's own spacing serves as the yardstick, so the expected line height
    // follows whatever font is installed.
    const float fontLineHeight = engine::Label::createWithTTF("x", "SourceHanSans.ttf", 30)->getLineHeight();
    ASSERT_GT(fontLineHeight, 10);
    EXPECT_FLOAT_EQ(label->getLineHeight(), fontLineHeight - 10);
    // With a font line height of 44, for example, this would be 2 * 34 + 2 = 70.
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * (fontLineHeight - 10) + 2);   // two lines, outline 1

    engine::Label* added = window->AddLabel("more", 0, -88, 1);
    EXPECT_EQ(added->getParent(), window->node.get());
    EXPECT_EQ(added->getLineHeight(), label->getLineHeight());

    std::unique_ptr<FontWindow> plain(FontWindow::create("win01.png", nullptr, 0, 0, 0, 0, 1));
    EXPECT_EQ(plain->node->getChildrenCount(), 1u);   // the background only
}

TEST_F(FontWindowTest, TextOverhangingTheBandShiftsBackgroundAndLabelByTheOverhang) {
    if (!hasFont()) GTEST_SKIP() << SYSTEM_FONT << " is missing (Debian package fonts-noto-cjk)";
    const float half = textWidth() / 2;
    // With half the width above 40, a label that hangs 80 over the edge still reaches into the
    // band instead of lying wholly outside it.
    ASSERT_GT(half, 40);
    // Window and label places are whole numbers, so rounding can move the text by half a pixel.
    // That is why the shift is compared with a tolerance of 1.
    const auto at = [](float x) { return int(std::lround(x)); };
    // In the first row the label's left edge lies at (-400 + half) - half = -400, which is 80
    // beyond -320. The third row reaches the same edge by 100 + (-500 + half) - half, so the sum
    // of both places counts. The last row stops about a pixel short of 320 and must not move.
    const struct {
        const char* what;
        int windowX, labelX;
        float shift;   // expected, about
    } cases[] = {
        {"80 over on the left", at(-400 + half), 0, 80},
        {"80 over on the right", at(400 - half), 0, -80},
        {"over on the left through the label's place", 100, at(-500 + half), 80},
        {"inside", 0, 0, 0},
        {"touching the edge", at(320 - half) - 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<FontWindow> window(FontWindow::create("win01.png", TEXT, c.windowX, 7, c.labelX, 3, 1));
        engine::Label* label = labelOf(*window);
        // An unshifted background stands at x 0 in the root, so its x is the shift itself.
        const float shift = window->background->getPositionX();
        EXPECT_NEAR(shift, c.shift, 1);
        EXPECT_FLOAT_EQ(label->getPositionX(), float(c.labelX) + shift);
        EXPECT_EQ(window->background->getPositionY(), 0);
        EXPECT_EQ(label->getPositionY(), 3);
        EXPECT_EQ(window->node->getPosition(), engine::Vec2(float(c.windowX), 7));   // the root keeps its place
        const engine::Rect box = boxInParent(*window, *label);
        EXPECT_GE(box.getMinX(), -320.001f);
        EXPECT_LE(box.getMaxX(), 320.001f);
    }
}

TEST_F(FontWindowTest, ABubbleTailPointsAtXAndIsLeftWhereItIsByTheClamp) {
    // For these pictures 1 - (100 + 30) / 2 + 11.3 gives -52.7, just below the background's lower
    // edge at -50.
    const float tailY = 1.0f - float(BACKGROUND_HEIGHT + TAIL_HEIGHT) / 2 + 11.3f;
    const struct {
        int x;
        bool tailAtX;
        float windowX, tailX;
    } cases[] = {
        {-145, false, -72, -72},   // halves truncate toward zero
        {145, false, 72, 72},
        {-145, true, 0, -145},
        {0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << (c.tailAtX ? ", tail at x" : ""));
        std::unique_ptr<FontWindow> window(FontWindow::createWithTail("win01.png", nullptr, c.x, 40, 0, 0, 1, c.tailAtX));
        EXPECT_EQ(window->node->getPosition(), engine::Vec2(c.windowX, 40));
        engine::Node* tail = tailOf(*window);
        ASSERT_NE(tail, nullptr);
        EXPECT_EQ(tail->getLocalZOrder(), 1);
        EXPECT_FLOAT_EQ(tail->getPositionX(), c.tailX);
        EXPECT_FLOAT_EQ(tail->getPositionY(), tailY);
    }

    if (!hasFont()) GTEST_SKIP() << SYSTEM_FONT << " is missing (Debian package fonts-noto-cjk)";
    const float half = BUBBLE_TEXT_WIDTH / 2;   // a bubble's label is as wide as its text may be
    // Doubled because createWithTail halves x for the window's place. Being even, x halves without
    // loss, and the tail can be compared exactly below.
    const int x = 2 * int(std::lround(-400 + half));   // the window at half of it: 80 over on the left
    std::unique_ptr<FontWindow> bubble(FontWindow::createWithTail("win01.png", TEXT, x, 0, 0, 0, 2, false));
    EXPECT_NEAR(bubble->background->getPositionX(), 80, 1);
    EXPECT_NEAR(labelOf(*bubble)->getPositionX(), 80, 1);
    EXPECT_EQ(tailOf(*bubble)->getPositionX(), float(x / 2));
}

TEST_F(FontWindowTest, ABubbleWrapsItsTextInsideItsPictureAndLogsATextTooTallForIt) {
    if (!hasFont()) GTEST_SKIP() << SYSTEM_FONT << " is missing (Debian package fonts-noto-cjk)";
    const struct {
        const char* what;
        const char* text;
        size_t lines;
        bool tooTall;
    } cases[] = {
        {"one short line", "Evening.", 1, false},
        {"a line wider than the bubble", "Ah, evening. Room for one tired man tonight?", 2, false},
        {"its own break kept", "Ah, evening.\nRoom for one?", 2, false},
        {"Japanese without spaces", "ごちそうさま。明日もまた会社です。", 2, false},
        {"more lines than the bubble holds", "One tired man. Two tired men. Three tired men. Four tired men.", 3, true},
    };
    writeAsset("win02.png", pngBytes(440, 140));   // a guest's bubble: two lines and the margins
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each row, so the count below belongs to this text alone.
        log.clear();
        // Near the left edge, where an unwrapped text was pushed to the screen's edge.
        std::unique_ptr<FontWindow> bubble(FontWindow::createWithTail("win02.png", c.text, -352, 0, 0, 0, 1, false));
        engine::Label* label = labelOf(*bubble);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getStringNumLines(), c.lines);
        const engine::Rect text = boxInParent(*bubble, *label);
        const engine::Rect picture = bubble->node->getNodeToParentTransform().apply(bubble->background->getBoundingBox());
        // Text and picture move together when the clamp acts, so their edges are compared with
        // each other, not with fixed places. The label is as wide as the text may be even for one
        // short word, so both margins match exactly.
        EXPECT_FLOAT_EQ(text.getMinX(), picture.getMinX() + FontWindow::BUBBLE_TEXT_MARGIN);
        EXPECT_FLOAT_EQ(text.getMaxX(), picture.getMaxX() - FontWindow::BUBBLE_TEXT_MARGIN);
        EXPECT_EQ(log.count("more than its bubble holds"), c.tooTall ? 1u : 0u);
    }

    // Without its picture the bubble has no width to wrap to: the text keeps its own lines.
    std::unique_ptr<FontWindow> blind(FontWindow::createWithTail("missing.png", "Ah, evening. Room for one tired man?", 0,
                                                                 0, 0, 0, 1, false));
    EXPECT_EQ(labelOf(*blind)->getStringNumLines(), 1u);
}

TEST_F(FontWindowTest, OffsetChildrenMovesEverythingButTheBackground) {
    std::unique_ptr<FontWindow> window(FontWindow::create("win01.png", nullptr, 0, 0, 0, 0, 1));
    engine::Sprite* effect = engine::Sprite::create("marker.png");
    effect->setPosition(0, 240);
    window->AddChild(effect, 3);
    engine::Label* label = window->AddLabel("text", 0, -88, 1);
    // The offset is added to each child's own place: 240 - 80 = 160 for the effect and -88 - 80 =
    // -168 for the label.
    window->OffsetChildren(4, -80);
    EXPECT_EQ(window->background->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(effect->getPosition(), engine::Vec2(4, 160));
    EXPECT_EQ(label->getPosition(), engine::Vec2(4, -168));

    // Moving the window moves the root; the children's places are relative to it and stay as they
    // were.
    window->setPosition(engine::Vec2(12, 34));
    EXPECT_EQ(window->node->getPosition(), engine::Vec2(12, 34));
    EXPECT_EQ(effect->getPosition(), engine::Vec2(4, 160));
}
