// A guest's personal page over the guest book: profile picture, name, two
// favourite foods, the introduction tab (with the ending replay once the
// guest's ending and those it depends on are unlocked) and three tabs that
// list the guest's complaints by type, collected ones with title and count,
// the others as blank rows. A collected complaint opens its text window.
//
// Only the open tab's node is shown. Its rows (tag 5) are shown while they
// meet the list's view, every frame, so rows scrolled out of the window hide;
// the view cuts the rows crossing its edges.
#include "stall/GameMan.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "platform/Util.h"
#include "screens/Food.h"
#include "screens/FontWindow.h"
#include "screens/Number.h"
#include "screens/RowTitle.h"
#include "stall/BalloonMan.h"
#include "stall/Guest.h"
#include "stall/GuestMan.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int PERSONAL_Z = 1100;
constexpr int TEXT_WINDOW_Z = 1101;
constexpr int CONTENT_TAG = 3;   // the tab nodes' layer
constexpr int HEADER_TAG = 4;    // profile, name and favourites
constexpr int ROW_TAG = 5;       // shown only while inside the list's view
constexpr float TAB_SPACING = 144;
constexpr float FIRST_TAB_X = -216;
constexpr float TAB_Y = 112;
constexpr float FIRST_ROW_Y = 32;
constexpr float ROW_STEP = 82;
// A collected complaint's row: its plate, then its count plate ("count.png", 128 wide, the digits
// ending 12 right of its centre), which ends 12 short of the up and down arrows (from x 240).
constexpr float ROW_PLATE_X = -84;
constexpr float COUNT_X = 164;
constexpr float COUNT_DIGITS_END = 12;
constexpr float TITLE_RAISE = 5;
constexpr float TITLE_GAP = 8;       // between the title's end and the count plate
constexpr int FAVOURITES_SHOWN = 2;
const engine::Vec2 CLOSE_AT(0, -380);
const engine::Vec2 PROFILE_AT(-144, 272);
const engine::Vec2 NAME_AT(144, 360);
const engine::Vec2 FAVOURITE_AT[FAVOURITES_SHOWN] = {{76, 220}, {204, 220}};
const engine::Vec2 INTRO_AT(0, -88);
const engine::Vec2 ENDING_BUTTON_AT(172, -264);
const engine::Vec2 UP_ARROW_AT(288, 44);   // 4 below the tabs (their bottom edge at y 80)
const engine::Rect LIST_VIEW(-320, -340, 640, 432);   // the page's list window, manager space

PlayerRecordData& record() {
    return PlayerRecord::getInstance()->data;
}

/// The tab listing `complaint` (its type + 1), or 0 for a type no tab lists.
int tabOf(const GuchiDTO& complaint) {
    // Tab 0 is the introduction, which lists no complaints, so 0 is free to mean "none". Type 0
    // goes to tab 1, and a type of -1 also ends at 0.
    const int tab = complaint.guchiType + 1;
    return tab >= 1 && tab < GameMan::PERSONAL_TABS ? tab : 0;
}

// File numbers start at 1: tab 0 is "btn09_01.png" unselected and "btn08_01.png" selected.
std::string tabPicture(int tab, bool selected) {
    return std::string(selected ? "btn08_0" : "btn09_0") + std::to_string(tab + 1) + ".png";
}

void place(engine::Node* parent, engine::Node* child, const engine::Vec2& at, int z,
           int tag = engine::Node::INVALID_TAG) {
    // Lets callers pass a maker's result straight in; a missing picture costs one element and not
    // the page.
    if (!child) return;   // its maker logged why
    child->setPosition(at);
    child->setTag(tag);
    parent->addChild(child, z);
}

engine::Label* leftLabel(const std::string& text) {
    engine::Label* label = FontWindow::CreateLabel(text);
    label->setAlignment(engine::TextHAlignment::LEFT);
    return label;
}

/// A counter in the "number02.png" digits (digit d at x = 16 d), showing `count`.
Number* complaintCounter(int count) {
    engine::Texture* sheet = engine::Director::getInstance()->getTextureCache()->addImage("number02.png");
    Number* counter = Number::create();
    for (int d = 0; d < Number::DIGIT_COUNT; ++d) counter->Init(d, sheet, engine::Rect(16.0f * float(d), 0, 16, 28));
    counter->SetNumber(count);
    return counter;
}

