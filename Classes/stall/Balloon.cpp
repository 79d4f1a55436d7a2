/*
 * Carries one complaint from its rise out of a guest's seat to the end of its fly-off, through
 * three states in one direction: floating, collected, done. While it floats, Update moves and
 * brakes it and adds random kicks to a velocity that BalloonMan's pushes also change. A touch
 * bills the guest and hands the motion over to engine actions, and Update then waits for these to
 * finish. The box, rising speed, draw order and fly-off target are shared by all balloons, so Init
 * must run before the first create.
 */
#include "stall/Balloon.h"

#include "stall/Guest.h"
#include "stall/GuestMan.h"
#include "stall/StallServices.h"

#include "engine/Actions.h"
#include "engine/Scene.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr int BALLOON_TYPES = 7;                 // pictures "balloon00.png" .. "balloon06.png"
constexpr const char* WITHERED_PICTURE = "balloonxx.png";
constexpr const char* FONT = "SourceHanSans.ttf";
constexpr float FONT_SIZE = 20;
constexpr uint8_t OPACITY = 192;
constexpr float RISE_Y = 120;                    // where a new balloon leaves its guest
constexpr float SIDEWAYS_PUSH = 100;             // largest sideways speed of a new balloon, points/s
constexpr float STEP = 1.0f / 60;                // the motion's fixed step, s
constexpr float BRAKE = 3.3333335f;              // points/s taken off each velocity component per step
constexpr int BASE_Z = 400;
constexpr int Z_SPAN = 60;
constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr float SCREEN_HALF_WIDTH = 320;         // the game layer's x runs -320..320

// Type 3 gives "balloon03.png"; a type outside 0..6 is logged and drawn as type 0, so a bad
// content row still gets a picture.
std::string PictureName(int balloonType) {
    if (balloonType < 0 || balloonType >= BALLOON_TYPES) {
        engine::logWarning("Balloon: unknown balloon type %d; the plain picture is used", balloonType);
        balloonType = 0;
    }
    char name[32];
    std::snprintf(name, sizeof name, "balloon%02d.png", balloonType);
    return name;
}

// Stops at 0 instead of crossing it: 10 becomes about 6.67, -10 about -6.67, and 2 becomes 0.
// Without the clamp a slow balloon would flip direction each step and never pass Update's test for
// rest.
float BrakeToward0(float v) {
    return v > 0 ? std::max(v - BRAKE, 0.0f) : std::min(v + BRAKE, 0.0f);
}
}  // namespace

engine::Rect Balloon::_range;
float Balloon::_initVelo = 0;
int Balloon::_addBalloonLoopCount = 0;
engine::Vec2 Balloon::_dispose;

void Balloon::Init(const engine::Rect& box) {
    _range = box;
    // BalloonMan's box is 464 high, so this is 232 points/s, which the brake alone would use up in
    // 70 steps.
    _initVelo = box.size.height / 2;
    _addBalloonLoopCount = 0;
    _dispose = engine::Vec2(256, -200);
}

Balloon* Balloon::create(const GuchiDTO& complaint, int seat) {
    auto* balloon = new Balloon();
    balloon->complaint = complaint;
    balloon->seat = seat;
    const std::optional<engine::Vec2> guest = Guest::GetPos(seat);
    // A seat without a guest position sends the balloon up from the middle, x 0.
    balloon->position = engine::Vec2(guest ? guest->x : 0, RISE_Y);
    balloon->velocity = engine::Vec2(StallServices::GetInstance()->Range(-SIDEWAYS_PUSH, SIDEWAYS_PUSH), _initVelo);

    balloon->sprite = engine::Sprite::create(PictureName(complaint.balloonType));
    balloon->sprite->setOpacity(OPACITY);
    balloon->sprite->setPosition(balloon->position);
    balloon->label = engine::Label::createWithTTF(complaint.balloonText, FONT, FONT_SIZE);
    balloon->label->setTextColor(engine::Color4B::BLACK);
    balloon->label->setAlignment(engine::TextHAlignment::CENTER);
    balloon->label->setAnchorPoint(engine::Vec2(0.5f, 0.2f));
    balloon->label->setPosition(balloon->position);

    if (engine::Layer* layer = StallServices::GetInstance()->GetGameLayer()) {
        layer->addChild(balloon->sprite.get(), BASE_Z + _addBalloonLoopCount++);
        layer->addChild(balloon->label.get(), BASE_Z + _addBalloonLoopCount++);
    }
    // Each balloon takes two numbers, text above its own picture. As 60 is even, the wrap cannot
    // split a pair: the 30th balloon gets z 458 and 459, the next starts again at 400.
    _addBalloonLoopCount %= Z_SPAN;
    return balloon;
}

