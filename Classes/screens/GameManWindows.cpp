// The game manager's popup windows: the announcement of a queued request
// (new guest, regular level, new complaint text, new food) and the text
// windows of the guest book and the owner notes, each with its sound, the
// effect picture sweeping in over it and a close button that ends in
// ButtonBackHandler; the four property windows they are built on; and the
// notice that saves are failing or work again.
//
// Positions are relative to the window's root node, which the queue attaches
// at the manager's centre. An id that the content does not know (from a save
// or a content row) builds no window: it is logged and the request dropped.
#include "stall/GameMan.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "data/SaveNews.h"
#include "platform/AssetNames.h"
#include "platform/Util.h"
#include "screens/Food.h"
#include "screens/FontWindow.h"
#include "stall/BalloonMan.h"
#include "stall/Guest.h"

#include "engine/ActionEase.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace {

constexpr int EFFECT_OFFSET_Y = -80;     // the content moves down to make room for the effect
constexpr int GUEST_TEXT_OFFSET_Y = -16;
// The guest's picture frame and the guest standing in it: the guest's picture is cut flat at its
// bottom, so it stands on the inner edge of the frame's line (6 px in from the picture's edge,
// 4 px wide) and the cut stays inside the frame.
const engine::Vec2 GUEST_FRAME_AT(0, 240);
constexpr float GUEST_FRAME_INSET = 8;
// A text window's title strip: inside the window's left edge, under the guest's picture frame
// ("guestbg.png" at y 240, its bottom edge at y 68); the title starts after the strip's balloon.
const engine::Vec2 TITLE_STRIP_AT(-160, 36);
constexpr int TITLE_X = -240;
constexpr int TITLE_Y = 41;
// The owner's comment under the complaint's detail (whose fifth line ends at y -149): his bubble
// ("win04.png", 600 x 200, its paper 16 px in) with the close button over its bottom edge, and the
// owner (170 wide, scaled) standing at its right end. The comment starts 20 px into the paper and
// wraps 20 px short of him; four lines end 12 px above the close button.
const engine::Vec2 COMMENT_BUBBLE_AT(0, -360);
constexpr int COMMENT_X = -264;   // its top left corner
constexpr int COMMENT_Y = -196;
constexpr float COMMENT_WIDTH = 394;
const engine::Vec2 COMMENT_OWNER_AT(320, -384);
// The save notice: the greeting's small window at the top right, beside the money display and
// above the popups, over the menus, fading by itself.
constexpr int NOTICE_X = 160;
constexpr int NOTICE_Y = 505;
constexpr float NOTICE_Z = 1200;
constexpr float NOTICE_SECONDS = 4;

bool isKnownGuest(int guestId) {
    const std::vector<int>& ids = GameSystemData::getGuestAllIds();
    return std::find(ids.begin(), ids.end(), guestId) != ids.end();
}

void addLeftLabel(FontWindow& window, const std::string& text, int x, int y, int z) {
    window.AddLabel(text, x, y, z)->setAlignment(engine::TextHAlignment::LEFT);
}

void addSprite(FontWindow& window, engine::Sprite* sprite, const engine::Vec2& at, int z) {
    if (!sprite) return;
    sprite->setPosition(at);
    window.AddChild(sprite, z);
}

/// The effect picture over the window: it opens sideways, waits, then slides up to the top.
void addEffect(FontWindow& window, const std::string& picture) {
    engine::Sprite* effect = engine::Sprite::create(picture);
    effect->setScaleX(0);
    addSprite(window, effect, engine::Vec2(0, 240), 3);
    window.OffsetChildren(0, EFFECT_OFFSET_Y);
    effect->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.25f), engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1.0f)),
        engine::DelayTime::create(0.5f),
        engine::EaseOut::create(engine::MoveTo::create(0.25f, engine::Vec2(0, 368)), 2)));
}

