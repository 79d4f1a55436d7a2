/*
 * Runs one character's visit to a seat as a status machine stepped by Update, and makes the
 * character pictures used elsewhere. After construction, InitSeat starts a new visit or SetStatus
 * resumes a saved one. While the guest is seated, UpdateSeated feeds the balloon timer and calls
 * PopBalloon for each due step, which draws a complaint through GetNewBalloonData and IsEligible.
 * CollectBalloon turns a collected balloon into bill, counts and regular points. Most progress is
 * written straight into the player record through references, while status is a copy that Update
 * writes back.
 */
#include "stall/Guest.h"

#include "data/AppearCommentsDAO.h"
#include "data/CheckCommentsDAO.h"
#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "monetization/Zelmanager.h"
#include "platform/AssetNames.h"
#include "stall/Balloon.h"
#include "stall/BalloonMan.h"
#include "stall/GuestMan.h"
#include "stall/RepeatedAddition.h"
#include "stall/StallServices.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>


namespace {

constexpr std::array<int, 3> REGULAR_THRESHOLDS = {50, 150, 300};
// Seat 0 is in the middle, seat 1 to its left and seat 2 to its right, 184 apart.
constexpr std::array<engine::Vec2, 3> SEAT_POSITIONS = {
    engine::Vec2(8, -184), engine::Vec2(-176, -184), engine::Vec2(192, -184)};
constexpr int SPRITE_Z = 200;
constexpr int BURST_BALLOON_TYPE = 6;   // the balloon type with its own sound
constexpr float INDEX_SCALE = 0.853f;
constexpr int GUESTS_PER_SHEET = 4;
constexpr int ICONS_PER_ROW = 6;
constexpr float ICON_SIZE = 80;
const char* const ICON_SHEET = "ch4.png";
// A saved balloon timer beyond this is not a time the game makes (it would stop the
// balloon steps from consuming it); it restarts at 0.
constexpr double SANE_INTERVAL = 1.0e8;

// Each guest keeps references into this data, so its per-seat containers must not be resized while
// a guest lives.
PlayerRecordData& record() {
    return PlayerRecord::getInstance()->data;
}

StallServices& game() {
    return *StallServices::GetInstance();
}

}  // namespace

// --- Visit -------------------------------------------------------------------------

Guest::Guest(int id, int seat)
    : id(id),
      seat(seat),
      stateTime(record().guestStateTime.at(size_t(seat))),
      interval(record().guestInterval.at(size_t(seat))),
      quantity(record().guchiQuantityCount.at(size_t(seat))),
      popCount(record().guchiPopCount.at(size_t(seat))),
      charge(record().guestCharge.at(size_t(seat))),
      mood(GetFeelLevel(popCount)),
      complaints(BalloonMan::GetBalloonDataArray(id)) {}

Guest::~Guest() = default;   // the picture stays with the layer, which may be going away too

void Guest::InitSeat() {
    popCount = 0;
    stateTime = 0;
    interval = 0;
    charge = 0;
    mood = 0;
    firstBalloon = true;
    status = STATUS_FADE_IN;
    // Range leaves out its upper bound, so regular level 2 draws 20 to 29 complaints and level 0
    // draws 0 to 9. A draw of 0 is raised to 1, since with 0 IsExit would hold at once and the
    // guest would leave without a word.
    quantity = std::max(GetRegularLevel(record().regular[id]) * MOOD_STEP + game().Range(0, MOOD_STEP), 1);
    InitSprite();
}

void Guest::InitSprite() {
    RemoveSprite();
    sprite = CreateMainSprite(id, mood);
    if (!sprite) return;
    if (std::optional<engine::Vec2> pos = GetPos(seat)) sprite->setPosition(*pos);
    // The new picture starts invisible, so the caller has to set the opacity or start a fade-in. A
    // missing picture leaves sprite null and the visit goes on without one.
    sprite->setOpacity(0);
    if (engine::Layer* layer = game().GetGameLayer()) layer->addChild(sprite.get(), SPRITE_Z);
}

