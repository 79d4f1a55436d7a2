// Money on the running stall: clamping and food unlocks, the price unit, a
// guest's payment with its coin and till sound, the reward shower counting the
// display up, and the reward of a video (money or a rush), also when the video
// comes from the desktop host.
#include "stall_fixture.h"

#include "DesktopHost.h"

#include "monetization/CorvaCore.h"
#include "monetization/IncentiveDialog.h"
#include "screens/CountingValue.h"
#include "screens/Food.h"
#include "screens/FontWindow.h"
#include "screens/Number.h"
#include "stall/GameMan.h"
#include "stall/Guest.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int ALICE = 1;

GameMan* stall() {
    return GameMan::GetInstance();
}

/// The money display read from its digit pictures ("number01.png": 1..9 then 0, 21 wide).
int shown() {
    std::vector<engine::Sprite*> digits;
    for (engine::Node* child : stall()->moneyNumber->getChildren()) {
        auto* digit = dynamic_cast<engine::Sprite*>(child);
        if (digit && digit->isVisible()) digits.push_back(digit);
    }
    std::sort(digits.begin(), digits.end(),
              [](const engine::Sprite* a, const engine::Sprite* b) { return a->getPositionX() < b->getPositionX(); });
    int value = 0;
    for (const engine::Sprite* digit : digits) {
        const int x = int(digit->getTextureRect().origin.x);
        value = value * 10 + (x == 189 ? 0 : x / 21 + 1);
    }
    return value;
}

/// Seeds the engine's random source so that the next reward draw gives `reward`.
void nextRewardIs(int reward) {
    for (uint32_t seed = 1;; ++seed) {
        engine::seedRandom(seed);
        if (engine::randomInt(0, 1) != reward) continue;
        engine::seedRandom(seed);
        return;
    }
}

IncentiveDialog* banner() {
    for (engine::Node* child : stall()->getChildren()) {
        if (auto* dialog = dynamic_cast<IncentiveDialog*>(child)) return dialog;
    }
    return nullptr;
}

void releaseReward() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(corva::CorvaCore::RELEASE_RESOURCE_EVENT);
}

}  // namespace

class MoneyTest : public GuestStallTest {
protected:
    /// `coin` (a child of the stall's layer, landed and removed) came down on the purse: the coin
    /// "meter.png" draws 30 px in from its left edge and 26 down from its top.
    void expectLandedOnThePurse(const engine::Sprite* coin) const {
        const auto& scene = layer->getChildren();
        const auto meter = std::find_if(scene.begin(), scene.end(), [](const engine::Node* child) {
            auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            return sprite && sprite->getTexture() == texture("meter.png");
        });
        ASSERT_NE(meter, scene.end());
        const engine::Rect meterBox = screenBox(*meter);
        const engine::Vec2 purse(meterBox.getMinX() + 30, meterBox.getMaxY() - 26);
        ASSERT_EQ(coin->getParent(), nullptr);
        const engine::Vec2 landing = layer->convertToWorldSpace(coin->getPosition());
        EXPECT_NEAR(landing.x, purse.x, 4);
        EXPECT_NEAR(landing.y, purse.y, 4);
    }
};

TEST_F(MoneyTest, MoneyIsClampedAndUnlocksEveryFoodItReachesInFoodOrderForGood) {
    startStall();
    frame();
    stall()->SetMoney(-5);
    EXPECT_EQ(record().money, 0);
    stall()->SetMoney(1500000000);
    EXPECT_EQ(record().money, GameMan::MONEY_MAX);
    stall()->AddMoney(GameMan::MONEY_MAX);   // no overflow past the top
    EXPECT_EQ(record().money, GameMan::MONEY_MAX);
    ASSERT_EQ(stall()->windowQueue.size(), 2u);   // foods 3 (1000) and 4 (5000) at once, in order
    EXPECT_EQ(stall()->windowQueue[0].kind, GameMan::WINDOW_NEW_FOOD);
    EXPECT_EQ(stall()->windowQueue[0].param, 3);
    EXPECT_EQ(stall()->windowQueue[1].param, 4);
    EXPECT_EQ(record().foodLevel, 5);
    EXPECT_TRUE(record().foodUnlockFlags[3] && record().foodUnlockFlags[4]);

    stall()->SetMoney(0);
    EXPECT_EQ(record().foodLevel, 5);
    EXPECT_TRUE(record().foodUnlockFlags[4]);
    EXPECT_EQ(stall()->windowQueue.size(), 2u);

    for (auto [money, level] : {std::pair{0, 3}, {999, 3}, {1000, 4}, {4999, 4}, {5000, 5}, {-1, 0}}) {
        EXPECT_EQ(GameMan::GetOdenLevel(money), level) << money;
    }
}

