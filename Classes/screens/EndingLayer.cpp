#include "screens/EndingLayer.h"

#include "data/EndingDAO.h"
#include "platform/AssetNames.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace {

constexpr float TEXT_TOP = 240;        // top of the first text in the text layer
constexpr float PICTURE_MARGIN = 36;   // above and below the picture
constexpr float BUTTON_GAP = 62;       // from the last item's bottom to the close button's centre
constexpr float BOTTOM_MARGIN = 36;    // below the close button's centre
constexpr float FADE_IN_SECONDS = 1;

}  // namespace

EndingLayer* EndingLayer::create() {
    return engine::createAutoreleased<EndingLayer>();
}

void EndingLayer::show(int endingId) {
    const EndingDTO ending = EndingDAO::getEnding(endingId);
    if (ending.id == endingId) {
        PlayMusic(MusicFile(ending.bgmId));
    } else {
        engine::logWarning("EndingLayer: the master data has no ending %d; it shows without text or music", endingId);
    }

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setPosition(-visible.width / 2, -visible.height / 2);   // the game manager's origin is the centre
    HushStall();
    BuildStage();

    float y = TEXT_TOP;
    engine::Label* first = AddStoryLabel(ending.text1, engine::Vec2(0, 1), engine::Vec2(0, y));
    y -= first->getContentSize().height;

    engine::Sprite* picture = engine::Sprite::create(asset_names::endingPicture(endingId));
    picture->setAnchorPoint(engine::Vec2(0.5f, 1));
    picture->setPosition(0, y - PICTURE_MARGIN);
    picture->setOpacity(0);
    picture->runAction(engine::FadeIn::create(FADE_IN_SECONDS));
    GetTextLayer()->addChild(picture);
    y -= picture->getContentSize().height + 2 * PICTURE_MARGIN;

    engine::Label* second = nullptr;
    if (!ending.text2.empty()) {
        second = AddStoryLabel(ending.text2, engine::Vec2(0, 1), engine::Vec2(0, y));
        y -= second->getContentSize().height;
    }
    // Both texts start at one left edge, the block centred on the screen as the opening's text is.
    const float widest = std::max(first->getContentSize().width, second ? second->getContentSize().width : 0.0f);
    first->setPositionX(-widest / 2);
    if (second) second->setPositionX(-widest / 2);

    y -= BUTTON_GAP;
    AddCloseButton(y);
    StartRoll(y - BOTTOM_MARGIN);
}

void EndingLayer::OnClosed() {
    if (delegate) delegate->callbackEndingFinish();   // the delegate removes this layer
}
