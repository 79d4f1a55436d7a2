// Every text of every language fits where the game shows it, measured with
// the language's own font through the backend's font device, shaped for the
// language's script, as labels are.
// The limits are the layout the windows and balloons are drawn for: labels
// do not wrap by themselves, so the texts carry their own line breaks.
#include "master_db.h"

#include "SdlFontDevice.h"
#include "platform/AssetNames.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

struct Fit {
    const char* what;       // where it is shown
    const char* sql;        // key and text of every such text
    int size;               // font size in design pixels
    int maxWidth;           // widest line, in design pixels, outline included
    int maxLines;
};

const Fit fits[] = {
    {"guest name (book page header)", "select id, name from character", 30, 280, 1},
    {"guest profile", "select id, profile from character", 30, 560, 5},
    {"guest's advice line (bubble)", "select id, advise_text from character", 30, 560, 4},
    // The owner's window centres his words in the 404 px of paper left of his picture.
    {"owner's reply (beside his picture)", "select id, advise_oyaji_text from character", 30, 320, 4},
    // A guest's bubble (440 x 140) keeps its text 20 px in from either side, on two lines.
    {"arrival remark (bubble)", "select character_id, comment from appear_comments", 30, 400, 2},
    {"check-out remark (bubble)", "select character_id, comment from check_comments", 30, 400, 2},
    {"balloon", "select id, balloon_text from guchi", 20, 190, 3},
    // The owner notes list these balloon texts at size 30 in rows 82 apart.
    {"owner-notes row", "select id, balloon_text from guchi where diary_flag = 1", 30, 368, 2},
    {"complaint title", "select id, guchi_title from guchi", 30, 380, 1},
    {"complaint detail", "select id, guchi_detail from guchi", 30, 560, 5},
    // His comment bubble under a note wraps at 394 px, left of his picture; four lines fit above
    // the close button.
    {"owner's note (beside his picture)", "select id, diary_comment from guchi where diary_flag = 1", 30, 394, 4},
    {"food name", "select id, name from food", 30, 380, 1},
    // The oden book's card (paper 568 wide) keeps 20 px between its edge and the text.
    {"food detail", "select id, detail from food", 30, 528, 5},
    {"ending story", "select id, text_1 from ending union all select id, text_2 from ending", 28, 600, 40},
    {"opening story", "select key, message from system where key = 'OPENING_TEXT'", 28, 600, 40},
    {"welcome", "select key, message from system where key = 'WELCOM_TEXT'", 30, 300, 1},
    {"save notice (the welcome's window)", "select key, message from system where key like 'SAVE_%'", 30, 300, 2},
    {"bill, largest amount", "select key, replace(message, '%d', '999999') from system where key = 'CHECK_PRE_TEXT'",
     30, 320, 3},
    {"regular level up", "select key, message from system where key = 'GUEST_LEVEL_UP_DETAIL'", 30, 560, 3},
    {"owner-notes story row", "select key, message from system where key like 'OYAJI_TAB_%'", 30, 368, 1},
    {"quit question", "select key, message from system where key = 'EXIT_TITLE_TEXT'", 30, 480, 2},
    // The reward banner puts five spaces before the text.
    {"reward banner", "select key, '     ' || replace(message, '%d', '999999') from system where key like 'REWARD_%'",
     30, 440, 1},
};

constexpr int outlineWidth = 1;

class TextFit : public ::testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(contentLanguages()),
                         [](const auto& info) { return info.param; });

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

/// The font of `language` at `size` pixels, shaped for the language's script as labels are.
engine::RefPtr<engine::Font> languageFont(engine::SdlFontDevice& device, const std::string& language, int size) {
    engine::setTextLocale(asset_names::textLocale(language));
    const engine::TextScript script = engine::textScript();
    engine::setTextLocale("");
    return device.openFont(languageFile(language, "custom-fonts/SourceHanSans.ttf"), float(size), script);
}

TEST_P(TextFit, EveryTextFitsWhereItIsShown) {
    const MasterDb db(languageFile(GetParam(), "DB/master.db"));
    ASSERT_TRUE(db.isOpen());
    engine::SdlFontDevice device;
    std::map<int, engine::RefPtr<engine::Font>> fonts;

    for (const Fit& fit : fits) {
        engine::RefPtr<engine::Font>& font = fonts[fit.size];
        if (!font) font = languageFont(device, GetParam(), fit.size);
        ASSERT_TRUE(font) << GetParam();
        const std::vector<Row> texts = db.rows(fit.sql);
        EXPECT_FALSE(texts.empty()) << fit.what;
        for (const Row& row : texts) {
            const std::vector<std::string> textLines = lines(row[1]);
            float widest = 0;
            for (const std::string& line : textLines) widest = std::max(widest, font->measure(line));
            widest += 2 * outlineWidth;
            EXPECT_LE(int(textLines.size()), fit.maxLines) << fit.what << " " << row[0] << ":\n" << row[1];
            EXPECT_LE(widest, float(fit.maxWidth)) << fit.what << " " << row[0] << ":\n" << row[1];
        }
    }
}

/// The first Thai consonant followed by SARA AM in the language's balloons and complaint texts; "" when none.
std::string consonantBeforeSaraAm(const std::string& language) {
    const MasterDb db(languageFile(language, "DB/master.db"));
    const std::string saraAm = "\u0E33";
    for (const Row& row : db.rows("select id, balloon_text from guchi union all select id, guchi_detail from guchi")) {
        const std::string& text = row[1];
        for (size_t at = text.find(saraAm); at != std::string::npos; at = text.find(saraAm, at + 1)) {
            // Thai letters are three bytes each; consonants run from U+0E01 to U+0E2E.
            const std::string before = at >= 3 ? text.substr(at - 3, 3) : "";
            if (before >= "\u0E01" && before <= "\u0E2E") return before;
        }
    }
    return "";
}

// The shaper draws Thai SARA AM as NIKHAHIT over the consonant before it and
// SARA AA after it: a font whose texts use it keeps both parts, so a consonant
// with SARA AM is as wide as the consonant and SARA AA, with no empty box
// between.
TEST(TextFitThai, SaraAmIsDrawnByItsParts) {
    const std::string saraAm = "\u0E33", saraAa = "\u0E32";
    engine::SdlFontDevice device;
    int checked = 0;
    for (const std::string& language : contentLanguages()) {
        const std::string consonant = consonantBeforeSaraAm(language);
        if (consonant.empty()) continue;
        engine::RefPtr<engine::Font> font = languageFont(device, language, 30);
        ASSERT_TRUE(font) << language;
        EXPECT_FLOAT_EQ(font->measure(consonant + saraAm), font->measure(consonant) + font->measure(saraAa))
            << language << ": " << consonant;
        ++checked;
    }
    if (checked == 0) GTEST_SKIP() << "no language's texts have a consonant with SARA AM";
}

}  // namespace
