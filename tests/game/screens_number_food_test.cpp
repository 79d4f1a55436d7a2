// The digit display and the ingredients' pictures and prices.
#include "stall_fixture.h"

#include "screens/Food.h"
#include "screens/Number.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <climits>
#include <vector>

using std::vector;

namespace {

// A sheet whose digit d is 10 + d wide, so that every shift shows which digit caused it.
constexpr float digitWidth(int d) {
    return float(10 + d);
}

// What the display shows at one moment. The sprite pointers are kept beside the geometry so that a
// test can tell a reused sprite from a new one.
struct Shown {
    vector<float> x;               // digit sprites from the units digit up
    vector<float> width;
    vector<engine::Sprite*> sprites;
};

// Reads the children in their stored order, so index 0 is the units digit. The unchecked cast
// requires that a Number holds nothing but sprites.
Shown shown(const Number& number) {
    Shown s;
    for (engine::Node* child : number.getChildren()) {
        auto* sprite = static_cast<engine::Sprite*>(child);
        s.x.push_back(sprite->getPositionX());
        s.width.push_back(sprite->getTextureRect().size.width);
        s.sprites.push_back(sprite);
    }
    return s;
}

}  // namespace

class NumberTest : public StallTest {
protected:
    // The sheet has to exist before Init runs, because a picture that does not load is ignored and
    // the display would then stay empty. Digit d is cut at x = 20 * d, so the widest, 9, spans 180
    // to 199 and still fits the 200 wide sheet.
    void SetUp() override {
        StallTest::SetUp();
        writeAsset("digits.png", pngBytes(200, 28));
        number = Number::create();
        number->retain();
        for (int d = 0; d < Number::DIGIT_COUNT; ++d) {
            number->Init(d, "digits.png", engine::Rect(float(20 * d), 0, digitWidth(d), 28));
        }
    }
    // Gives back the reference taken in SetUp while the base fixture is still up.
    void TearDown() override {
        number->release();
        StallTest::TearDown();
    }

    Number* number = nullptr;
};

TEST_F(NumberTest, DigitsAreRightAlignedAndShiftedByTheWidthOfTheDigitToTheirRight) {
    // Each x is the previous one minus the width of the digit to the right. For 12345 the 5 stands
    // at 0, the 4 at -15, the 3 at -15 - 14 = -29, the 2 at -29 - 13 = -42 and the 1 at -42 - 12 =
    // -54.
    const struct {
        int value;
        vector<float> x;
        vector<float> width;
    } cases[] = {
        {0, {0}, {digitWidth(0)}},
        {10, {0, -digitWidth(0)}, {digitWidth(0), digitWidth(1)}},
        {12345, {0, -15, -29, -42, -54}, {15, 14, 13, 12, 11}},
        {-8, {0}, {digitWidth(0)}},   // negative values show as 0
    };
    for (const auto& c : cases) {
        number->SetNumber(c.value);
        Shown s = shown(*number);
        EXPECT_EQ(s.x, c.x) << c.value;
        EXPECT_EQ(s.width, c.width) << c.value;
    }
    EXPECT_EQ(log.count("Number: -8 is negative, showing 0"), 1u);
}

TEST_F(NumberTest, SpritesAreReusedShrunkAndGrownAgain) {
    number->SetNumber(12345);
    vector<engine::Sprite*> five = shown(*number).sprites;
    ASSERT_EQ(five.size(), 5u);

    // Going from five digits to one keeps the units sprite and gives it a new cut-out: its width
    // changes from 15 to 17.
    number->SetNumber(7);
    Shown one = shown(*number);
    ASSERT_EQ(one.sprites.size(), 1u);
    EXPECT_EQ(one.sprites[0], five[0]);
    EXPECT_EQ(one.width[0], digitWidth(7));

    number->SetNumber(12345);
    Shown again = shown(*number);
    ASSERT_EQ(again.sprites.size(), 5u);
    EXPECT_EQ(again.sprites[0], five[0]);
    EXPECT_EQ(again.x, (vector<float>{0, -15, -29, -42, -54}));

    // The same value again leaves the sprites alone (a moved digit stays moved).
    again.sprites[2]->setPositionX(99);
    // A new layout would put this sprite, the hundreds digit, back at -29.
    number->SetNumber(12345);
    EXPECT_EQ(again.sprites[2]->getPositionX(), 99);
}

TEST_F(NumberTest, ShowsNothingUntilAllTenDigitsHaveAPicture) {
    Number* partial = Number::create();
    partial->Init(0, "digits.png", engine::Rect(0, 0, 10, 28));
    partial->Init(1, "no_such_sheet.png", engine::Rect(0, 0, 10, 28));   // does not load: ignored
    partial->Init(-1, "digits.png", engine::Rect());                       // no such digit: ignored
    partial->Init(10, "digits.png", engine::Rect());
    // Digit 5 has no picture yet, so the call logs an error and adds no sprite.
    partial->SetNumber(5);
    EXPECT_EQ(partial->getChildrenCount(), 0u);
    EXPECT_EQ(log.count("\tError - Number not init yet."), 1u);
    EXPECT_EQ(partial->GetTexture(1), nullptr);
    EXPECT_EQ(partial->GetTexture(10), nullptr);

    // A second display copies the first one's textures.
    for (int d = 1; d < Number::DIGIT_COUNT; ++d) partial->Init(d, number->GetTexture(d), engine::Rect(0, 0, 10, 28));
    // The refused 5 above must not count as the value on show, or the shortcut for an unchanged
    // value would skip this call too.
    partial->SetNumber(5);
    EXPECT_EQ(partial->getChildrenCount(), 1u);
    EXPECT_EQ(partial->GetTexture(3), texture("digits.png"));
}

