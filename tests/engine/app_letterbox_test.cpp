#include "engine/Director.h"

#include <gtest/gtest.h>

using engine::Director;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

class Letterbox : public ::testing::Test {
protected:
    void TearDown() override { Director::destroyInstance(); }
};

void expectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

}  // namespace

// Show-all keeps 640 x 1136 whole and centred; window points (y down) map to
// design points (y up), the bars outside the design area.
TEST_F(Letterbox, ViewportAndPointConversionForWindowSizes) {
    const struct {
        Size frame;
        Rect viewport;
    } cases[] = {
        {{640, 1136}, {0, 0, 640, 1136}},         // exact
        {{1280, 2272}, {0, 0, 1280, 2272}},       // twice as large
        {{360, 640}, {0, 0.5f, 360, 639}},        // the desktop window, a hair wider than design
        {{1136, 1136}, {248, 0, 640, 1136}},      // square: bars left and right
        {{640, 568}, {160, 0, 320, 568}},         // short: half scale, bars left and right
        {{1080, 2400}, {0, 241.5f, 1080, 1917}},  // tall phone: bars top and bottom
    };
    Director* director = Director::getInstance();
    ASSERT_EQ(director->getDesignResolutionSize(), Size(640, 1136));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << " x " << c.frame.height);
        director->setFrameSize(c.frame.width, c.frame.height);
        const Rect v = director->getViewport();
        EXPECT_NEAR(v.origin.x, c.viewport.origin.x, 0.5);
        EXPECT_NEAR(v.origin.y, c.viewport.origin.y, 0.5);
        EXPECT_NEAR(v.size.width, c.viewport.size.width, 0.5);
        EXPECT_NEAR(v.size.height, c.viewport.size.height, 0.5);
        EXPECT_NEAR(v.size.width / v.size.height, 640.0 / 1136.0, 1e-4);

        expectNear(director->convertToDesign(Vec2(v.getMinX(), v.getMinY())), Vec2(0, 1136), "top left");
        expectNear(director->convertToDesign(Vec2(v.getMaxX(), v.getMaxY())), Vec2(640, 0), "bottom right");
        expectNear(director->convertToDesign(Vec2(v.getMidX(), v.getMidY())), Vec2(320, 568), "centre");
        // A point in the left or top bar (or on the window's edge) is outside the design area.
        const Vec2 corner = director->convertToDesign(Vec2(0, 0));
        EXPECT_TRUE(corner.x <= 0 && corner.y >= 1136) << corner.x << ", " << corner.y;
    }
}

TEST_F(Letterbox, IgnoresEmptyFrameSizes) {
    Director* director = Director::getInstance();
    director->setFrameSize(720, 1280);
    director->setFrameSize(0, 500);
    director->setFrameSize(500, -1);
    EXPECT_EQ(director->getFrameSize(), Size(720, 1280));
}
