// The app from a fresh install, as a player meets it, in one seeded headless
// run of the real program: the splash, the opening story dragged to its end
// and closed, the title, the help swiped through, the first guest and its
// complaints collected, check-outs paid, a newly unlocked food stocked by hand,
// a reward video from the desktop host with its banner, a trip to the
// background and back, and quit. A second run on the same save, hours later,
// catches the stall up. Each step is checked on screenshots, the log and the
// saved user.db. The runs play the build's asset folder, or its archive when
// ODEN_TEST_ASSETS names it.

#include "temp_dir.h"
#include "scenarios/run_oden.h"
#include "scenarios/screenshot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Design points (640 x 1136, y up) of what the script touches.
const char* const OPENING_CLOSE = "320 226";    // the story's close button at the end of its roll
const char* const POPUP_CLOSE = "320 189";      // a popup's close button; elsewhere a harmless tap
const char* const STOCK_BUTTON = "80 156";      // the menu bar's leftmost button
const char* const MANUAL_BUTTON = "320 368";    // the stocking menu's manual choice
const char* const BUY_BUTTON = "394 137";
const char* const VIDEO_BUTTON = "580 830";     // the video-ad button once it has slid in
const char* const SHOW_CHOICE = "180 423";      // the offer's "show"
const char* const VIDEO_CLOSE = "540 1040";     // the desktop host's close button under the video
constexpr int NEW_FOOD = 3;                     // the first food bought with money
const engine::Vec2 FOOD_TILE[] = {{144, 573}, {320, 573}, {496, 573}, {144, 388}};   // manual list, page 1
constexpr int BUSY_SECONDS = 1800;             // the clock jump that lets the first guests earn
constexpr double HOURS_AWAY = 4;
// Each run's clock starts at the system's: the first ran ahead by its jump and its frames.
constexpr double FIRST_RUN_AHEAD = BUSY_SECONDS + 600;

// A glance at the stall: drags across the rows where balloons float, then a tap that closes a
// popup, pays a check-out or ends the owner's advice.
std::string tend(int rounds) {
    std::string s;
    for (int k = 0; k < rounds; ++k)
        s += "drag 40 940 600 940 20\ndrag 600 860 40 860 20\ndrag 40 760 600 760 20\ndrag 600 640 40 640 20\n"
             "drag 40 540 600 540 20\n"
             "touch " + std::string(POPUP_CLOSE) + "\nwait 1\n";
    return s;
}

std::string tap(const engine::Vec2& p) {
    return "touch " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)) + "\n";
}

std::string firstLaunch(const TempDir& dir) {
    auto shot = [&](const char* name) { return "shot " + dir.file(name) + "\n"; };
    std::string s = "seed 7\nwait 1\n" + shot("splash.png") + "wait 1\n" + shot("opening.png");
    s += "drag 320 200 320 900 20\nwait 1\n" + shot("opening-end.png");
    s += "touch " + std::string(OPENING_CLOSE) + "\nwait 3.5\n" + shot("title.png");
    s += "touch 320 568\nwait 1\n" + shot("help.png");
    for (int page = 0; page < 5; ++page) s += "drag 500 600 100 600 10\nwait 1\n";
    s += "wait 12\n" + shot("new-guest.png") + "touch " + POPUP_CLOSE + "\nwait 5\n" + shot("seated.png");
    s += tend(12) + "clock +" + std::to_string(BUSY_SECONDS) + "\nwait 1\n" + tend(25);
    // Stocking by hand: the third food out, the new one in, paid.
    s += "touch " + std::string(STOCK_BUTTON) + "\nwait 1\ntouch " + MANUAL_BUTTON + "\nwait 1\n";
    s += tap(FOOD_TILE[2]) + "wait 0.2\n" + tap(FOOD_TILE[NEW_FOOD]) + "wait 0.5\n" + shot("chosen.png");
    s += "touch " + std::string(BUY_BUTTON) + "\nwait 1\n" + shot("stocked.png");
    // The reward video.
    s += "touch " + std::string(VIDEO_BUTTON) + "\nwait 0.5\n" + shot("offer.png");
    s += "touch " + std::string(SHOW_CHOICE) + "\nwait 1\n" + shot("video.png") + "wait 2.5\n";
    s += "touch " + std::string(VIDEO_CLOSE) + "\nwait 1\n" + shot("banner.png") + "wait 2\n" + shot("after-banner.png");
    s += "background\nwait 1\nforeground\nwait 1\n" + shot("back.png") + "quit\n";
    return s;
}