using FoodTest = StallTest;

TEST_F(FoodTest, CutOutsFollowTheSheetGrids) {
    // The property sheet runs three to a row in steps of 200 from (8, 8): food 7 is column 1 of
    // row 2, giving (208, 408). The siire sheet is not in plain id order: food 7 starts 720 right
    // of food 0, less than seven tiles of 166.
    const struct {
        int food;
        engine::Rect siire, property, favorite, selected;
    } cases[] = {
        {0, {5, 5, 166, 174}, {8, 8, 200, 200}, {16, 16, 120, 120}, {8, 8, 144, 128}},
        {7, {725, 5, 166, 174}, {208, 408, 200, 200}, {576, 16, 120, 120}, {664, 8, 144, 128}},
        {17, {1445, 189, 166, 174}, {408, 1008, 200, 200}, {1136, 168, 120, 120}, {1320, 152, 144, 128}},
        {18, {}, {}, {}, {}},   // past the sheets
        {-1, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Food::GetSiireRect(c.food), c.siire) << c.food;
        EXPECT_EQ(Food::GetPropertyRect(c.food), c.property) << c.food;
        EXPECT_EQ(Food::GetFavoriteRect(c.food), c.favorite) << c.food;
        EXPECT_EQ(Food::GetSiireSelectedRect(c.food), c.selected) << c.food;
    }
    // One message from each of the four getters.
    EXPECT_EQ(log.count("Food: no picture for food 18 (0..17)"), 4u);
}

TEST_F(FoodTest, SpritesComeFromTheirSheets) {
    // The flag picks the sheet, and the cut-out is the same in both.
    engine::Sprite* tile = Food::CreateSiireSprite(7, true);
    EXPECT_EQ(tile->getTexture(), texture("od0_01.png"));
    EXPECT_EQ(tile->getTextureRect(), Food::GetSiireRect(7));
    Food::SetSiireSprite(tile, false);
    EXPECT_EQ(tile->getTexture(), texture("od0_02.png"));
    EXPECT_EQ(tile->getTextureRect(), Food::GetSiireRect(7));

    EXPECT_EQ(Food::CreatePropertySprite(3)->getTexture(), texture("od2_01.png"));
    EXPECT_EQ(Food::CreateFavoriteSprite(3)->getTextureRect(), Food::GetFavoriteRect(3));
    engine::Sprite* stock = Food::CreateSiireSelectedSprite(4);
    EXPECT_EQ(stock->getTexture(), texture("od4.png"));
    EXPECT_EQ(stock->getTextureRect(), Food::GetSiireSelectedRect(4));

    // An id without a picture still yields a sprite, of zero size, so the caller has a node to
    // work with.
    engine::Sprite* placeholder = Food::CreateSiireSelectedSprite(-1);
    EXPECT_EQ(placeholder->getContentSize(), engine::Size(0, 0));

    engine::Sprite* pot = engine::Sprite::create();
    Food::SetSpriteTexture(pot, 0, 2);
    // Both arguments count from 0 while the file names count from 1, so (0, 2) becomes 01_03.
    EXPECT_EQ(Food::GetPotFileName(0, 2), "od1_01_03.png");
    Food::SetSpriteTexture(pot, 4, 1);
    EXPECT_EQ(pot->getTexture(), texture("od1_05_02.png"));
}

TEST_F(FoodTest, PricesComeFromTheContentAndUnknownFoodsCostNothing) {
    EXPECT_EQ(Food::GetCharge(2), 300);
    EXPECT_EQ(Food::GetPrice(2), 30);
    EXPECT_EQ(Food::GetLevelUp(4), 5000);
    // Ids from an old or edited save: logged, no exception.
    EXPECT_EQ(Food::GetCharge(5), 0);
    EXPECT_EQ(Food::GetPrice(-2), 0);
    // A threshold of INT_MAX keeps an unknown food out of reach, where 0 would make it look
    // unlocked from the start.
    EXPECT_EQ(Food::GetLevelUp(9), INT_MAX);
    EXPECT_EQ(Food::GetPrice(-2), 0);
    EXPECT_EQ(log.count("Food: cost price of unknown food -2 (0..4)"), 2u);   // once per lookup
    EXPECT_EQ(log.count("Food: unlock threshold of unknown food 9 (0..4)"), 1u);

    // -1 is an empty stock slot: no food, nothing to report.
    log.clear();
    EXPECT_EQ(Food::GetCharge(-1), 0);
    EXPECT_EQ(Food::GetPrice(-1), 0);
    EXPECT_EQ(Food::GetLevelUp(-1), INT_MAX);
    // The streamed front() runs when the check fails, and then the log has at least one line.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}
