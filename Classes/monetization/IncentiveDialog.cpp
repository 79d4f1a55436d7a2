/*
 * Builds a reward banner from a picture and a label, then leaves its whole life to one action
 * sequence on the node. The reward kind picks the picture, the message and the position; after
 * that both kinds run the same way. Callers add the node to a parent first and call show once,
 * since each call adds another picture, another label and another sequence.
 */
#include "monetization/IncentiveDialog.h"

#include "data/GameSystemData.h"
#include "platform/ResourceDef.h"
#include "platform/Util.h"

#include "engine/ActionEase.h"
#include "engine/ActionGroups.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

constexpr float GROW_SECONDS = 0.5f;
// The wait after the growth is therefore 1.5 - 0.5 = 1 s, and with the 0.25 s fade the life is
// 1.75 s. LIFE_SECONDS states that sum separately, so change them together.
constexpr float HOLD_SECONDS = 1.5f;      // from show to the start of the fade, growth included
constexpr float FADE_SECONDS = 0.25f;
constexpr float PULSE_SECONDS = 0.25f;    // each half of the pulse
constexpr float PULSE_LOW = 0.9f;
constexpr float PULSE_HIGH = 1.1f;
constexpr float TEXT_SIZE = 30;
constexpr int OUTLINE_WIDTH = 2;
const engine::Vec2 TEXT_POSITION(6, -8);
const char* const MONEY_TEXT_PAD = "     ";

}  // namespace

IncentiveDialog* IncentiveDialog::create() {
    return engine::createAutoreleased<IncentiveDialog>();
}

void IncentiveDialog::show(int reward, int amount) {
    const bool money = reward == REWARD_MONEY;
    engine::Sprite* banner =
        engine::Sprite::create(money ? "win_reward_money.png" : "win_reward_fever.png");
    addChild(banner);
    if (money) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        const engine::Size picture = banner->getContentSize();
        // In a visible area of 640 x 960 a picture of 200 x 100 gets its centre at (-220, 430),
        // which puts its edges on the left and top borders.
        setPosition(-visible.width / 2 + picture.width / 2, visible.height / 2 - picture.height / 2);
    }

    const std::string text = money ? MoneyText(GameSystemData::getSystemMessage("REWARD_MONEY_TEXT"), amount)
                                   : GameSystemData::getSystemMessage("REWARD_FEVER_TEXT");
    engine::Label* label = engine::Label::createWithTTF(text, ResourceDef::getFontFamilyName(), TEXT_SIZE);
    label->setTextColor(engine::Color4B::BLACK);
    label->enableOutline(engine::Color4B::WHITE, OUTLINE_WIDTH);
    label->setAlignment(engine::TextHAlignment::LEFT);
    label->setPosition(TEXT_POSITION);
    addChild(label, 1);

    setScale(0);
    runAction(engine::Sequence::create(
        engine::EaseSineOut::create(engine::ScaleTo::create(GROW_SECONDS, 1.0f)),
        engine::CallFunc::create([this] {
            // An endless action would never let the sequence go on, so the pulse runs beside it as
            // an action of its own.
            runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(PULSE_SECONDS, PULSE_LOW), engine::ScaleTo::create(PULSE_SECONDS, PULSE_HIGH))));
        }),
        engine::DelayTime::create(HOLD_SECONDS - GROW_SECONDS),
        engine::FadeOut::create(FADE_SECONDS),
        engine::RemoveSelf::create()));   // with cleanup, which stops the pulse
}

std::string IncentiveDialog::MoneyText(const std::string& message, int amount) {
    // The pad is added after the formatting, so it is there even when the message could not be
    // filled.
    return MONEY_TEXT_PAD + corva::Util::formatInteger(message, amount, "IncentiveDialog: the money text");
}