// Needs the guest's own flag and that of every guest it depends on; with no dependencies all_of is
// true and the own flag decides. Reading with [] adds a false entry to the record for a guest it
// does not hold yet.
bool endingUnlocked(int guestId) {
    PlayerRecordData& r = record();
    if (!r.endingFlag[guestId]) return false;
    const std::vector<int> needed = GameSystemData::getEndingFlagGuestIds(guestId);
    return std::all_of(needed.begin(), needed.end(), [&r](int id) { return r.endingFlag[id]; });
}

}  // namespace

void GameMan::CreatePersonalLayer() {
    personalLayer = engine::Layer::create();
    personalLayer->setVisible(false);
    addChild(personalLayer, PERSONAL_Z);
    place(personalLayer, engine::Sprite::create("win07_01.png"), engine::Vec2(), 0);
    place(personalLayer, engine::Node::create(), engine::Vec2(), 1, CONTENT_TAG);
    place(personalLayer, engine::Sprite::create("win07_02.png"), engine::Vec2(), 2);
    place(personalLayer, engine::Node::create(), engine::Vec2(), 3, HEADER_TAG);
    engine::Button* close = corva::Util::createButton("btn07_01.png");
    if (close) close->addTouchEventListener([this](engine::Ref* s, engine::Button::TouchEventType t) { ButtonBackHandler(s, t); });
    place(personalLayer, close, CLOSE_AT, 3);
    personalTab = 0;
    for (int t = 0; t < PERSONAL_TABS; ++t) {
        engine::Button* tab = corva::Util::createButton(tabPicture(t, false));
        tabButtons[size_t(t)] = tab;
        if (!tab) {
            engine::logWarning("GameMan: no picture for tab %d of the personal page", t);
            continue;
        }
        tab->loadTexturePressed(tabPicture(t, true));
        tab->addTouchEventListener([this](engine::Ref* s, engine::Button::TouchEventType e) { TabHandler(s, e); });
        place(personalLayer, tab, engine::Vec2(TAB_SPACING * float(t) + FIRST_TAB_X, TAB_Y), 3);
    }
}