void Guest::SetStatus(int savedStatus) {
    if (!std::isfinite(stateTime) || !std::isfinite(interval) || std::fabs(interval) > SANE_INTERVAL) {
        engine::logWarning("Guest: seat %d's saved clocks (%g, %g) are not usable; they restart at 0", seat,
                           stateTime, interval);
        stateTime = 0;
        interval = 0;
    }
    status = savedStatus;
    InitSprite();
    switch (status) {
    case STATUS_FADE_IN:
        SetOpacity(float(stateTime));
        break;
    case STATUS_SEATED:
        SetOpacity(1);
        break;
    case STATUS_CHECKOUT:
        // The check-out window is not saved: the guest sits again and asks once more.
        status = STATUS_SEATED;
        SetOpacity(1);
        break;
    case STATUS_FADE_OUT:
        SetOpacity(float(1 - stateTime));
        break;
    case STATUS_GONE:
        RemoveSprite();
        break;
    default:
        break;
    }
}

void Guest::Update(double dt, bool fever) {
    const double entryTime = stateTime;
    double t = stateTime + dt;
    switch (status) {
    case STATUS_FADE_IN:
        if (t < FADE_SECONDS) {
            SetOpacity(float(t));
            break;
        }
        status = STATUS_SEATED;
        // A mood change also passes through the fade-in status. Only a count of 0 marks a real
        // arrival, so the newcomer notice and the greeting are not repeated in mid-visit.
        if (popCount == 0) {
            if (record().regular[id] < 0) {
                game().NewGuestArrival(id);
            } else if (dt < 1) {
                game().StartGuestAppear(id, seat);   // no greeting in a catch-up
            }
        }
        // What is left of the step after the fade counts as seated time: 0.9 s of fade plus a step
        // of 0.5 s leaves 0.4 s.
        t -= FADE_SECONDS;
        SetOpacity(1);
        t = UpdateSeated(dt, fever, entryTime, t);
        break;
    case STATUS_SEATED:
        t = UpdateSeated(dt, fever, entryTime, t);
        break;
    case STATUS_CHECKOUT:
        break;
    case STATUS_FADE_OUT:
        if (t < FADE_SECONDS) {
            SetOpacity(float(1 - t));
            break;
        }
        t = 0;
        status = STATUS_GONE;
        RemoveSprite();
        break;
    case STATUS_GONE:
        RemoveSprite();
        break;
    case STATUS_ENDING:
        status = STATUS_CHECKOUT;
        game().RequestOyajiEvent(id);
        break;
    default:
        break;
    }
    // PopBalloon moves stateTime on as a marker while several balloons are due. Storing t here
    // replaces that marker, so the same seconds are not counted twice.
    stateTime = t;
    record().status.at(size_t(seat)) = status;
}

// In these states an Update only moves the clocks, so a long catch-up can replace many slices by
// one Wait, as long as the balloons and CanExit stay as they are.
bool Guest::IsWaiting() const {
    if (status == STATUS_CHECKOUT) return true;
    // UpdateSeated's leaving test, failing the same way every slice.
    return status == STATUS_SEATED && IsExit() &&
           (game().GetBalloonMan()->GetBalloonNum(seat) > 0 || !game().CanExit());
}

void Guest::Wait(long long slices, double slice) {
    // Repeated addition can round differently from adding slices * slice once, so the helper is
    // used to match the real Updates. The balloon timer runs only for a seated guest, as in
    // Update.
    stateTime = AddRepeatedly(stateTime, slice, slices);
    if (status == STATUS_SEATED) interval = AddRepeatedly(interval, slice, slices);
}

