// Stocking: the stocking menu with the selection and its cost, the automatic
// choice, and paying for the pot. The manual list is in GameManSiireManual.cpp.
#include "stall/GameMan.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "screens/Food.h"
#include "screens/Number.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace {

constexpr int SIIRE_Z = 900;
constexpr int TAG_AUTO_BUTTON = 7;
constexpr int TAG_MANUAL_BUTTON = 8;
constexpr float SELECTION_SPACING = 176;   // between the selection's small pictures

using Handler = std::function<void(engine::Ref*, engine::Button::TouchEventType)>;

PlayerRecordData& record() {
    return PlayerRecord::getInstance()->data;
}

/// What stocking `food` costs. A negative cost price (broken content) costs 0, so that
/// stocking never adds money.
int stockingPrice(int food) {
    const int price = Food::GetPrice(food);
    if (price >= 0) return price;
    engine::logWarning("GameMan: food %d has the cost price %d; stocking it costs 0", food, price);
    return 0;
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void sortUnique(std::vector<int>& list) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

engine::Button* addButton(engine::Node* parent, const char* normal, const char* pressed, float x, float y,
                          Handler handler) {
    engine::Button* button = engine::Button::create(normal, pressed);
    button->setPosition(x, y);
    button->addTouchEventListener(std::move(handler));
    parent->addChild(button, 1);
    return button;
}

/// The automatic choice: up to three foods within the money, favourites of the guests who
/// still have stories to tell first. Every draw comes from the stall's generator.
class AutoStocking {
public:
    AutoStocking(GameMan& stall, const PlayerRecordData& r) : stall(stall), r(r), budget(r.money) {}

    /// The chosen foods in random order; fewer than three when the money or the content runs out.
    std::vector<int> Choose() {
        CollectCandidates();
        engine::log("=============");
        if (favourites.empty()) return {};
        sortUnique(favourites);
        PickGuests();
        sortUnique(chosen);   // two guests may have taken the same food; its price stays spent
        FillFromFavourites();
        FillFromAllFoods();
        std::shuffle(chosen.begin(), chosen.end(), stall.random);
        return chosen;
    }

private:
    bool Unlocked(int food) const {
        return food >= 0 && size_t(food) < r.foodUnlockFlags.size() && r.foodUnlockFlags[size_t(food)];
    }

    /// Takes `food` when the budget allows; true when it did.
    bool TakeIfAffordable(int food) {
        const int price = stockingPrice(food);
        if (price > budget) return false;
        chosen.push_back(food);
        budget -= price;
        return true;
    }

    /// Guests with stories left (every guest after the main ending) who like an unlocked food.
    void CollectCandidates() {
        for (int guest : GameSystemData::getGuestAllIds()) {
            const auto flag = r.endingFlag.find(guest);
            if (!r.endApplied && flag != r.endingFlag.end() && flag->second) continue;
            bool likesAnUnlockedFood = false;
            for (int food : GameSystemData::getFavFood(guest)) {
                if (!Unlocked(food)) continue;
                favourites.push_back(food);
                likesAnUnlockedFood = true;
            }
            if (likesAnUnlockedFood) candidates.push_back(guest);
        }
    }

    /// Up to three guests at random (only two of exactly three candidates), each taking
    /// its dearest unlocked favourite within the budget.
    void PickGuests() {
        for (size_t k = 0; k < GameMan::SIIRE_SLOTS; ++k) {
            if (candidates.empty() || candidates.size() < k) break;
            const size_t drawn = size_t(stall.Range(0, int(candidates.size())));
            const int guest = candidates[drawn];
            candidates.erase(candidates.begin() + long(drawn));
            engine::log("選ばれた客=%d", guest);
            for (const FoodPriceData& favourite : GameSystemData::getFavFoodData(guest)) {
                if (!Unlocked(favourite.foodId) || !TakeIfAffordable(favourite.foodId)) continue;
                favourites.erase(std::remove(favourites.begin(), favourites.end(), favourite.foodId), favourites.end());
                engine::log("客から選定: %d", favourite.foodId);
                break;
            }
        }
    }

    /// Random favourites left over; one too dear is dropped for good.
    void FillFromFavourites() {
        while (chosen.size() < GameMan::SIIRE_SLOTS && !favourites.empty()) {
            const size_t drawn = size_t(stall.Range(0, int(favourites.size())));
            const int food = favourites[drawn];
            favourites.erase(favourites.begin() + long(drawn));
            engine::log("抽選: %d", food);
            TakeIfAffordable(food);
        }
    }

    /// Then any food not chosen yet, locked or not, in random order; each is looked at once, so
    /// this ends when nothing left fits the budget or the content has no more foods.
    void FillFromAllFoods() {
        if (chosen.size() >= GameMan::SIIRE_SLOTS) return;
        std::vector<int> others;
        for (int food : GameSystemData::getAllFoodIds()) {
            if (!contains(chosen, food)) others.push_back(food);
        }
        std::shuffle(others.begin(), others.end(), stall.random);
        for (int food : others) {
            if (chosen.size() >= GameMan::SIIRE_SLOTS) break;
            engine::log("お気に入り以外からの抽選: %d", food);
            TakeIfAffordable(food);
        }
    }

    GameMan& stall;
    const PlayerRecordData& r;
    int budget;                    // money not yet spent on the chosen foods, never negative
    std::vector<int> candidates;   // guest ids not drawn yet
    std::vector<int> favourites;   // unlocked favourites of the candidates, not chosen yet
    std::vector<int> chosen;
};

}  // namespace

// --- Stocking menu -------------------------------------------------------------------