void GameMan::GuestPersonalMenuInit(int guestId) {
    if (!personalLayer) {
        engine::logWarning("GameMan: the personal page opens from the guest book only");
        return;
    }
    personalGuestId = guestId;
    EnterMenu(MENU_GUEST_PERSONAL);
    personalLayer->setVisible(true);
    backButton->setVisible(false);
    leftButton->setVisible(false);
    rightButton->setVisible(false);
    PlayerRecordData& r = record();
    r.profileOpenedFlag[guestId] = true;

    engine::Node* header = personalLayer->getChildByTag(HEADER_TAG);
    place(header, Guest::CreateProfileSprite(guestId, Guest::GetRegularLevel(r.regular[guestId])), PROFILE_AT, 0);
    place(header, FontWindow::CreateLabel(Guest::GetName(guestId)), NAME_AT, 0);
    // Fewer than two favourites leave the remaining places empty.
    const std::vector<int> favourites = GuestMan::GetFavoriteFood(guestId);
    for (size_t i = 0; i < favourites.size() && i < FAVOURITES_SHOWN; ++i) {
        place(header, Food::CreateFavoriteSprite(favourites[i]), FAVOURITE_AT[i], 0);
    }

    // The introduction stays in place; the complaint lists scroll within the list's view.
    engine::Node* content = personalLayer->getChildByTag(CONTENT_TAG);
    engine::Node* lists = AddScrollView(content, LIST_VIEW, 0);
    for (size_t tab = 0; tab < personalTabNodes.size(); ++tab) {
        personalTabNodes[tab] = engine::Node::create();
        (tab == 0 ? content : lists)->addChild(personalTabNodes[tab], 0);
    }
    engine::Node* intro = personalTabNodes[0];
    place(intro, leftLabel(Guest::GetIntro(guestId)), INTRO_AT, 0);
    if (endingUnlocked(guestId)) {
        engine::Button* ending = corva::Util::createButton("btn13.png");
        if (ending) {
            ending->addTouchEventListener(
                [this](engine::Ref* s, engine::Button::TouchEventType t) { ButtonEndingHandler(s, t); });
        }
        place(intro, ending, ENDING_BUTTON_AT, 1);
    }

    for (std::vector<engine::Sprite*>& items : personalTabItems) items.clear();
    for (const auto& [id, complaint] : BalloonMan::GetBalloonDataArray(guestId)) {
        const int tab = tabOf(complaint);
        if (tab == 0) {
            engine::logWarning("GameMan: complaint %d has type %d, which no tab lists", id, complaint.guchiType);
            continue;
        }
        std::vector<engine::Sprite*>& items = personalTabItems[size_t(tab - 1)];
        engine::Node* list = personalTabNodes[size_t(tab)];
        const float y = FIRST_ROW_Y - ROW_STEP * float(items.size());
        const int count = r.guchiCount[id];
        if (count < 1) {
            place(list, engine::Sprite::create("nulltext01.png"), engine::Vec2(0, y), 0, ROW_TAG);
            items.push_back(nullptr);
            continue;
        }
        engine::Sprite* picture = CreateTextIndexSprite(complaint);
        items.push_back(picture);
        place(list, picture, engine::Vec2(ROW_PLATE_X, y), 0, ROW_TAG);
        engine::Sprite* countPlate = engine::Sprite::create("count.png");
        place(list, countPlate, engine::Vec2(COUNT_X, y), 0, ROW_TAG);
        place(list, complaintCounter(count), engine::Vec2(COUNT_X + COUNT_DIGITS_END, y), 1, ROW_TAG);
        if (!picture) continue;
        RowTitle::Add(list, *picture, complaint.guchiTitle, y + TITLE_RAISE,
                      countPlate->getBoundingBox().getMinX() - TITLE_GAP, 1, ROW_TAG);
        if (r.guchiDetailOpenedFlag[id] == 0) RowTitle::AddNewMark(picture, NEW_MARK_TAG);
    }

    upButton->setPosition(UP_ARROW_AT);
    GuestPersonalSetTab(0);
}

void GameMan::GuestPersonalSetTab(int tab) {
    if (tab < 0 || tab >= PERSONAL_TABS || !personalTabNodes[size_t(tab)]) {
        engine::logWarning("GameMan: the personal page has no tab %d", tab);
        return;
    }
    if (engine::Button* old = tabButtons[size_t(personalTab)]) old->loadTextureNormal(tabPicture(personalTab, false));
    if (engine::Button* chosen = tabButtons[size_t(tab)]) chosen->loadTextureNormal(tabPicture(tab, true));
    personalTab = tab;
    for (engine::Node* node : personalTabNodes) node->setVisible(node == personalTabNodes[size_t(tab)]);
    engine::Node* shown = personalTabNodes[size_t(tab)];
    shown->setPosition(0, 0);
    // A glide of the list left before stops here, so that the new list starts at its top.
    scrolling = false;
    scrollVelocity = engine::Vec2();
    scrollLimit = std::max(UpdateTabDisp(shown, LIST_VIEW), 0.0f);
}

// Shows the rows that meet `view` and returns how far the lowest one reaches below it. Children
// without ROW_TAG, such as the introduction's, are neither hidden nor measured.
float GameMan::UpdateTabDisp(engine::Node* node, const engine::Rect& view) {
    // Moves the view into the node's own space, where the children's boxes are. With the list
    // scrolled up by 160, the view's bottom edge of -340 becomes -500.
    const engine::Vec2 at = view.origin - node->getPosition();
    const engine::Rect local(at.x, at.y, view.size.width, view.size.height);
    float lowest = 0;
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() != ROW_TAG) continue;
        const engine::Rect box = child->getBoundingBox();
        child->setVisible(box.intersectsRect(local));
        lowest = std::min(lowest, box.getMinY());
    }
    return local.getMinY() - lowest;
}

// Empties the page but keeps the layer and its buttons for the next guest. The tab nodes and row
// pictures go with their parents, so the pointers to them are cleared here too.
void GameMan::GuestPersonalMenuTerm() {
    LeaveMenu(MENU_GUEST_PERSONAL);
    if (personalLayer) {
        personalLayer->setVisible(false);
        personalLayer->getChildByTag(CONTENT_TAG)->removeAllChildren();
        personalLayer->getChildByTag(HEADER_TAG)->removeAllChildren();
    }
    personalTabNodes.fill(nullptr);
    for (std::vector<engine::Sprite*>& items : personalTabItems) items.clear();
    backButton->setVisible(true);
}

