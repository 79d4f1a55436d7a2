// The game manager's story side: the events the guests raise (new guest,
// greeting, regular level, new text, check-out, the owner's advice), what
// closes a check-out and an owner event, and paying a guest.
//
// Announcements are queued as WindowRequests and served by the frame step
// when the stall is quiet; the check-out and the owner's advice hold the
// stall in MODE_EVENT until a touch closes them.
#include "stall/GameMan.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "screens/Food.h"
#include "screens/FontWindow.h"
#include "screens/Number.h"
#include "stall/BalloonMan.h"
#include "stall/Guest.h"
#include "stall/GuestMan.h"

#include "engine/Log.h"

#include <algorithm>

namespace {

PlayerRecordData& record() {
    return PlayerRecord::getInstance()->data;
}

}  // namespace

// --- Events raised by the guests -----------------------------------------------------

void GameMan::NewGuestArrival(int guestId) {
    record().regular[guestId] = 0;
    windowQueue.emplace_back(WINDOW_NEW_GUEST, guestId);
}

void GameMan::StartGuestAppear(int, int) {
    // The welcome and the guest's reply are two timed windows; they come with the message
    // windows. The greeting never changes the mode.
}

void GameMan::GuestRegularUp(int guestId) {
    windowQueue.emplace_back(WINDOW_GUEST_REGULAR_UP, guestId);
}

void GameMan::NewTextArrival(int, int complaintId) {
    UpdateNewOyaji();
    windowQueue.emplace_back(WINDOW_NEW_TEXT, complaintId);
}

void GameMan::StartGuestExit(int, int seat) {
    // The guest's check comment and the bill come with the message windows.
    mode = MODE_EVENT;
    modeKind = EVENT_CHECKOUT;
    eventSeat = seat;
}

void GameMan::RequestOyajiEvent(int guestId) {
    windowQueue.emplace_back(WINDOW_OYAJI_EVENT, guestId);
}

void GameMan::ExecOyajiEvent(int guestId) {
    const auto& seats = record().characterId;
    const auto seat = std::find(seats.begin(), seats.end(), guestId);
    if (seat == seats.end()) {
        engine::log("GameMan: the owner's advice for guest %d finds it no longer seated", guestId);
        return;
    }
    StartOyajiEvent(guestId, int(seat - seats.begin()));
}

void GameMan::StartOyajiEvent(int, int seat) {
    // The guest's advise text and the owner's reply come with the message windows.
    mode = MODE_EVENT;
    modeKind = EVENT_OYAJI;
    eventSeat = seat;
    eventHoldTimer = OYAJI_HOLD_SECONDS;
    guestMan->ChangeColor(true, seat);
    balloonMan->SetVisibleAll(false);
}

// --- Closing the events --------------------------------------------------------------

void GameMan::CloseEventWindows() {
    for (FontWindow** window : {&eventWindow, &ownerWindow}) {
        if (*window) (*window)->FadeOut();
        *window = nullptr;
    }
}

void GameMan::CloseCheckOut() {
    CloseEventWindows();
    playSeCheck(payGuestMoney());
    guestMan->Exit(eventSeat);
    mode = MODE_PLAY;
}

void GameMan::CloseOyajiEvent() {
    CloseEventWindows();
    const int guestId = record().characterId[size_t(eventSeat)];
    balloonMan->SetVisibleAll(true);
    balloonMan->ClearAll(guestId);   // their prices join the bill
    playSeCheck(payGuestMoney());
    guestMan->Exit(eventSeat);
    guestMan->ChangeColor(false, eventSeat);
    // The guest's ending, when the guests it needs have theirs, comes with the ending layers.
    mode = MODE_PLAY;
}

// --- Money ---------------------------------------------------------------------------

int GameMan::GetChargeUnit() {
    int unit = 0;
    for (int food : PotFoods()) unit += Food::GetCharge(food);
    return unit;
}

std::vector<int> GameMan::PotFoods() {
    const PlayerRecordData& r = record();
    std::vector<int> foods;
    for (auto slot = r.foodStock.rbegin(); slot != r.foodStock.rend(); ++slot) {
        if (*slot == Food::EMPTY_SLOT) continue;
        if (*slot < 0 || *slot >= GameSystemData::getFoodMax()) {
            engine::log("GameMan: the pot's stock holds food %d, which the content lacks", *slot);
            continue;
        }
        foods.push_back(*slot);
    }
    return foods;
}

void GameMan::AddMoney(int amount) {
    PlayerRecordData& r = record();
    r.money = int(std::clamp<long long>((long long)r.money + amount, 0, MONEY_MAX));
}

int GameMan::payGuestMoney() {
    return payGuestMoney(eventSeat);
}

int GameMan::payGuestMoney(int seat) {
    Guest* guest = guestMan->GetGuest(seat);
    if (!guest) {
        engine::log("GameMan: no guest in seat %d to pay", seat);
        return 0;
    }
    const int amount = guest->GetCharge();
    AddMoney(amount);
    // Until the coin flies from the seat to the display, the display shows the sum at once.
    if (moneyNumber) moneyNumber->SetNumber(record().money);
    return amount;
}

void GameMan::playSeCheck(int amount) {
    PlaySE(amount > 9999 ? "SE_Register3.ogg" : amount > 999 ? "SE_Register2.ogg" : "SE_Register.ogg");
}