TEST_F(MoneyTest, ThePriceUnitSumsThePotsFoodsAndEmptySlotsAddNothing) {
    startStall();
    const struct {
        std::array<int, 3> stock;
        int unit;
    } cases[] = {{{0, 1, 2}, 600}, {{3, Food::EMPTY_SLOT, 4}, 900}, {{Food::EMPTY_SLOT, Food::EMPTY_SLOT, Food::EMPTY_SLOT}, 0}};
    for (const auto& c : cases) {
        record().foodStock = c.stock;
        EXPECT_EQ(GameMan::GetChargeUnit(), c.unit);
    }
    for (auto [amount, sound] : {std::pair{999, "SE_Register.ogg"}, {1000, "SE_Register2.ogg"}, {9999, "SE_Register2.ogg"},
                                 {10000, "SE_Register3.ogg"}}) {
        const size_t before = sounds(sound);
        stall()->playSeCheck(amount);
        EXPECT_EQ(sounds(sound), before + 1) << amount;
    }
}

// The bill shows in the owner's window; the next touch pays once, with a coin flying from the
// seat to the money display, which shows the new sum when the coin lands.
TEST_F(MoneyTest, ACheckOutShowsTheBillAndATouchPaysItOnceWithAFlyingCoin) {
    seatGuest(1, ALICE, Guest::STATUS_SEATED, 0);   // nothing left to say: she asks to pay
    record().guestCharge[1] = 1800;
    record().money = 50;
    startStall();
    play(0.1);
    ASSERT_EQ(stall()->mode, GameMan::MODE_EVENT);
    ASSERT_EQ(stall()->modeKind, GameMan::EVENT_CHECKOUT);
    ASSERT_TRUE(stall()->eventWindow && stall()->ownerWindow);
    EXPECT_EQ(stall()->ownerWindow->node->getLocalZOrder(), 600);
    std::vector<std::string> ownerTexts;
    for (engine::Node* child : stall()->ownerWindow->node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) ownerTexts.push_back(label->getString());
    }
    EXPECT_EQ(ownerTexts, std::vector<std::string>{"that is 1800"});

    const size_t tills = sounds("SE_Register2.ogg");
    tap(engine::Vec2(0, 400));
    tap(engine::Vec2(0, 400));
    stall()->ButtonBackHandler(nullptr, engine::Button::TouchEventType::ENDED);   // back: one more tap
    EXPECT_EQ(record().money, 1850);
    EXPECT_EQ(sounds("SE_Register2.ogg"), tills + 1);
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
    ASSERT_EQ(stall()->coins.size(), 1u);
    const engine::RefPtr<engine::Sprite> coin(stall()->coins[0].sprite);   // kept to see it removed
    EXPECT_EQ(coin->getPosition(), *Guest::GetPos(1));
    EXPECT_EQ(coin->getLocalZOrder(), 801);
    EXPECT_EQ(shown(), 50);   // until the coin lands
    play(0.45);
    EXPECT_EQ(shown(), 50);
    play(0.1);
    EXPECT_TRUE(stall()->coins.empty());
    EXPECT_EQ(sounds("SE_CoinCount.ogg"), 1u);
    expectLandedOnThePurse(coin.get());
    play(CountingValue::COUNT_SECONDS);   // the display counts up to it
    EXPECT_EQ(shown(), 1850);
}

// The display counts from what it shows to the sum a coin brings, evenly over half a second,
// while the record holds the sum at once; a coin landing during a count counts on from there.
TEST_F(MoneyTest, TheDisplayCountsToANewSumOverHalfASecondWhileTheRecordHasItAtOnce) {
    record().money = 1000;
    startStall();
    frame();
    auto pay = [this](int amount) {
        stall()->AddMoney(amount);
        engine::Sprite* coin = engine::Sprite::create("coin01.png");   // no flight: it lands next frame
        layer->addChild(coin);
        stall()->coins.push_back({coin, record().money});
    };
    pay(2000);
    EXPECT_EQ(record().money, 3000);
    std::vector<int> seen;
    for (int f = 0; f < 15; ++f) {
        play(1.0 / 60);
        seen.push_back(shown());
    }
    EXPECT_GT(seen.front(), 1000);
    EXPECT_LT(seen.front(), 1100);   // no jump
    EXPECT_NEAR(seen.back(), 2000, 100);   // half way after a quarter of a second
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

    pay(2000);
    play(1.0 / 60);
    EXPECT_GT(shown(), seen.back());
    EXPECT_LT(shown(), seen.back() + 150);   // on from where it was, towards 5000
    play(CountingValue::COUNT_SECONDS);
    EXPECT_EQ(shown(), 5000);
}

