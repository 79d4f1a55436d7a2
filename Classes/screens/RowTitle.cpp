/*
 * Places a row's title beside its plate and the "new" mark on the plate, both measured from
 * TEXT_INSET so that they stay clear of each other.
 */
#include "screens/RowTitle.h"

#include "screens/FontWindow.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace RowTitle {

namespace {

constexpr float MARK_GAP = 4;   // between the mark's right edge and the title

}  // namespace

engine::Label* Add(engine::Node* list, const engine::Sprite& plate, const std::string& text, float y, float rightX,
                   int z, int tag) {
    engine::Label* label = FontWindow::CreateLabel(text);
    label->setAlignment(engine::TextHAlignment::LEFT);
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    const float left = plate.getBoundingBox().getMinX() + TEXT_INSET;
    label->setPosition(left, y);
    const float room = rightX - left;
    const float width = label->getContentSize().width;
    // A 400 wide title with 300 of room is scaled to 0.75. Without the room > 0 check, a row with
    // no room would get a zero or negative scale.
    if (width > room && room > 0) label->setScale(room / width);
    list->addChild(label, z, tag);
    return label;
}

void AddNewMark(engine::Sprite* plate, int tag) {
    engine::Sprite* mark = engine::Sprite::create("new.png");
    mark->setAnchorPoint(engine::Vec2(1, 0.5f));
    // Plate space: the right edge lands at 44 - 4 = 40.
    mark->setPosition(TEXT_INSET - MARK_GAP, plate->getContentSize().height / 2);
    plate->addChild(mark, 1, tag);
}

}  // namespace RowTitle
