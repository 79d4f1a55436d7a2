// The guest book: every guest of the cast, four to a page in a 2 x 2 grid.
// A guest never met shows a locked frame; a known one its picture at its
// regular level, its level strip, a "new" mark at its top left corner until
// its personal page (GameManGuestPersonal.cpp) has been opened and a
// "complete" mark across its foot once its ending complaint is heard.
#include "stall/GameMan.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "stall/Guest.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

constexpr int GUESTS_PER_PAGE = 4;
constexpr float CELL_WIDTH = 264;
constexpr float CELL_HEIGHT = 288;
constexpr float FIRST_CELL_X = -132;
constexpr float FIRST_CELL_Y = 128;
constexpr float PICTURE_Y = 22;          // the guest's picture in its holder
constexpr float LEVEL_STRIP_Y = -108;
constexpr int LEVEL_BANDS = 4;           // "level.png" holds one band per regular level
constexpr float DOT_SPACING = 104;
constexpr float DOT_Y = -352;
constexpr int LOCKED_FRAME_TAG = 0;
constexpr int KNOWN_FRAME_TAG = 1;

/// The guest's regular points; -1 (not met) for a guest the save does not know.
int regularPoints(int guestId) {
    const std::map<int, int>& regular = PlayerRecord::getInstance()->data.regular;
    const auto found = regular.find(guestId);
    return found == regular.end() ? -1 : found->second;
}

/// Where the k-th guest's holder sits on the page layer: pages side by side, 2 x 2 on each.
engine::Vec2 holderPosition(int k) {
    const int page = k / GUESTS_PER_PAGE;
    const int cell = k % GUESTS_PER_PAGE;
    return {GameMan::PAGE_WIDTH * float(page) + FIRST_CELL_X + CELL_WIDTH * float(cell % 2),
            FIRST_CELL_Y - CELL_HEIGHT * float(cell / 2)};
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, const engine::Vec2& at, int z) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

/// Band `level` of "level.png" (one quarter of its height each) at the foot of the holder.
void addLevelStrip(engine::Node* holder, int level) {
    engine::Sprite* strip = addSprite(holder, "level.png", engine::Vec2(0, LEVEL_STRIP_Y), 2);
    if (!strip->getTexture()) return;   // the sprite logged the missing picture
    const engine::Size size = strip->getTexture()->getContentSize();
    const float band = size.height / LEVEL_BANDS;
    strip->setTextureRect(engine::Rect(0, band * float(level), size.width, band));
}

}  // namespace

void GameMan::GuestMenuInit() {
    EnterMenu(MENU_GUEST);
    guestBookLayer = AddMenuLayer();
    guestBookPageLayer = engine::Layer::create();
    AddScrollView(guestBookLayer, MENU_PAPER, 1)->addChild(guestBookPageLayer);

    const PlayerRecordData& r = PlayerRecord::getInstance()->data;
    const std::vector<int>& ids = GameSystemData::getGuestAllIds();
    for (size_t k = 0; k < ids.size(); ++k) {
        const int id = ids[k];
        const int points = regularPoints(id);
        const bool met = points >= 0;
        engine::Node* holder = engine::Node::create();
        holder->setPosition(holderPosition(int(k)));
        guestBookPageLayer->addChild(holder, 1);
        addSprite(holder, "guestfrm01.png", engine::Vec2(), 0)->setTag(KNOWN_FRAME_TAG);
        engine::Sprite* picture = Guest::CreateIndexSprite(id, Guest::GetRegularLevel(points));
        guestBookItems[id] = picture;
        if (picture) {
            picture->setPosition(0, PICTURE_Y);
            holder->addChild(picture, 1);
        }
        addSprite(holder, "guestfrm00.png", engine::Vec2(), 0)->setTag(LOCKED_FRAME_TAG);
        holder->getChildByTag(KNOWN_FRAME_TAG)->setVisible(met);
        holder->getChildByTag(LOCKED_FRAME_TAG)->setVisible(!met);
        if (picture) picture->setVisible(met);
        if (!met) continue;

        if (picture) {
            const engine::Size size = picture->getContentSize();
            const auto opened = r.profileOpenedFlag.find(id);
            if (opened == r.profileOpenedFlag.end() || !opened->second) {
                addSprite(picture, "new.png", engine::Vec2(0, size.height), 1)->setTag(NEW_MARK_TAG);
            }
            const auto ending = r.endingFlag.find(id);
            if (ending != r.endingFlag.end() && ending->second) {
                // Too wide to sit beside the "new" mark on the top edge: across the picture's foot.
                engine::Sprite* complete = addSprite(picture, "complete.png", engine::Vec2(size.width / 2, 0), 1);
                complete->setAnchorPoint(engine::Vec2(0.5f, 0));
            }
        }
        addLevelStrip(holder, Guest::GetRegularLevel(points));
    }

    CreatePersonalLayer();

    pageCount = (GameSystemData::getGuestMax() - 1) / GUESTS_PER_PAGE + 1;
    for (int j = 0; j < pageCount; ++j) {
        const float x = DOT_SPACING * float(j) - float(pageCount - 1) * DOT_SPACING / 2;
        pagerDots.push_back(addSprite(guestBookLayer, "page01_01.png", engine::Vec2(x, DOT_Y), 1));
    }
    currentPage = -1;
    UpdatePager(0);
}

void GameMan::GuestMenuTerm() {
    DropMenuLayer(guestBookLayer);
    DropMenuLayer(personalLayer);
    guestBookPageLayer = nullptr;
    guestBookItems.clear();
    tabButtons.fill(nullptr);
    personalTabNodes.fill(nullptr);
    for (std::vector<engine::Sprite*>& items : personalTabItems) items.clear();
    pagerDots.clear();
    LeaveMenu(MENU_GUEST);
}

int GameMan::PickGuest(engine::Touch* touch) const {
    // In book order, so that the index ItemUnder finds names the guest.
    const std::vector<int>& ids = GameSystemData::getGuestAllIds();
    std::vector<engine::Sprite*> pictures;
    pictures.reserve(ids.size());
    for (int id : ids) {
        const auto found = guestBookItems.find(id);
        pictures.push_back(found == guestBookItems.end() ? nullptr : found->second);
    }
    const int k = ItemUnder(pictures, touch);
    return k < 0 ? -1 : ids[size_t(k)];
}

void GameMan::TapGuest(int guestId) {
    const auto found = guestBookItems.find(guestId);
    if (found == guestBookItems.end() || !found->second) return;
    found->second->removeChildByTag(NEW_MARK_TAG);
    PlaySE("SE_Tap_Fix.ogg");
    GuestPersonalMenuInit(guestId);
}