/// The owner's comment bubble under an owner note.
void addOwnerComment(FontWindow& window, const GuchiDTO& complaint) {
    engine::Sprite* bubble = engine::Sprite::create("win04.png");
    bubble->setAnchorPoint(engine::Vec2(0.5f, 0));
    addSprite(window, bubble, COMMENT_BUBBLE_AT, 1);
    engine::Label* comment = window.AddLabel(complaint.diaryComment, COMMENT_X, COMMENT_Y, 2);
    comment->setAnchorPoint(engine::Vec2(0, 1));
    comment->setAlignment(engine::TextHAlignment::LEFT);
    comment->setDimensions(COMMENT_WIDTH, 0);
    engine::Sprite* owner = engine::Sprite::create("ch3_00.png");
    owner->setAnchorPoint(engine::Vec2(1, 0));
    owner->setScale(0.85f);
    addSprite(window, owner, COMMENT_OWNER_AT, 2);
}

}  // namespace

// --- The window of a request -----------------------------------------------------------

FontWindow* GameMan::CreateWindow(const WindowRequest& request) {
    FontWindow* window = nullptr;
    std::string sound;
    std::string effect;
    std::string text;
    switch (request.kind) {
    case WINDOW_NEW_GUEST:
        window = CreateGuestPropertyWindow(request.param, 0);
        sound = "Vo_Welcom1.ogg";
        effect = "eff01_01.png";
        text = Guest::GetIntro(request.param);
        break;
    case WINDOW_GUEST_REGULAR_UP: {
        const int level = Guest::GetRegularLevel(PlayerRecord::getInstance()->data.regular[request.param]);
        window = CreateGuestPropertyWindow(request.param, level);
        sound = "SE_TrainHorn.ogg";
        effect = "eff01_04.png";
        text = GameSystemData::getSystemMessage("GUEST_LEVEL_UP_DETAIL");
        break;
    }
    case WINDOW_NEW_TEXT:
        window = CreateTextPropertyWindow(request.param);
        sound = "SE_RailCrossing.ogg";
        effect = "eff01_02.png";
        break;
    case WINDOW_NEW_FOOD:
        window = CreateOdenPropertyWindow(request.param);
        sound = "SE_TrainHorn.ogg";
        effect = "eff01_03.png";
        break;
    case WINDOW_GUEST_TEXT:
        window = CreateTextPropertyWindow(request.param);
        if (window) window->OffsetChildren(0, GUEST_TEXT_OFFSET_Y);
        break;
    case WINDOW_OYAJI_TEXT:
        window = CreateTextPropertyWindow(request.param);
        if (window) addOwnerComment(*window, BalloonMan::GetBalloonData(request.param));
        break;
    case WINDOW_OYAJI_EVENT:
        ExecOyajiEvent(request.param);   // an event, not a popup
        return nullptr;
    default:
        engine::logWarning("GameMan::CreateWindow: no window of kind %d", request.kind);
        return nullptr;
    }
    if (!window) return nullptr;   // the builder logged the unknown id

    if (!sound.empty()) PlaySE(sound);
    if (!text.empty()) addLeftLabel(*window, text, 0, -88, 1);
    if (!effect.empty()) addEffect(*window, effect);
    if (engine::Button* close = corva::Util::createButton("btn07_01.png")) {
        close->setPosition(0, -380);
        // A window on its way out swallows taps and does nothing: a second tap on its close
        // button must not close what lies under it too. The button goes with the window's nodes.
        close->addTouchEventListener([this, window](engine::Ref* s, engine::Button::TouchEventType t) {
            if (window->state != FontWindow::FADE_OUT) ButtonBackHandler(s, t);
        });
        window->AddChild(close, 1);
    } else {
        engine::logWarning("GameMan::CreateWindow: no close button picture; the back key closes the window");
    }
    return window;
}

// --- Property windows --------------------------------------------------------------------

