// The game manager's money: setting it with the food unlocks it brings, the
// price unit of a complaint, paying a guest with its flying coin, the till
// sounds, and the reward of a watched video (a coin shower or a guest rush).
//
// The money display follows the coins: each coin carries the sum the display
// counts to when it lands (the frame step's LandCoins), the last one the real
// sum; the record holds the real sum at once.
#include "stall/GameMan.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "monetization/IncentiveDialog.h"
#include "screens/Food.h"
#include "stall/Guest.h"
#include "stall/GuestMan.h"

#include "engine/ActionEase.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace {

const char* const COIN_PICTURE = "coin01.png";
constexpr float EASE_RATE = 2;

// Coins fly to the purse on the left of the money display ("meter.png"); a guest's from the seat.
const engine::Vec2 PURSE_AT(-288, 530);
constexpr float PAYMENT_SECONDS = 0.5f;
constexpr int PAYMENT_Z = 801;

// The reward shower: one coin per 100, over about 2 s, each at most 0.5 s in flight.
constexpr int FEVER_COIN_VALUE = 100;
constexpr float FEVER_SECONDS = 2.0f;
constexpr float FEVER_MAX_STEP = 0.5f;
constexpr int FEVER_Z = 2001;

// The reward of a video.
constexpr float REWARD_DELAY = 1.5f;        // s from the release event to the coins or the rush
constexpr float RUSH_SECONDS = 2.25f;
constexpr int REWARD_MIN = 10;
constexpr int DIALOG_Z = 801;

PlayerRecordData& record() {
    return PlayerRecord::getInstance()->data;
}

}  // namespace

// --- Money and food unlocks ------------------------------------------------------------

void GameMan::SetMoney(int money) {
    PlayerRecordData& r = record();
    r.money = std::clamp(money, 0, MONEY_MAX);
    const int level = GetOdenLevel(r.money);
    while (r.foodLevel < level) {
        const size_t food = size_t(r.foodLevel);
        if (r.foodUnlockFlags.size() <= food) r.foodUnlockFlags.resize(food + 1, false);
        r.foodUnlockFlags[food] = true;
        NewFoodArrival(r.foodLevel);
        ++r.foodLevel;
    }
}

void GameMan::AddMoney(int amount) {
    const long long sum = (long long)record().money + amount;
    SetMoney(int(std::clamp<long long>(sum, 0, MONEY_MAX)));
}

int GameMan::GetOdenLevel(int money) {
    int level = 0;
    while (level < GameSystemData::getFoodMax() && Food::GetLevelUp(level) <= money) ++level;
    return level;
}

int StallServices::GetChargeUnit() {
    long long unit = 0;
    for (int food : PotFoods()) unit += Food::GetCharge(food);
    // Each price may be up to what money holds; so is their sum.
    return int(std::min<long long>(unit, GameMan::MONEY_MAX));
}

std::vector<int> StallServices::PotFoods() {
    const PlayerRecordData& r = record();
    std::vector<int> foods;
    for (auto slot = r.foodStock.rbegin(); slot != r.foodStock.rend(); ++slot) {
        if (*slot == Food::EMPTY_SLOT) continue;
        if (*slot < 0 || *slot >= GameSystemData::getFoodMax()) {
            engine::logWarning("GameMan: the pot's stock holds food %d, which the content lacks", *slot);
            continue;
        }
        foods.push_back(*slot);
    }
    return foods;
}

// --- Paying a guest ----------------------------------------------------------------------

int GameMan::payGuestMoney() {
    return payGuestMoney(eventSeat);
}

int GameMan::payGuestMoney(int seat) {
    Guest* guest = guestMan->GetGuest(seat);
    if (!guest) {
        engine::logWarning("GameMan: no guest in seat %d to pay", seat);
        return 0;
    }
    const int amount = guest->GetCharge();
    AddMoney(amount);
    engine::log("GameMan: guest %d in seat %d paid %d; money %d", guest->id, seat, amount, record().money);
    engine::Sprite* coin = engine::Sprite::create(COIN_PICTURE);
    coin->setPosition(Guest::GetPos(seat).value_or(engine::Vec2()));
    coin->runAction(engine::EaseOut::create(engine::MoveTo::create(PAYMENT_SECONDS, PURSE_AT), EASE_RATE));
    gameLayer->addChild(coin, PAYMENT_Z);
    coins.push_back({coin, record().money});
    return amount;
}

void GameMan::playSeCheck(int amount) {
    PlaySE(amount > 9999 ? "SE_Register3.ogg" : amount > 999 ? "SE_Register2.ogg" : "SE_Register.ogg");
}

// --- Rewards -----------------------------------------------------------------------------

void GameMan::feverMoney(int amount) {
    const int before = record().money;
    AddMoney(amount);
    const int after = record().money;

    // One coin per 100 counts the display up in hundreds; a reward too large for that many
    // sprites in one frame is shown by MAX_FEVER_COINS coins of even shares instead.
    const int perHundred = std::max(amount, 0) / FEVER_COIN_VALUE + 1;
    const int count = std::min(perHundred, MAX_FEVER_COINS);
    const float step = std::min(FEVER_SECONDS / float(count), FEVER_MAX_STEP);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 start(-visible.width / 3 + 28, visible.height / 3 + 40);
    for (int i = 0; i < count; ++i) {
        const long long shown = count == perHundred ? (long long)before + (long long)FEVER_COIN_VALUE * (i + 1)
                                                    : (long long)before + (long long)amount * (i + 1) / count;
        const int money = i == count - 1 ? after : int(std::min<long long>(shown, after));
        engine::Sprite* coin = engine::Sprite::create(COIN_PICTURE);
        coin->setVisible(false);
        coin->setPosition(start);
        coin->runAction(engine::Sequence::create(
            engine::DelayTime::create(float(i) * step), engine::Show::create(),
            engine::EaseOut::create(engine::MoveTo::create(step, PURSE_AT), EASE_RATE)));
        gameLayer->addChild(coin, FEVER_Z);
        coins.push_back({coin, money});
    }
}

void GameMan::callbackAdMovieIncentive() {
    engine::log("callbackAdMovieIncentive start");
    const int reward = engine::randomInt(IncentiveDialog::REWARD_MONEY, IncentiveDialog::REWARD_FEVER);
    PlaySE("SE_TrainHorn.ogg");
    int amount = 0;
    if (reward == IncentiveDialog::REWARD_MONEY) {
        const PlayerRecordData& r = record();
        const long heard = std::count_if(r.guchiCount.begin(), r.guchiCount.end(),
                                         [](const auto& entry) { return entry.second != 0; });
        // Single precision, truncated; kept within the money's range before the conversion.
        const float value = float(GetChargeUnit()) * (float(heard) * 0.5f) * 2.5f;
        amount = value < float(MONEY_MAX) ? int(value) : MONEY_MAX;
        amount = std::max(amount, REWARD_MIN);
        runAction(engine::Sequence::create(engine::DelayTime::create(REWARD_DELAY),
                                           engine::CallFunc::create([this, amount] { feverMoney(amount); })));
    } else {
        runAction(engine::Sequence::create(engine::DelayTime::create(REWARD_DELAY),
                                           engine::CallFunc::create([this] { fever = true; }),
                                           engine::DelayTime::create(RUSH_SECONDS),
                                           engine::CallFunc::create([this] { fever = false; })));
    }
    IncentiveDialog* dialog = IncentiveDialog::create();
    addChild(dialog, DIALOG_Z);
    dialog->show(reward, amount);
}
