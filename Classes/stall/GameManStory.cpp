// The game manager's story side: the events the guests and the money raise
// (new guest, greeting, regular level, new text, new food, check-out, the
// owner's advice), what closes a check-out and an owner event, and the
// endings: a guest's ending, the main-ending chain and the way back to the
// title.
//
// Announcements are queued as WindowRequests and served by the frame step
// when the stall is quiet; the greeting shows at once for 2 s; the check-out
// and the owner's advice hold the stall in MODE_EVENT until a touch closes
// them, which a blinking hint in the owner's window asks for.
#include "stall/GameMan.h"

#include "data/EndingDAO.h"
#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "monetization/CorvaCore.h"
#include "platform/Util.h"
#include "screens/EndingLayer.h"
#include "screens/FontWindow.h"
#include "screens/Opening.h"
#include "screens/Title.h"
#include "stall/BalloonMan.h"
#include "stall/Guest.h"
#include "stall/GuestMan.h"

#include "engine/ActionGroups.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"

#include <algorithm>

namespace {

constexpr float GREETING_SECONDS = 2;   // shown before the greeting fades out
constexpr float GREETING_Z = 700;
constexpr float EVENT_Z = 600;          // check-out and owner's advice
constexpr float STORY_Z = 1700;
constexpr float TITLE_FADE_SECONDS = 0.5f;
// The owner's window at the foot of the screen, its bottom edge (y -420) above the words of the
// menu bar's buttons; his words are centred in its paper left of his picture (x -284 .. 120).
constexpr int OWNER_WINDOW_Y = -320;
constexpr int OWNER_TEXT_X = -82;
// The hint that his window waits for a tap: the page arrow pointing down, small, in the paper's
// bottom right corner before his picture (right of his words, which end by x 78), blinking.
const engine::Vec2 TAP_HINT_AT(100, -62);
constexpr float TAP_HINT_SCALE = 0.4f;
constexpr float TAP_HINT_BLINK_SECONDS = 0.4f;   // each way
const char* const GAME_MUSIC = "BGM_Game.ogg";

PlayerRecordData& record() {
    return PlayerRecord::getInstance()->data;
}

/// The x of `seat` on the stall (0 for a seat outside 0..2).
int seatX(int seat) {
    return int(Guest::GetPos(seat).value_or(engine::Vec2()).x);
}

/// The tap hint, shown and blinking once `holdSeconds` have passed. It blinks inside a holder,
/// which takes the window's fades.
engine::Node* createTapHint(float holdSeconds) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(TAP_HINT_AT);
    engine::Sprite* arrow = engine::Sprite::create("arrow01.png");
    arrow->setRotation(90);
    arrow->setScale(TAP_HINT_SCALE);
    arrow->setVisible(false);
    holder->addChild(arrow);
    arrow->runAction(engine::Sequence::create(engine::DelayTime::create(holdSeconds), engine::Show::create()));
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(TAP_HINT_BLINK_SECONDS), engine::FadeIn::create(TAP_HINT_BLINK_SECONDS))));
    return holder;
}

/// The owner's window at the foot of the screen with his picture at its right and the tap hint,
/// which shows once the window takes taps, `holdSeconds` from now.
FontWindow* createOwnerWindow(const std::string& text, float holdSeconds) {
    FontWindow* window = FontWindow::create("win04.png", text.c_str(), 0, OWNER_WINDOW_Y, OWNER_TEXT_X, 0, 1);
    engine::Sprite* owner = engine::Sprite::create("ch3_00.png");
    owner->setAnchorPoint(engine::Vec2(1, 0.5f));
    owner->setPosition(320, 0);
    window->AddChild(owner, 1);
    window->AddChild(createTapHint(holdSeconds), 1);
    return window;
}

}  // namespace

// --- Events raised by the guests and the money ----------------------------------------

void GameMan::NewGuestArrival(int guestId) {
    record().regular[guestId] = 0;
    windowQueue.emplace_back(WINDOW_NEW_GUEST, guestId);
}

void GameMan::StartGuestAppear(int guestId, int seat) {
    // Two timed windows; the greeting never changes the mode.
    const std::string welcome = GameSystemData::getSystemMessage("WELCOM_TEXT");
    const std::string reply = Guest::GetAppear(guestId);
    for (FontWindow* window : {FontWindow::create("win01.png", welcome.c_str(), 160, -240, 0, 0, 1),
                               FontWindow::createWithTail("win02.png", reply.c_str(), seatX(seat), 144, 0, 0, 1, false)}) {
        window->SetTerm(GREETING_SECONDS);
        AddWindow(window, GREETING_Z);
    }
}

void GameMan::GuestRegularUp(int guestId) {
    windowQueue.emplace_back(WINDOW_GUEST_REGULAR_UP, guestId);
}

void GameMan::NewTextArrival(int, int complaintId) {
    UpdateNewOyaji();
    windowQueue.emplace_back(WINDOW_NEW_TEXT, complaintId);
}

void GameMan::NewFoodArrival(int foodId) {
    windowQueue.emplace_back(WINDOW_NEW_FOOD, foodId);
}