TEST_F(MoneyTest, TheRewardShowerCountsUpInHundredsAndEndsOnTheExactSum) {
    record().money = 1000;
    startStall();
    frame();
    stall()->feverMoney(250);
    EXPECT_EQ(record().money, 1250);
    ASSERT_EQ(stall()->coins.size(), 3u);   // 250 / 100 + 1, 0.5 s apart
    std::vector<int> values;
    for (const auto& coin : stall()->coins) values.push_back(coin.money);
    EXPECT_EQ(values, (std::vector<int>{1100, 1200, 1250}));
    EXPECT_EQ(stall()->coins[0].sprite->getLocalZOrder(), 2001);
    const engine::RefPtr<engine::Sprite> first(stall()->coins[0].sprite);
    // Each coin counts the display up to its sum by the time the next lands.
    const struct {
        double at;
        int shown, within;
    } landings[] = {{0.45, 1000, 0}, {0.98, 1100, 10}, {1.48, 1200, 10}, {2.05, 1250, 0}};
    double played = 0;
    for (const auto& l : landings) {
        play(l.at - played);
        played = l.at;
        EXPECT_NEAR(shown(), l.shown, l.within) << l.at;
        if (l.at == 0.98) expectLandedOnThePurse(first.get());
    }
    EXPECT_TRUE(stall()->coins.empty());

    stall()->feverMoney(10000);
    EXPECT_EQ(stall()->coins.size(), 101u);
    EXPECT_EQ(stall()->coins[99].money, 11250);
    play(1.95);
    EXPECT_FALSE(stall()->coins.empty());
    play(0.1);   // the last one lands 2 s after the first left
    EXPECT_TRUE(stall()->coins.empty());
    play(CountingValue::COUNT_SECONDS);
    EXPECT_EQ(shown(), 11250);
}

// A reward of the largest guest book (hundreds of complaints at a dear pot) would be thousands
// of sprites made in one frame: the shower keeps its length and its end with fewer coins.
TEST_F(MoneyTest, ALargeRewardShowerIsBoundedInCoinsButKeepsItsLengthAndItsEnd) {
    startStall();
    frame();
    stall()->feverMoney(1000000);
    EXPECT_EQ(record().money, 1000000);
    ASSERT_EQ(stall()->coins.size(), size_t(GameMan::MAX_FEVER_COINS));
    int last = 0;
    for (const auto& coin : stall()->coins) {
        EXPECT_GT(coin.money, last);
        last = coin.money;
    }
    EXPECT_EQ(last, 1000000);
    play(1.95);
    EXPECT_FALSE(stall()->coins.empty());
    play(0.1);
    EXPECT_TRUE(stall()->coins.empty());
    play(CountingValue::COUNT_SECONDS);
    EXPECT_EQ(shown(), 1000000);
}

TEST_F(MoneyTest, AMoneyRewardPaysByTheComplaintsHeardAndAtLeastTenAfterADelayWithTheBanner) {
    startStall();
    frame();
    const struct {
        int heard;
        int amount;
    } cases[] = {{0, 10}, {4, 3000}};   // 600 x (4 x 0.5) x 2.5
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        record().money = 0;
        record().guchiCount.clear();
        for (int i = 0; i < c.heard; ++i) record().guchiCount[101 + i] = 1;
        nextRewardIs(IncentiveDialog::REWARD_MONEY);
        const size_t horns = sounds("SE_TrainHorn.ogg");
        releaseReward();
        EXPECT_EQ(sounds("SE_TrainHorn.ogg"), horns + 1);
        ASSERT_TRUE(banner());
        EXPECT_EQ(banner()->getLocalZOrder(), 801);
        play(1.45);
        EXPECT_EQ(record().money, 0);
        play(0.1);
        EXPECT_EQ(record().money, c.amount);
        play(2.5);   // the coins land; the banner has gone
        EXPECT_EQ(shown(), c.amount);
        EXPECT_FALSE(banner());
    }
}

TEST_F(MoneyTest, ARushStartsAfterADelayAndLastsTwoAndAQuarterSeconds) {
    startStall();
    frame();
    nextRewardIs(IncentiveDialog::REWARD_FEVER);
    releaseReward();
    EXPECT_TRUE(banner());
    play(1.45);
    EXPECT_FALSE(stall()->fever);
    play(0.1);
    EXPECT_TRUE(stall()->fever);
    play(2.1);
    EXPECT_TRUE(stall()->fever);
    play(0.2);
    EXPECT_FALSE(stall()->fever);
    EXPECT_EQ(record().money, 0);
}

// End to end through the desktop host: the game asks for a video, the simulated one plays,
// its reward and close reach the ad core, and 0.5 s after the close the reward is granted.
TEST_F(MoneyTest, AVideoFromTheDesktopHostGrantsItsRewardHalfASecondAfterItsClose) {
    desktop::DesktopHost host;
    corva::HostBridge::install(&host);
    startStall();
    frame();
    nextRewardIs(IncentiveDialog::REWARD_MONEY);
    corva::HostBridge::ZelCallJava("ShowVideo");
    play(desktop::DesktopHost::VIDEO_SECONDS + 0.1);
    EXPECT_EQ(log.count("DesktopHost: simulated video ended with a reward of 1"), 1u);
    EXPECT_TRUE(corva::CorvaCore::getInstance()->rewardEarned);
    const engine::Vec2 close = desktop::DesktopHost::CLOSE_CENTER;
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->handleTouchBegan(0, close);
    events->handleTouchEnded(0, close);
    EXPECT_EQ(log.count("DesktopHost: simulated video closed"), 1u);
    play(0.45);
    EXPECT_FALSE(banner());
    play(0.1);
    EXPECT_EQ(log.count("callbackAdMovieIncentive start"), 1u);
    EXPECT_TRUE(banner());
    play(1.5);
    EXPECT_EQ(record().money, 10);   // nothing heard yet: the least reward
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);   // the touch on the video reached no balloon
}