double Guest::UpdateSeated(double dt, bool fever, double entryTime, double t) {
    // In a rush a step of 0.02 s adds 4 s to the timer, so a 27 s interval is used up in 0.135 s.
    interval += fever ? feverFactor * dt : dt;
    // The leaving test is taken only without a rush; a rush keeps the guest voicing.
    bool leaving = false;
    const auto due = [&] {
        if (!fever) leaving = IsExit();
        return ((fever || !leaving) && interval >= GetInterval()) || Zelmanager::getInstance()->balloonBurst;
    };
    // The test is repeated before each balloon because PopBalloon lowers quantity and may make the
    // guest ready to leave. During a balloon burst it holds whatever the timer says, so the loop
    // then ends only when balloonBurst is cleared or a mood change breaks it.
    while (due()) {
        if (!PopBalloon(dt, fever, entryTime, t)) break;
    }
    // A burst can pop a balloon even when leaving is true, and a mood change then sets the fade-in
    // status. The status test keeps that guest from checking out in the same call.
    if (status == STATUS_SEATED && leaving && game().GetBalloonMan()->GetBalloonNum(seat) == 0 && game().CanExit()) {
        status = STATUS_CHECKOUT;
        t = 0;
        game().StartGuestExit(id, seat);
    }
    return t;
}

bool Guest::PopBalloon(double dt, bool fever, double entryTime, double t) {
    Zelmanager* zel = Zelmanager::getInstance();
    if (zel->balloonBurst) zel->CountBalloonBurstStep();
    const float step = GetInterval();
    interval -= step;
    // stateTime - entryTime is how far this call's catch-up has got: the pot must still have
    // oden at that point of the slice.
    BalloonMan* balloons = game().GetBalloonMan();
    GuestMan* guests = game().GetGuestMan();
    const bool potHasOden = guests->PotLeft() > stateTime - entryTime;
    if ((fever || potHasOden) && balloons->CanAddText()) {
        // Cleared only when the pot and the balloon limit allowed a try. Until then GetInterval
        // stays at 7 s, so a guest held back tries again after 7 s and not 27.
        firstBalloon = false;
        // Nothing eligible makes no balloon; the interval stays consumed.
        if (std::optional<GuchiDTO> complaint = GetNewBalloonData()) {
            if (dt < 1) game().PlaySE(complaint->balloonType == BURST_BALLOON_TYPE ? "SE_Balloon2.ogg" : "SE_Balloon.ogg");
            // 0 for the first balloon of this call, -27 s for the next...: a catch-up scatters them.
            // The frame's balloon step then ages it by the whole frame, of which the slices played
            // before this one had passed before it was voiced.
            if (Balloon* balloon = balloons->AddText(seat, *complaint, t - (stateTime + dt))) {
                balloon->age -= guests->SlicedBefore();
            }
            game().ReduceOden();
            ++popCount;
            --quantity;
            const int newMood = GetFeelLevel(popCount);
            // The mood changes at the 10th, 20th and 30th complaint; after that the level stays at
            // 3. Returning false ends the loop, and whatever is left in interval waits for the
            // next Update.
            if (newMood != mood) {
                mood = newMood;
                InitSprite();
                status = STATUS_FADE_IN;
                return false;
            }
        }
    }
    // A rush uses up the interval 200 times faster than real time, so its steps must not move the
    // time marker by a whole interval.
    if (!fever) stateTime += step;
    return true;
}

std::optional<GuchiDTO> Guest::GetNewBalloonData() {
    const int newBalloonId = game().GetBalloonMan()->getNewBalloonId(id);
    std::vector<const GuchiDTO*> eligible;
    for (const auto& [complaintId, complaint] : complaints) {
        if (IsEligible(complaint, newBalloonId)) eligible.push_back(&complaint);
    }
    // Common while the guest's new complaints wait for one another: not worth a log line.
    if (eligible.empty()) return std::nullopt;
    // The candidates are pointers into the complaints map, so the chosen one is returned as a
    // copy.
    return *eligible[size_t(game().Range(0, int(eligible.size())))];
}