void GameMan::StartGuestExit(int guestId, int seat) {
    mode = MODE_EVENT;
    modeKind = EVENT_CHECKOUT;
    eventSeat = seat;
    const Guest* guest = guestMan->GetGuest(seat);
    const int bill = guest ? guest->GetCharge() : 0;
    eventWindow = AddWindow(
        FontWindow::createWithTail("win02.png", Guest::GetCheck(guestId).c_str(), seatX(seat), 256, 0, 0, 1, false),
        EVENT_Z);
    const std::string billText =
        corva::Util::formatInteger(GameSystemData::getSystemMessage("CHECK_PRE_TEXT"), bill, "GameMan: the bill text");
    ownerWindow = AddWindow(createOwnerWindow(billText, 0), EVENT_Z);
}

void GameMan::RequestOyajiEvent(int guestId) {
    windowQueue.emplace_back(WINDOW_OYAJI_EVENT, guestId);
}

void GameMan::ExecOyajiEvent(int guestId) {
    const auto& seats = record().characterId;
    const auto seat = std::find(seats.begin(), seats.end(), guestId);
    if (seat == seats.end()) {
        engine::logWarning("GameMan: the owner's advice for guest %d finds it no longer seated", guestId);
        return;
    }
    StartOyajiEvent(guestId, int(seat - seats.begin()));
}

void GameMan::StartOyajiEvent(int guestId, int seat) {
    mode = MODE_EVENT;
    modeKind = EVENT_OYAJI;
    eventSeat = seat;
    eventHoldTimer = OYAJI_HOLD_SECONDS;
    eventWindow = AddWindow(FontWindow::createWithTail("win04.png", GameSystemData::getAdviseText(guestId).c_str(),
                                                       seatX(seat), 256, 0, 0, 1, true),
                            EVENT_Z);
    ownerWindow = AddWindow(createOwnerWindow(GameSystemData::getAdviseOyajiText(guestId), OYAJI_HOLD_SECONDS), EVENT_Z);
    guestMan->ChangeColor(true, seat);
    balloonMan->SetVisibleAll(false);
}

void GameMan::UpdateNewOyaji() {
    PlayerRecordData& r = record();
    oyajiNew = std::any_of(oyajiDatas.begin(), oyajiDatas.end(), [&r](const GuchiDTO& note) {
        return r.guchiCount[note.id] > 0 && r.guchiOyajiOpenedFlag[note.id] == 0;
    });
}

FontWindow* GameMan::AddWindow(FontWindow* window, float z) {
    window->Attach(this, z);
    windows.emplace_back(window);
    return window;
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
    const std::vector<int> needed = GameSystemData::getEndingFlagGuestIds(guestId);
    const bool ready = std::all_of(needed.begin(), needed.end(), [](int id) { return record().endingFlag[id]; });
    if (ready && guestId != -1) {
        mode = MODE_GUEST_ENDING;
        ExecEnding(guestId);
    } else {
        mode = MODE_PLAY;
    }
}

// --- Endings -------------------------------------------------------------------------

void GameMan::ExecEnding(int guestId) {
    showEnding(GameSystemData::getGuestEndingId(guestId));
}

void GameMan::showEnding(int endingId) {
    if (EndingDAO::getEnding(endingId).id == 0) {
        // Nothing to show; the story goes on as if the ending had been watched.
        engine::logWarning("GameMan: the content has no ending %d; it is skipped", endingId);
        FollowEnding();
        return;
    }
    EndingLayer* layer = EndingLayer::create();
    layer->setDelegate(this);
    layer->show(endingId);
    addChild(layer, int(STORY_Z));
    endingLayer = layer;
}

void GameMan::callbackEndingFinish() {
    PlayBGM(GAME_MUSIC);
    if (endingLayer) endingLayer->removeFromParent();
    endingLayer = nullptr;
    FollowEnding();
}

void GameMan::FollowEnding() {
    if (mode == MODE_GUEST_ENDING) {
        ShowMainEnding();
    } else if (mode == MODE_MAIN_ENDING) {
        PlayerRecordData& r = record();
        r.endApplied = r.end;
        ShowTitle();
    }
    // Any other mode: an ending replayed from the owner notes; the stall goes on as it was.
}

void GameMan::ShowMainEnding() {
    if (!record().end) {
        mode = MODE_PLAY;
        return;
    }
    mode = MODE_MAIN_ENDING;
    for (int seat = 0; seat < GuestMan::SEAT_COUNT; ++seat) {
        const int guestId = record().characterId[size_t(seat)];
        if (seat == eventSeat || guestId == -1) continue;
        balloonMan->ClearAll(guestId);
        payGuestMoney(seat);   // no till sound: the story is starting
        guestMan->Exit(seat);
    }
    ShowOpening(Opening::PAGE_CLOSING);
}

void GameMan::ShowOpening(int pageSet) {
    Opening* story = Opening::create();
    story->setDelegate(this);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    story->setPosition(-visible.width / 2, -visible.height / 2);
    story->show(pageSet);
    addChild(story, int(STORY_Z));
    opening = story;
}

void GameMan::callbackOpeningClosed() {
    const bool mainEnding = mode == MODE_MAIN_ENDING;
    if (!mainEnding) PlayBGM(GAME_MUSIC);
    if (opening) opening->removeFromParent();
    opening = nullptr;
    if (mainEnding) showEnding(GameSystemData::getEndingMainEndId(2));
}

void GameMan::ShowTitle() {
    corva::CorvaCore::getInstance()->stopNativeAd();
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(TITLE_FADE_SECONDS, Title::createScene()));
}
