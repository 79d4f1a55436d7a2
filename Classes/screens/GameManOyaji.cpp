// The owner notes: a vertical list whose first three rows replay the story
// (the opening, the owner's closing story, the main ending) and whose further
// rows are the owner's comments on complaints, each unlocked once its
// complaint has been heard. An unread comment carries a "new" mark.
#include "stall/GameMan.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "monetization/CorvaCore.h"
#include "platform/AssetNames.h"
#include "screens/FontWindow.h"
#include "screens/Opening.h"
#include "screens/RowTitle.h"
#include "stall/Guest.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <cmath>
#include <map>
#include <string>

namespace {

constexpr int STORY_ROWS = 3;              // the replays above the comments
constexpr float FIRST_ROW_Y = 256;
constexpr float ROW_GAP = 82;
constexpr float PICTURE_X = 44;
constexpr float TEXT_RAISE = 5;
constexpr float ICON_X = -184;
constexpr float ROW_RIGHT = 280;           // the right end of a row ("nulltext02.png", 560 wide)
constexpr int ROW_TAG = 5;
constexpr int NEW_MARK_TAG = 6;
constexpr float LIST_TOP = 520;            // the list's extent is LIST_TOP - y of its last row
constexpr float VIEW_HEIGHT = 960;         // the view the list scrolls in, before the banner
constexpr float TITLE_HEIGHT = 72;
constexpr int TEXT_WINDOW_Z = 1101;
const engine::Rect LIST_VIEW(-306, -554, 612, 842);   // the menu paper below the title banner (y 288)
const engine::Vec2 UP_ARROW_AT(288, 248);       // 8 below the title banner (its bottom edge at y 288)
const char* const STORY_TEXT_KEYS[STORY_ROWS] = {"OYAJI_TAB_OP_TEXT", "OYAJI_TAB_ED1_TEXT", "OYAJI_TAB_ED2_TEXT"};

/// What one unlocked row shows.
struct Row {
    std::string picture;
    std::string text;
    int iconId;
    bool unread;
};

int valueOf(const std::map<int, int>& values, int id) {
    const auto found = values.find(id);
    return found != values.end() ? found->second : 0;
}

/// Adds an unlocked row at `y` to `list`; returns its picture, the row's touch target.
engine::Sprite* addRow(engine::Node* list, float y, const Row& row) {
    engine::Sprite* picture = engine::Sprite::create(row.picture);
    picture->setPosition(PICTURE_X, y);
    list->addChild(picture, 1, ROW_TAG);
    RowTitle::Add(list, *picture, row.text, y + TEXT_RAISE, ROW_RIGHT, 2, ROW_TAG);
    if (engine::Sprite* icon = Guest::CreateIconSprite(row.iconId)) {
        icon->setPosition(ICON_X, y);
        list->addChild(icon, 0, ROW_TAG);
    }
    if (row.unread) RowTitle::AddNewMark(picture, NEW_MARK_TAG);
    return picture;
}

/// A locked row at `y`: a blank slot that takes no taps.
void addLockedRow(engine::Node* list, float y) {
    engine::Sprite* blank = engine::Sprite::create("nulltext02.png");
    blank->setPosition(0, y);
    list->addChild(blank, 1, ROW_TAG);
}

}  // namespace

void GameMan::OyajiMenuInit() {
    EnterMenu(MENU_OYAJI);
    oyajiLayer = AddMenuLayer();
    oyajiListLayer = engine::Layer::create();
    AddScrollView(oyajiLayer, LIST_VIEW, 1)->addChild(oyajiListLayer);
    scrollLimit = 0;
    oyajiItems.clear();

    const PlayerRecordData& r = PlayerRecord::getInstance()->data;
    auto place = [this](bool unlocked, const Row& row) {
        const float y = FIRST_ROW_Y - ROW_GAP * float(oyajiItems.size());
        if (unlocked) {
            oyajiItems.push_back(addRow(oyajiListLayer, y, row));
        } else {
            addLockedRow(oyajiListLayer, y);
            oyajiItems.push_back(nullptr);
        }
        scrollLimit = std::trunc(LIST_TOP - y);
    };
    const int ownerIcon = GameSystemData::getGuestMax();
    for (int k = 0; k < STORY_ROWS; ++k) {
        place(k == 0 || r.end, Row{asset_names::textIndex(0), GameSystemData::getSystemMessage(STORY_TEXT_KEYS[k]),
                                   ownerIcon, false});
    }
    for (const GuchiDTO& note : oyajiDatas) {
        place(valueOf(r.guchiCount, note.id) >= 1,
              Row{TextIndexPicture(note), note.balloonText, note.characterId, valueOf(r.guchiOyajiOpenedFlag, note.id) == 0});
    }
    // From the list's extent to how far it may scroll up within the view above the banner.
    scrollLimit -= VIEW_HEIGHT - corva::CorvaCore::getInstance()->getAdBannerViewHeight() - TITLE_HEIGHT;
    upButton->setPosition(UP_ARROW_AT);
}

void GameMan::OyajiMenuTerm() {
    oyajiItems.clear();
    DropMenuLayer(oyajiLayer);
    oyajiListLayer = nullptr;
    LeaveMenu(MENU_OYAJI);
}

void GameMan::OyajiTextInit(int, int complaintId) {
    if (propertyWindow) engine::logWarning("propertyWindow must be nil");
    FontWindow* window = CreateWindow(WindowRequest(WINDOW_OYAJI_TEXT, complaintId));
    if (!window) return;   // logged; the notes stay as they are, back button and all
    EnterMenu(MENU_OYAJI_TEXT);
    PlayerRecord::getInstance()->data.guchiOyajiOpenedFlag[complaintId] = 1;
    UpdateNewOyaji();
    propertyWindow = AddWindow(window, TEXT_WINDOW_Z);
    backButton->setVisible(false);
    upButton->setVisible(false);
    downButton->setVisible(false);
}

void GameMan::OyajiTextTerm() {
    if (propertyWindow) propertyWindow->FadeOut();
    propertyWindow = nullptr;
    backButton->setVisible(true);
    LeaveMenu(MENU_OYAJI_TEXT);
}

int GameMan::PickOyajiRow(engine::Touch* touch) const {
    return ItemUnder(oyajiItems, touch);
}

void GameMan::TapOyajiRow(int row) {
    if (row < STORY_ROWS) {
        if (row == 2) {
            showEnding(GameSystemData::getEndingMainEndId(2));
        } else {
            ShowOpening(row == 0 ? Opening::PAGE_OPENING : Opening::PAGE_CLOSING);
        }
        return;
    }
    oyajiItems[size_t(row)]->removeChildByTag(NEW_MARK_TAG);   // picked rows exist
    PlaySE("SE_Tap_Fix.ogg");
    const GuchiDTO& note = oyajiDatas[size_t(row - STORY_ROWS)];
    OyajiTextInit(note.characterId, note.id);
}