FontWindow* GameMan::CreateGuestPropertyBaseWindow(int guestId, int level, const char* title) {
    if (!isKnownGuest(guestId)) {
        engine::logWarning("GameMan: no guest %d in the content; its window is not shown", guestId);
        return nullptr;
    }
    FontWindow* window = FontWindow::create("win06.png", title, 0, 0, 0, 32, 1);
    engine::Sprite* frame = engine::Sprite::create("guestbg.png");
    addSprite(*window, frame, GUEST_FRAME_AT, 1);
    const float frameBottom = GUEST_FRAME_AT.y - frame->getContentSize().height / 2;
    addSprite(*window, Guest::CreateMainSprite(guestId, level), engine::Vec2(0, frameBottom + GUEST_FRAME_INSET), 2);
    return window;
}

FontWindow* GameMan::CreateGuestPropertyWindow(int guestId, int level) {
    return CreateGuestPropertyBaseWindow(guestId, level, Guest::GetName(guestId).c_str());
}

FontWindow* GameMan::CreateTextPropertyWindow(int complaintId) {
    const GuchiDTO complaint = BalloonMan::GetBalloonData(complaintId);
    if (complaint.id != complaintId || complaintId == 0) {
        engine::logWarning("GameMan: no complaint %d in the content; its window is not shown", complaintId);
        return nullptr;
    }
    const int level = complaint.levels.empty() ? 0 : complaint.levels.back();
    FontWindow* window = CreateGuestPropertyBaseWindow(complaint.characterId, level, nullptr);
    if (!window) return nullptr;
    addSprite(*window, CreateTextIndexSprite(complaint), TITLE_STRIP_AT, 3);
    engine::Label* title = window->AddLabel(complaint.guchiTitle, TITLE_X, TITLE_Y, 4);
    title->setAnchorPoint(engine::Vec2(0, 0.5f));
    title->setAlignment(engine::TextHAlignment::LEFT);
    addLeftLabel(*window, complaint.guchiDetail, 0, -64, 1);
    return window;
}

void GameMan::TellSaveNews() {
    if (endingLayer || opening) return;   // the news waits until the story layer is gone
    const SaveNews::News news = SaveNews::take();
    if (news == SaveNews::News::NONE) return;
    const std::string text =
        GameSystemData::getSystemMessage(news == SaveNews::News::FAILING ? "SAVE_FAILED_TEXT" : "SAVE_WORKS_TEXT");
    FontWindow* window = FontWindow::create("win01.png", text.c_str(), NOTICE_X, NOTICE_Y, 0, 0, 1);
    window->SetTerm(NOTICE_SECONDS);
    AddWindow(window, NOTICE_Z);
}

std::string GameMan::TextIndexPicture(const GuchiDTO& complaint) {
    if (complaint.balloonType >= 0 && complaint.balloonType < asset_names::TEXT_INDEXES) {
        return asset_names::textIndex(complaint.balloonType);
    }
    engine::logWarning("GameMan: complaint %d has balloon type %d, which has no picture; type 0 stands in",
                       complaint.id, complaint.balloonType);
    return asset_names::textIndex(0);
}

engine::Sprite* GameMan::CreateTextIndexSprite(const GuchiDTO& complaint) {
    return engine::Sprite::create(TextIndexPicture(complaint));
}

FontWindow* GameMan::CreateOdenPropertyWindow(int foodId) {
    if (foodId < 0 || foodId >= GameSystemData::getFoodMax()) {
        engine::logWarning("GameMan: no food %d in the content; its window is not shown", foodId);
        return nullptr;
    }
    FontWindow* window = FontWindow::create("win06.png", GameSystemData::getFoodName(foodId).c_str(), 0, 0, 0, 32, 1);
    addSprite(*window, engine::Sprite::create("odenbg.png"), engine::Vec2(0, 240), 1);
    addSprite(*window, Food::CreatePropertySprite(foodId), engine::Vec2(0, 240), 2);
    addLeftLabel(*window, GameSystemData::getFoodDetail(foodId), 0, -104, 1);
    return window;
}