void GameMan::SiireMenuInit() {
    EnterMenu(MENU_SIIRE);
    siireLayer = engine::Layer::create();
    addChild(siireLayer, SIIRE_Z);
    siireLayer->addChild(engine::Sprite::create("bg03_01.png"), 0);
    siireListLayer = engine::Layer::create();
    AddScrollView(siireLayer, MENU_PAPER, 0)->addChild(siireListLayer);
    engine::Sprite* window = engine::Sprite::create("win08.png");
    window->setPosition(0, 192);
    siireLayer->addChild(window, 1);
    siireSelectedLayer = engine::Layer::create();
    siireLayer->addChild(siireSelectedLayer, 2);
    engine::Sprite* panel = engine::Sprite::create("siire01.png");
    panel->setPosition(0, -351);
    siireLayer->addChild(panel, 1);

    siireCostNumber = Number::create();
    InitMoneyDigits(siireCostNumber, moneyNumber);
    siireCostNumber->setPosition(512, 28);
    panel->addChild(siireCostNumber);

    addButton(siireLayer, "btn06_01.png", "btn06_02.png", 74, -431,
              [this](engine::Ref* s, engine::Button::TouchEventType t) { ButtonSiireHandler(s, t); });
    SiireSelectedInit();

    siireSelected = record().foodStock;
    UpdateSiireSelected();
    UpdateSiireFood();
    pageCount = (GameSystemData::getFoodMax() - 1) / SIIRE_FOODS_PER_PAGE + 1;
    siireMoneyNumber->SetNumber(record().money);
}

void GameMan::SiireMenuTerm() {
    scrolling = false;
    siireLayer->removeFromParent();   // the list, the selection and every button go with it
    siireLayer = nullptr;
    siireListLayer = nullptr;
    siireSelectedLayer = nullptr;
    siireCostNumber = nullptr;
    std::fill(siireFoodSprites.begin(), siireFoodSprites.end(), nullptr);
    siireMarks.fill(nullptr);
    pagerDots.clear();
    if (menu == MENU_SIIRE_MANUAL) PopMenu();
    LeaveMenu(MENU_SIIRE);
}

void GameMan::SiireSelectedInit() {
    addButton(siireLayer, "btn16_01.png", "btn16_02.png", 0, -25,
              [this](engine::Ref* s, engine::Button::TouchEventType t) { ButtonAutoSiireHandler(s, t); })
        ->setTag(TAG_AUTO_BUTTON);
    addButton(siireLayer, "btn17_01.png", "btn17_02.png", 0, -200,
              [this](engine::Ref* s, engine::Button::TouchEventType t) { ButtonManualSiireHandler(s, t); })
        ->setTag(TAG_MANUAL_BUTTON);
}

void GameMan::SiireSelectedTerm() {
    siireLayer->removeChildByTag(TAG_AUTO_BUTTON);
    siireLayer->removeChildByTag(TAG_MANUAL_BUTTON);
}

void GameMan::ButtonSiireHandler(engine::Ref*, engine::Button::TouchEventType type) {
    if (type != engine::Button::TouchEventType::ENDED) return;
    PlayerRecordData& r = record();
    const bool anyFood = std::any_of(siireSelected.begin(), siireSelected.end(),
                                     [](int food) { return food != Food::EMPTY_SLOT; });
    // siireCost is never negative, so money stays within 0 .. its old value.
    if (!anyFood || r.money < siireCost) {
        PlaySE("SE_Tap_Error.ogg");
        return;
    }
    PlaySE("SE_Tap_Fix.ogg");
    SetMoney(r.money - siireCost);
    moneyShown.CountTo(r.money);
    r.foodStock = siireSelected;
    r.foodBalance = FULL_POT;
    engine::log("GameMan: stocked foods %d, %d, %d for %d; money %d", siireSelected[0], siireSelected[1],
                siireSelected[2], siireCost, r.money);
    SiireMenuTerm();
    UpdatePotSprite();
    autoPaging = false;
}

void GameMan::ButtonAutoSiireHandler(engine::Ref*, engine::Button::TouchEventType type) {
    if (type != engine::Button::TouchEventType::ENDED) return;
    PlaySE("SE_Tap_Fix.ogg");
    const std::vector<int> chosen = AutoStocking(*this, record()).Choose();
    for (size_t slot = 0; slot < siireSelected.size(); ++slot) {
        siireSelected[slot] = slot < chosen.size() ? chosen[slot] : Food::EMPTY_SLOT;
    }
    UpdateSiireSelected();
    UpdateSiireFood();
}

void GameMan::ButtonManualSiireHandler(engine::Ref*, engine::Button::TouchEventType type) {
    if (type != engine::Button::TouchEventType::ENDED) return;
    PlaySE("SE_Tap_Fix.ogg");
    SiireSelectedTerm();
    SiireManualInit();
}

void GameMan::UpdateSiireFood() {
    long long cost = 0;
    for (int food : siireSelected) {
        if (food != Food::EMPTY_SLOT) cost += stockingPrice(food);
    }
    // Three cost prices can pass the int range; any such sum is beyond all money anyway.
    siireCost = int(std::min<long long>(cost, INT_MAX));
    siireCostNumber->SetNumber(siireCost);
}

void GameMan::UpdateSiireSelected() {
    siireSelectedLayer->removeAllChildren();
    const bool inList = menu == MENU_SIIRE_MANUAL;
    if (inList) {
        for (engine::Sprite* mark : siireMarks) mark->setVisible(false);
    }
    for (int slot = 0; slot < SIIRE_SLOTS; ++slot) {
        const int food = siireSelected[size_t(slot)];
        engine::Sprite* picture = Food::CreateSiireSelectedSprite(food);
        picture->setPosition(SELECTION_SPACING * float(slot) - SELECTION_SPACING, 207);
        siireSelectedLayer->addChild(picture);
        if (inList) UpdateOdenSelected(food, slot);
    }
}