bool Guest::IsEligible(const GuchiDTO& complaint, int newBalloonId) {
    PlayerRecordData& r = record();
    if (std::find(complaint.levels.begin(), complaint.levels.end(), mood) == complaint.levels.end()) return false;
    // An id of -1 means no condition. Otherwise the needed complaint must have been collected at
    // least once, and below, the named character must be at the stall now.
    if (complaint.needGuchiId != -1 && r.guchiCount[complaint.needGuchiId] == 0) return false;
    if (complaint.popCharacterId != -1 && !game().GetGuestMan()->IsGuestExist(complaint.popCharacterId)) return false;
    if (complaint.endingFlag && !r.endingFlag[id]) {
        // The ending complaint comes once everything else was heard, and one at a time.
        if (game().GetBalloonMan()->IsNewEndingBalloonId()) return false;
        for (const auto& [otherId, other] : complaints) {
            if (otherId != complaint.id && r.guchiCount[otherId] == 0) return false;
        }
    }
    // A complaint never heard shows in one balloon of this guest at a time.
    return r.guchiCount[complaint.id] != 0 || newBalloonId == -1 || newBalloonId == complaint.id;
}

void Guest::CollectBalloon(const GuchiDTO& complaint, bool fresh) {
    if (!fresh) {
        AddCharge(CHARGE_WITHERED);
        return;
    }
    PlayerRecordData& r = record();
    // The type sets both the pay and the regular points: type 2 pays three charge units and adds 3
    // points below. A withered balloon pays its flat sum and changes no counts or points.
    AddCharge((complaint.guchiType + 1LL) * StallServices::GetChargeUnit());
    int& count = r.guchiCount[complaint.id];
    if (count == 0) {
        count = 1;
        game().NewTextArrival(id, complaint.id);
        if (complaint.endingFlag && !r.endingFlag[id]) {
            r.endingFlag[id] = true;
            // This runs outside Update, so the new status takes effect at the next Update, which
            // requests the owner's event and shows the check-out status.
            status = STATUS_ENDING;
            const std::vector<int>& everyone = GameSystemData::getGuestAllIds();
            if (std::all_of(everyone.begin(), everyone.end(), [&r](int guest) { return r.endingFlag[guest]; })) {
                r.end = true;
            }
        }
    } else if (count < COUNT_MAX) {
        ++count;
    }
    int& points = r.regular[id];
    const int levelBefore = GetRegularLevel(points);
    points = std::min(points + complaint.guchiType + 1, PlayerRecordData::REGULAR_MAX);
    // The levels are compared before and after, so the notice comes only when a threshold is
    // crossed, as from 49 to 50 points.
    if (GetRegularLevel(points) > levelBefore) game().GuestRegularUp(id);
}

void Guest::AddCharge(long long amount) {
    // The sum is made and clamped in long long before it is narrowed, so a large amount stops at
    // the maximum instead of wrapping.
    charge = int(std::clamp<long long>(charge + amount, 0, PlayerRecordData::MONEY_MAX));
}

bool Guest::IsExit() const {
    return quantity <= 0 || IsTimeUp();
}

bool Guest::IsTimeUp() const {
    // The limit is the same at every regular level.
    return stateTime > TIME_UP;
}

void Guest::Exit() {
    // A call at another time changes nothing, so a second one cannot restart the fade-out. The
    // clock returns to 0 because Update measures the fade from it.
    if (status != STATUS_CHECKOUT) return;
    status = STATUS_FADE_OUT;
    stateTime = 0;
}

void Guest::SetOpacity(float fraction) {
    // Clamping comes first because converting a float outside the range of uint8_t is undefined.
    if (sprite) sprite->setOpacity(uint8_t(std::clamp(fraction, 0.0f, 1.0f) * 255));
}

void Guest::RemoveSprite() {
    if (!sprite) return;
    sprite->removeFromParent();
    sprite = nullptr;
}

// --- Levels --------------------------------------------------------------------------

int Guest::GetFeelLevel(int popCount) {
    return std::clamp(popCount / MOOD_STEP, 0, MOOD_MAX);
}

int Guest::GetRegularLevel(int points) {
    return int(std::count_if(REGULAR_THRESHOLDS.begin(), REGULAR_THRESHOLDS.end(),
                             [points](int threshold) { return points >= threshold; }));
}