void GameMan::GuestTextInit(int complaintId, int windowComplaintId) {
    scrolling = false;
    if (propertyWindow) {
        engine::logWarning("propertyWindow must be nil");
        propertyWindow->FadeOut();   // not left on the screen with nothing pointing at it
        propertyWindow = nullptr;
    }
    if (FontWindow* window = CreateWindow(WindowRequest(WINDOW_GUEST_TEXT, windowComplaintId))) {
        record().guchiDetailOpenedFlag[complaintId] = 1;
        EnterMenu(MENU_GUEST_TEXT);
        propertyWindow = AddWindow(window, TEXT_WINDOW_Z);
    }
    upButton->setVisible(false);
    downButton->setVisible(false);
}

void GameMan::GuestTextTerm() {
    LeaveMenu(MENU_GUEST_TEXT);
    // Only starts the fade; the pointer is dropped at once so that a new text window can open
    // while this one is still fading.
    if (propertyWindow) propertyWindow->FadeOut();
    propertyWindow = nullptr;
}

void GameMan::TabHandler(engine::Ref* sender, engine::Button::TouchEventType type) {
    // A text window over the page leaves the tabs under it alone.
    if (type != engine::Button::TouchEventType::ENDED || menu != MENU_GUEST_PERSONAL) return;
    const auto pressed = std::find(tabButtons.begin(), tabButtons.end(), sender);
    if (pressed == tabButtons.end()) return;
    PlaySE("SE_Tap_Fix.ogg");
    upButton->setVisible(false);
    downButton->setVisible(false);
    GuestPersonalSetTab(int(std::distance(tabButtons.begin(), pressed)));
}

void GameMan::ButtonEndingHandler(engine::Ref*, engine::Button::TouchEventType type) {
    if (type != engine::Button::TouchEventType::ENDED || menu != MENU_GUEST_PERSONAL) return;
    PlaySE("SE_Tap_Fix.ogg");
    showEnding(GameSystemData::getGuestEndingId(personalGuestId));
}

// Null on the introduction tab and while no page is open, so callers must check the result.
engine::Node* GameMan::PersonalTabLayer() const {
    return personalTab >= 1 && personalTab < PERSONAL_TABS ? personalTabNodes[size_t(personalTab)] : nullptr;
}

// Row lists exist for the complaint tabs only, hence the shift by one: tab 1 uses list 0. The
// introduction gives -1.
int GameMan::PickComplaintRow(engine::Touch* touch) const {
    if (personalTab < 1 || personalTab >= PERSONAL_TABS) return -1;
    return ItemUnder(personalTabItems[size_t(personalTab - 1)], touch);
}

// Walks the complaints again in the order GuestPersonalMenuInit used, counting those of the open
// tab until the count equals `row`. With types 0, 1, 0, 0 on tab 1, row 2 is the fourth complaint.
// Blank rows have a null entry and return early.
void GameMan::TapComplaintRow(int row) {
    if (personalTab < 1 || personalTab >= PERSONAL_TABS) return;
    const std::vector<engine::Sprite*>& items = personalTabItems[size_t(personalTab - 1)];
    if (row < 0 || row >= int(items.size()) || !items[size_t(row)]) return;
    items[size_t(row)]->removeChildByTag(NEW_MARK_TAG);
    int k = 0;
    for (const auto& [id, complaint] : BalloonMan::GetBalloonDataArray(personalGuestId)) {
        if (tabOf(complaint) != personalTab) continue;
        if (k++ != row) continue;
        PlaySE("SE_Tap_Fix.ogg");
        GuestTextInit(id, id);
        return;
    }
}

// Repeated each frame because scrolling moves the node under a fixed view. The returned distance
// is ignored: it shifts with the scroll position, and scrollLimit needs the value at the top.
void GameMan::PersonalFrame() {
    if (engine::Node* shown = personalTabNodes[size_t(personalTab)]) UpdateTabDisp(shown, LIST_VIEW);
}
