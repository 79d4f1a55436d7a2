/*
 * Puts the results of a simulated run into files under dir: a table of days, a text summary and a
 * chart, plus one comma-separated line describing the run. The DayRow series feeds the table and
 * the curves, while Milestones feeds the summary, the run line and the chart's main ending mark.
 * In mainEnd and stuckSince, 0 stands for "did not happen". The folder must already exist, since
 * opening a file does not create it.
 */
#include "Report.h"

#include "data/GameSystemData.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {
// Looks the id up without inserting it; an absent id is what "not reached" means.
std::string dayText(const std::map<int, int>& days, int id) {
    const auto it = days.find(id);
    return it == days.end() ? "not reached" : "day " + std::to_string(it->second);
}

// The day the last food unlocked; 0 while some food is still locked.
int lastFoodDay(const Milestones& seen) {
    // The map has one entry per unlocked food, so its size shows whether any are left. Three foods
    // unlocked on days 1, 4 and 9 give 9; with only two of the three unlocked the result is 0.
    if (int(seen.foodUnlocked.size()) < GameSystemData::getFoodMax()) return 0;
    int last = 0;
    for (const auto& [food, day] : seen.foodUnlocked) last = std::max(last, day);
    return last;
}
}  // namespace

bool writeDays(const std::string& dir, const std::vector<DayRow>& rows) {
    std::ofstream out(dir + "/days.csv");
    // The column names must keep the order of the values written in the loop below.
    out << "day,money,food_level,guests_met,complaints_collected,guest_endings,main_end,videos_watched,pots_bought\n";
    for (const DayRow& r : rows) {
        out << r.day << ',' << r.money << ',' << r.foodLevel << ',' << r.guestsMet << ',' << r.complaintsCollected << ','
            << r.guestEndings << ',' << (r.mainEnd ? 1 : 0) << ',' << r.videosWatched << ',' << r.potsBought << '\n';
    }
    // A failed open stays in the stream's state and turns the writes after it into no-ops, so this
    // one test reports it.
    return bool(out);
}

bool writeSummary(const std::string& dir, const RunInfo& info, const Milestones& seen) {
    std::ofstream out(dir + "/summary.txt");
    out << "player " << info.player << ", seed " << info.seed << ", " << info.days << " days\n\n";
    out << "foods unlocked\n";
    // Goes through every food, not just the unlocked ones, so the summary also shows what the run
    // never reached. The guest lists below do the same.
    for (int food = 0; food < GameSystemData::getFoodMax(); ++food) {
        out << "  " << food << ' ' << GameSystemData::getFoodName(food) << ": " << dayText(seen.foodUnlocked, food) << '\n';
    }
    out << "guests first met\n";
    for (int id : GameSystemData::getGuestAllIds()) {
        out << "  " << id << ' ' << GameSystemData::getGuestName(id) << ": " << dayText(seen.guestMet, id) << '\n';
    }
    out << "guest endings\n";
    for (int id : GameSystemData::getGuestAllIds()) {
        out << "  " << id << ' ' << GameSystemData::getGuestName(id) << ": " << dayText(seen.endingReached, id) << '\n';
    }
    out << "main ending: " << (seen.mainEnd ? "day " + std::to_string(seen.mainEnd) : std::string("not reached")) << '\n';
    out << "stuck: " << (seen.stuckSince ? "no progress from day " + std::to_string(seen.stuckSince) : std::string("no")) << '\n';
    out << "log lines naming an error or exception: " << info.errorLines << '\n';
    out << "money falls other than by stocking: " << info.moneyDrops << '\n';
    return bool(out);
}

// The fields are the seed, the day of the last food, the number of guest endings, the day of the
// main ending and the day progress stopped. Seed 7 with foods complete on day 12, five endings, no
// main ending and no progress from day 20 gives "7,12,5,0,20". The caller adds the line break.
std::string runLine(const RunInfo& info, const Milestones& seen) {
    return std::to_string(info.seed) + ',' + std::to_string(lastFoodDay(seen)) + ',' +
           std::to_string(seen.endingReached.size()) + ',' + std::to_string(seen.mainEnd) + ',' +
           std::to_string(seen.stuckSince);
}

// --- The chart ---------------------------------------------------------------------

namespace {
// Pixels. The plot area is 1000 - 2 * 60 = 880 wide.
constexpr int WIDTH = 1000, PANEL = 220, MARGIN = 60, GAP = 30;

// One plot area with its scales: x and y turn a day and a value into pixels, and both the curves
// and the caller's own marks go through them.
struct Panel {
    // Borrowed: drawProgress creates and destroys the context, so a Panel must not outlive it.
    cairo_t* cr;
    double top;       // y of the panel's top edge
    double maxValue;  // the value at the top edge
    int days;

