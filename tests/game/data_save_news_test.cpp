// What the player hears of the saves: a run of outcomes, asked after each
// save as the stall asks once a frame, gives each piece of news once a session.
#include "data/SaveNews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using News = SaveNews::News;

struct SaveRun {
    const char* name;
    std::string outcomes;     // one save each: 'w' written, 'f' failed
    std::vector<News> told;   // what take() gave after each save, NONE left out
    std::string changes;      // what report() answered for each: '+' not as the save before, '.' as it
};

const SaveRun RUNS[] = {
    {"every save written", "wwww", {}, "...."},
    {"a disk that stays full", "wffff", {News::FAILING}, ".+..."},
    {"failing, then written again", "wffww", {News::FAILING, News::WORKING_AGAIN}, ".+.+."},
    {"failing again after that", "fwfwfw", {News::FAILING, News::WORKING_AGAIN}, "++++++"},
};

}  // namespace

TEST(SaveNewsTest, EachNewsIsToldOnceASessionAndEachChangeIsReported) {
    for (const SaveRun& run : RUNS) {
        SCOPED_TRACE(run.name);
        SaveNews::reset();
        std::vector<News> told;
        std::string changes;
        for (char outcome : run.outcomes) {
            changes += SaveNews::report(outcome == 'w') ? '+' : '.';
            for (News news = SaveNews::take(); news != News::NONE; news = SaveNews::take()) told.push_back(news);
        }
        EXPECT_EQ(told, run.told);
        EXPECT_EQ(changes, run.changes);
    }
    SaveNews::reset();
}

TEST(SaveNewsTest, AFailureAndARecoveryBetweenTwoAsksAreBothTold) {
    SaveNews::reset();
    SaveNews::report(false);
    SaveNews::report(true);
    EXPECT_EQ(SaveNews::take(), News::FAILING);
    EXPECT_EQ(SaveNews::take(), News::WORKING_AGAIN);
    EXPECT_EQ(SaveNews::take(), News::NONE);
    SaveNews::reset();
}