std::optional<engine::Vec2> Guest::GetPos(int seat) {
    if (seat < 0 || seat >= int(SEAT_POSITIONS.size())) return std::nullopt;
    return SEAT_POSITIONS[size_t(seat)];
}

// --- Texts ---------------------------------------------------------------------------

std::string Guest::GetName(int id) {
    return id < 0 ? "" : GameSystemData::getGuestName(id);
}

std::string Guest::GetIntro(int id) {
    return id < 0 ? "" : GameSystemData::getGuestProfile(id);
}

std::string Guest::GetAppear(int id) {
    return id < 0 ? "" : AppearCommentsDAO::getComment(id);
}

std::string Guest::GetCheck(int id) {
    return id < 0 ? "" : CheckCommentsDAO::getComment(id);
}

// --- Pictures ------------------------------------------------------------------------

std::string Guest::GetGuestFileName(int id, int level) {
    return asset_names::guestPicture(id, std::min(level, MOOD_MAX));
}

engine::Sprite* Guest::CreateMainSprite(int id, int level) {
    const std::string name = GetGuestFileName(id, level);
    engine::Sprite* picture = engine::FileUtils::getInstance()->isFileExist(name) ? engine::Sprite::create(name) : nullptr;
    if (!picture || !picture->getTexture()) {
        engine::logWarning("Guest Sprite null: %s", name.c_str());
        return nullptr;
    }
    // Anchored at the bottom centre, pictures of different heights stand on the same seat line.
    picture->setAnchorPoint(engine::Vec2(0.5f, 0));
    return picture;
}

engine::Rect Guest::GetIndexRect(int id, int level) {
    // Each row of a sheet is one character and each column a mood. Character 6 at level 2 is in
    // row 6 % 4 = 2, so its cut-out starts at x = 2 * 288 + 16 = 592, y = 2 * 304 + 16 = 624.
    return engine::Rect(float(level * 288 + 16), float((id % GUESTS_PER_SHEET) * 304 + 16), 272, 240);
}

engine::Sprite* Guest::CreateSheetSprite(int id, int level) {
    // With a guest maximum of 30 this gives 8 sheets, so ids 0 to 31 pass the test below. Sheet
    // names count from 1: character 5 is on sheet 2.
    const int sheets = GameSystemData::getGuestMax() / GUESTS_PER_SHEET + 1;
    engine::Texture* texture = id >= 0 && id / GUESTS_PER_SHEET < sheets
                                   ? engine::Director::getInstance()->getTextureCache()->addImage(
                                         asset_names::guestSheet(id / GUESTS_PER_SHEET + 1))
                                   : nullptr;
    if (!texture) {
        engine::logWarning("Guest: no guest sheet for character %d", id);
        return nullptr;
    }
    return engine::Sprite::createWithTexture(texture, GetIndexRect(id, level));
}

engine::Sprite* Guest::CreateIndexSprite(int id, int level) {
    engine::Sprite* picture = CreateSheetSprite(id, level);
    if (picture) picture->setScale(INDEX_SCALE);
    return picture;
}

engine::Sprite* Guest::CreateProfileSprite(int id, int level) {
    return CreateSheetSprite(id, level);
}

engine::Sprite* Guest::CreateIconSprite(int id) {
    engine::Texture* icons = id >= 0 ? engine::Director::getInstance()->getTextureCache()->addImage(ICON_SHEET) : nullptr;
    if (!icons) {
        engine::logWarning("Guest: no icon sheet for character %d", id);
        return nullptr;
    }
    // Icons run in rows of six, so character 8 is in column 2 of row 1, at x = 160, y = 80.
    const engine::Rect rect(float(id % ICONS_PER_ROW) * ICON_SIZE, float(id / ICONS_PER_ROW) * ICON_SIZE, ICON_SIZE,
                            ICON_SIZE);
    return engine::Sprite::createWithTexture(icons, rect);
}