    // Day 1 lies on the left edge and the last day on the right: for 30 days, day 30 gives 60 +
    // 880 * 29 / 29 = 940. The max avoids dividing by zero in a one-day run.
    double x(double day) const { return MARGIN + (WIDTH - 2 * MARGIN) * (day - 1) / std::max(days - 1, 1); }
    // Cairo's y grows downwards, so larger values get smaller results: half of maxValue lies 110
    // below the top. A maximum under 1 is treated as 1, which rules out a zero divisor.
    double y(double value) const { return top + PANEL - PANEL * value / std::max(maxValue, 1.0); }

    // Fills the background, so it must run before line or it would paint over the curves. The
    // title sits above top, in space the layout has to leave free.
    void frame(const char* title) const {
        cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
        cairo_rectangle(cr, MARGIN, top, WIDTH - 2 * MARGIN, PANEL);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_set_font_size(cr, 14);
        cairo_move_to(cr, MARGIN, top - 8);
        cairo_show_text(cr, title);
        char label[32];
        std::snprintf(label, sizeof label, "%.0f", maxValue);
        cairo_move_to(cr, 4, top + 12);
        cairo_show_text(cr, label);
        cairo_move_to(cr, 4, top + PANEL);
        cairo_show_text(cr, "0");
    }
    /// A step line of `value` over the days, in the colour (r, g, b).
    template <typename Value>
    void line(const std::vector<DayRow>& rows, Value value, double r, double g, double b) const {
        cairo_set_source_rgb(cr, r, g, b);
        cairo_set_line_width(cr, 2.5);
        for (size_t k = 0; k < rows.size(); ++k) {
            // The value callback picks the field to plot, so one function serves all the curves.
            const double px = x(rows[k].day), py = y(value(rows[k]));
            // The first row only sets the starting point and later rows add straight segments, so
            // a single row gives no visible line.
            if (k == 0) cairo_move_to(cr, px, py); else cairo_line_to(cr, px, py);
        }
        cairo_stroke(cr);
    }
};
}  // namespace

bool drawProgress(const std::string& dir, const RunInfo& info, const std::vector<DayRow>& rows, const Milestones& seen) {
    // Comes to 60 + 3 * 270 + 20 = 890. The panels start at 80, 350 and 620, the last ends at 840,
    // and its day labels sit at 856.
    const int height = MARGIN + 3 * (PANEL + GAP + 20) + 20;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // The day scale follows the rows actually recorded, while the title shows info.days. Without
    // rows it is still 1.
    const int days = std::max(int(rows.size()), 1);
    char title[160];
    std::snprintf(title, sizeof title, "%s player, seed %u, %d days", info.player.c_str(), info.seed, info.days);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_size(cr, 18);
    cairo_move_to(cr, MARGIN, 28);
    cairo_show_text(cr, title);

    // Starting at 1 keeps a usable scale when there are no rows or no money.
    int maxMoney = 1;
    for (const DayRow& r : rows) maxMoney = std::max(maxMoney, r.money);
    const double top0 = MARGIN + 20;
    Panel money{cr, top0, double(maxMoney), days};
    money.frame("money at the end of each day");
    money.line(rows, [](const DayRow& r) { return double(r.money); }, 0.85, 0.55, 0.0);

    Panel foods{cr, top0 + PANEL + GAP + 20, double(std::max(GameSystemData::getFoodMax(), 1)), days};
    foods.frame("foods unlocked (green), guests met (blue)");
    foods.maxValue = std::max(foods.maxValue, double(GameSystemData::getGuestAllIds().size()));
    foods.line(rows, [](const DayRow& r) { return double(r.foodLevel); }, 0.1, 0.6, 0.2);
    foods.line(rows, [](const DayRow& r) { return double(r.guestsMet); }, 0.2, 0.3, 0.9);

    Panel endings{cr, top0 + 2 * (PANEL + GAP + 20), double(std::max<size_t>(GameSystemData::getGuestAllIds().size(), 1)), days};
    endings.frame("guest endings reached (red); the main ending is the black line");
    endings.line(rows, [](const DayRow& r) { return double(r.guestEndings); }, 0.85, 0.1, 0.1);
    if (seen.mainEnd > 0) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 2);
        // Uses the panel's own day scale, so the mark lines up with the red curve.
        cairo_move_to(cr, endings.x(seen.mainEnd), endings.top);
        cairo_line_to(cr, endings.x(seen.mainEnd), endings.top + PANEL);
        cairo_stroke(cr);
    }
    // Day ticks under the last panel.
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_font_size(cr, 12);
    // Thins the labels out on long runs: 30 days give step 3 and labels at 1, 4, up to 28. For 5
    // days the division gives 0, and without the max the loop would not advance.
    const int step = std::max(1, days / 10);
    for (int d = 1; d <= days; d += step) {
        cairo_move_to(cr, endings.x(d) - 6, endings.top + PANEL + 16);
        cairo_show_text(cr, ("day " + std::to_string(d)).c_str());
    }
    cairo_destroy(cr);
    // The result is taken before the surface is released, and a failed write reaches the caller as
    // false.
    const bool ok = cairo_surface_write_to_png(surface, (dir + "/progress.png").c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}