void Balloon::Update(double dt) {
    const double before = age;
    age += dt;
    if (state == STATE_FLOATING) {
        if (before < SPOIL_TIME && age >= SPOIL_TIME) {
            sprite->setTexture(WITHERED_PICTURE);
            if (label) label->removeFromParent();
            label = nullptr;
        }
        // One step per call, however large dt is: after a long absence a balloon ages by all of it
        // but moves by a single step.
        if (velocity != engine::Vec2()) Drift();
        // Compared as whole periods in floating point: ages from a save may be huge or not numbers.
        if (std::floor(age / FLOAT_INTERVAL) != std::floor(before / FLOAT_INTERVAL)) {
            // One kick per call even if dt spans many periods: age 0.85 to 0.95 goes from period 0
            // to 1 and kicks, and 0.95 to 9.5 goes from 1 to 10 and still kicks once.
            velocity.x += StallServices::GetInstance()->Range(-_initVelo, _initVelo);
            velocity.y += StallServices::GetInstance()->Range(-_initVelo, _initVelo);
        }
    } else if (state == STATE_COLLECTED && sprite->getNumberOfRunningActions() == 0) {
        // The picture's actions stand for both nodes, because the text runs a copy of the same
        // sequence.
        sprite->removeFromParent();
        if (label) label->removeFromParent();
        state = STATE_DONE;
    }
}

engine::Rect Balloon::GetCentreBox() const {
    // A picture 160 wide gives a reach of 240, so the box's -256..256 becomes -240..240. One wider
    // than the screen gives reach 0 and is held at x 0.
    const float reach = std::max(SCREEN_HALF_WIDTH - sprite->getContentSize().width / 2, 0.0f);
    const float minX = std::clamp(_range.getMinX(), -reach, reach);
    const float maxX = std::clamp(_range.getMaxX(), -reach, reach);
    return engine::Rect(minX, _range.getMinY(), maxX - minX, _range.size.height);
}

void Balloon::Drift() {
    const engine::Vec2 p = position + velocity * STEP;
    const engine::Rect box = GetCentreBox();
    const engine::Vec2 inBox(std::clamp(p.x, box.getMinX(), box.getMaxX()),
                             std::clamp(p.y, box.getMinY(), box.getMaxY()));
    // A wall takes the speed across it and leaves the speed along it, so a balloon pressed against
    // a side can still slide up or down.
    if (inBox.x != p.x) velocity.x = 0;
    if (inBox.y != p.y) velocity.y = 0;
    setPosition(inBox);
    // Braking follows the move, so a fresh kick or push acts at full strength for one step.
    velocity = engine::Vec2(BrakeToward0(velocity.x), BrakeToward0(velocity.y));
}

void Balloon::Touched() {
    StallServices* stall = StallServices::GetInstance();
    stall->PlaySE("SE_Talk.ogg");
    // From here BalloonMan's IsFloating tests skip this balloon, so it is neither saved, pushed
    // nor collected a second time.
    state = STATE_COLLECTED;
    // Must be read before age is reset below.
    const bool fresh = age < SPOIL_TIME;
    Guest* guest = stall->GetGuestMan()->GetGuest(seat);
    // The seat may be empty or hold someone else by now; the id check keeps a stranger from being
    // billed. The balloon flies off either way.
    if (guest && guest->id == complaint.characterId) {
        guest->CollectBalloon(complaint, fresh);
    } else {
        engine::logWarning("Balloon: complaint %d has no guest of its own in seat %d; nobody is billed", complaint.id,
                           seat);
    }

    age = 0;
    velocity = _dispose - position;
    // Turns the picture so that its bottom edge leads. From (0, 120) to (256, -200) the direction
    // is about -51.3 degrees, which gives -38.7, a turn counterclockwise. The lines below bring
    // the result into -180..180, so the picture takes the short way round.
    float flightAngle = -90 - std::atan2(velocity.y, velocity.x) * DEGREES_PER_RADIAN;
    if (flightAngle > 180) flightAngle -= 360;
    if (flightAngle <= -180) flightAngle += 360;
    engine::Action* flyOff = FlyOffAction(flightAngle);
    sprite->runAction(flyOff);
    // A running action belongs to one node, so the text needs its own copy.
    if (label) label->runAction(flyOff->clone());
}

engine::Action* Balloon::FlyOffAction(float flightAngle) const {
    using namespace engine;
    auto bounce = [](float duration, float scale) {
        return EaseElasticOut::create(ScaleTo::create(duration, scale), 0.5f);
    };
    // The first half second is a hop on the spot with three scale bounces (0.16 + 0.16 + 0.17 =
    // 0.49 s). The second half is the jump to the target, fading all the way and done turning
    // after 0.25 s.
    return Sequence::create(
        Spawn::create(JumpBy::create(DISPOSE_TIME / 2, Vec2(), 64, 1),
                      Sequence::create(bounce(0.16f, 0.9f), bounce(0.16f, 1.1f), bounce(0.17f, 1.0f))),
        Spawn::create(EaseOut::create(JumpTo::create(DISPOSE_TIME / 2, _dispose, 120, 1), 2),
                      EaseOut::create(RotateTo::create(0.25f, flightAngle), 8),
                      EaseOut::create(FadeOut::create(DISPOSE_TIME / 2), 2)));
}

void Balloon::setPosition(const engine::Vec2& point) {
    position = point;
    sprite->setPosition(point);
    if (label) label->setPosition(point);
}

void Balloon::setVisible(bool visible) {
    sprite->setVisible(visible);
    if (label) label->setVisible(visible);
}