// The first column of the first row of a query on a database file; `fallback` on any error.
double query(const std::string& path, const std::string& sql, double fallback = -1) {
    sqlite3* db = nullptr;
    double result = fallback;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = sqlite3_column_double(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

std::string masterDb() {
    return std::string(ODEN_ASSET_DIR) + "/localize_" ODEN_LANGUAGE "/DB/master.db";
}

// Where `text` first appears in the log, or npos.
size_t at(const std::string& log, const std::string& text) { return log.find(text); }

// The stall's log lines for a paid check-out and for a stocking.
const char* const PAID = "GameMan: guest ";
const char* const STOCKED = "stocked foods ";

struct Payment {
    int bill;
    int money;   // after the payment
};

// Every "guest G in seat S paid N; money M" line of `log`, in order.
std::vector<Payment> paymentsIn(const std::string& log) {
    std::vector<Payment> payments;
    for (size_t from = log.find(PAID); from != std::string::npos; from = log.find(PAID, from + 1)) {
        int guest = 0, seat = 0;
        Payment payment{};
        if (std::sscanf(log.c_str() + from, "GameMan: guest %d in seat %d paid %d; money %d", &guest, &seat, &payment.bill,
                        &payment.money) == 4) {
            payments.push_back(payment);
        }
    }
    return payments;
}

// A point of `picture` that it covers fully (alpha 255), away from the blinking prompt.
engine::Vec2 opaquePoint(const SDL_Surface& picture) {
    for (int y = 1100; y > 400; y -= 20)
        for (int x = 20; x < 620; x += 20) {
            const engine::Vec2 p{float(x), float(y)};
            if (pixelAt(picture, p).a == 255) return p;
        }
    return engine::Vec2(320, 800);
}

bool differs(const SDL_Surface& a, const SDL_Surface& b, const engine::Vec2& p) {
    return !colorNear(pixelAt(a, p), pixelAt(b, p));
}

}  // namespace

TEST(EndToEnd, FirstLaunch) {
    TempDir dir;
    const std::string writable = dir.file("writable");
    const std::string save = writable + "/user.db";
    const RunResult first = runOden("--headless --assets '" + assetsUnderTest() + "' --writable '" + writable +
                                    "' --script '" + dir.write("first.script", firstLaunch(dir)) + "'");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string& log = first.output; std::fprintf(stderr, "%s", log.c_str());
    auto picture = [&](const char* name) { return loadPicture(dir.file(name)); };

    // Splash, then the opening story (a fresh save), closed at the end of its roll, then the title.
    const Picture logo = loadPicture(std::string(ODEN_ASSET_DIR) + "/localize_com/bg/splash_logobg.jpg");
    const Picture titleArt = loadPicture(std::string(ODEN_ASSET_DIR) + "/localize_" ODEN_LANGUAGE "/bg/bg01_02.png");
    const Picture splash = picture("splash.png"), opening = picture("opening.png"), title = picture("title.png");
    ASSERT_TRUE(logo && titleArt && splash && opening && title) << IMG_GetError();
    EXPECT_TRUE(colorNear(pixelAt(*splash, {320, 656}), pixelAt(*logo, {320, 656})));
    const engine::Vec2 titlePoint = opaquePoint(*titleArt);
    EXPECT_TRUE(colorNear(pixelAt(*title, titlePoint), pixelAt(*titleArt, titlePoint))) << "the title shows";
    EXPECT_TRUE(differs(*opening, *title, titlePoint)) << "the story came before the title";
    EXPECT_LT(at(log, "save writer"), at(log, "calling java ShowSplash")) << log;
    EXPECT_LT(at(log, "calling java ShowSplash"), at(log, "new GameMan")) << "a touch on the title opened the stall";

    // The help was swiped through: the fresh-save flag is cleared.
    EXPECT_EQ(query(save, "select init from system"), 0);

    // Guests sat down, complaints were collected, check-outs paid, each with its coin.
    const Picture newGuest = picture("new-guest.png"), seated = picture("seated.png");
    ASSERT_TRUE(newGuest && seated);
    EXPECT_TRUE(differs(*newGuest, *seated, {40, 560})) << "the new guest's popup was closed";
    EXPECT_GE(query(save, "select count(*) from character where regular >= 0"), 1);
    EXPECT_GT(query(save, "select sum(count) from guchi"), 0);
    const std::vector<Payment> payments = paymentsIn(log);
    ASSERT_FALSE(payments.empty()) << log;
    EXPECT_GT(payments.front().bill, 0);
    EXPECT_EQ(payments.front().bill, payments.front().money) << "the first bill is the first money";

    // The new food: unlocked by the money earned, chosen by hand, paid for at its price.
    const double threshold = query(masterDb(), "select release_conditions from food where id = " + std::to_string(NEW_FOOD));
    const double price = query(masterDb(), "select cost_price from food where id = " + std::to_string(NEW_FOOD));
    const size_t stockedAt = at(log, STOCKED);
    ASSERT_NE(stockedAt, std::string::npos) << log;
    int foods[3] = {}, cost = 0, moneyAfter = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + stockedAt, "stocked foods %d, %d, %d for %d; money %d", &foods[0], &foods[1],
                          &foods[2], &cost, &moneyAfter),
              5)
        << log.substr(stockedAt, 80);
    int moneyBefore = 0;
    for (const Payment& payment : paymentsIn(log.substr(0, stockedAt))) moneyBefore = payment.money;
    ASSERT_GE(moneyBefore, threshold) << "the money reached the new food before the stocking";
    EXPECT_EQ(cost, int(price));
    EXPECT_EQ(moneyAfter, moneyBefore - int(price));
    EXPECT_EQ(query(save, "select count(*) from food_stock where id = " + std::to_string(NEW_FOOD)), 1);
    EXPECT_EQ(query(save, "select unlock_flag from food where id = " + std::to_string(NEW_FOOD)), 1);

    // The video-ad button, its offer, the host's video with its reward, and the reward's banner.
    for (const char* step : {"calling java ShowVideo", "DesktopHost: simulated video started",
                             "DesktopHost: simulated video ended with a reward", "DesktopHost: simulated video closed",
                             "callbackAdMovieIncentive start"}) {
        EXPECT_NE(at(log, step), std::string::npos) << step;
        EXPECT_GT(at(log, step), stockedAt) << step;
    }
    const Picture banner = picture("banner.png"), afterBanner = picture("after-banner.png");
    ASSERT_TRUE(banner && afterBanner);
    EXPECT_TRUE(differs(*banner, *afterBanner, {320, 568}) || differs(*banner, *afterBanner, {160, 1060}))
        << "a reward banner showed, at the centre or over the money";

    // Background and back, then quit: the stall was saved on the way out.
    const size_t away = log.rfind("save start.", at(log, "delete GameMan"));
    EXPECT_GT(away, at(log, "callbackAdMovieIncentive start"));
    const Picture back = picture("back.png");
    ASSERT_TRUE(back);
    const double potAfterFirst = query(save, "select food_balance from system");
    const double clockAfterFirst = query(save, "select last_time from system");
    EXPECT_GT(potAfterFirst, 0);

    // Hours later: splash, title, the stall catches up (the pot drains), the guests who sat
    // through it are served and leave.
    const std::string later = "seed 8\nclock +" + std::to_string(int(HOURS_AWAY * 3600)) +
                              "\nwait 4\ntouch 320 568\nwait 2\n" + tend(6) + "quit\n";
    const RunResult second = runOden("--headless --assets '" + assetsUnderTest() + "' --writable '" + writable +
                                     "' --script '" + dir.write("second.script", later) + "'");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("calling java ShowVideo"), std::string::npos);
    EXPECT_NE(second.output.find("new GameMan"), std::string::npos) << "the title, not the story, led to the stall";
    const double caughtUp = query(save, "select last_time from system") - clockAfterFirst;
    EXPECT_GE(caughtUp, HOURS_AWAY * 3600 - FIRST_RUN_AHEAD);
    EXPECT_LE(query(save, "select food_balance from system"), std::max(0.0, potAfterFirst - caughtUp) + 60);
    EXPECT_FALSE(paymentsIn(second.output).empty()) << "guests seated through the hours paid and left\n"
                                                    << second.output;
}
