#include "engine/TextLayout.h"

#include "engine/Log.h"
#include "engine/TextLocale.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>
#include <string_view>

namespace engine {

namespace {

/// A break iterator of ICU over UTF-8 text: its boundaries are byte offsets.
class Boundaries {
public:
    /// `line` picks line break opportunities, otherwise grapheme clusters; nullptr iterator (logged) when ICU fails.
    Boundaries(bool line, const std::string& locale) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale where(locale.c_str());
        iterator.reset(line ? icu::BreakIterator::createLineInstance(where, status)
                            : icu::BreakIterator::createCharacterInstance(where, status));
        if (U_FAILURE(status)) {
            logWarning("cannot make a break iterator for locale \"%s\": %s", locale.c_str(), u_errorName(status));
            iterator.reset();
        }
        if (line) {
            char value[16] = "";
            status = U_ZERO_ERROR;
            where.getKeywordValue("lw", value, sizeof value, status);
            keepAll = U_SUCCESS(status) && std::string_view(value) == "keepall";
        }
    }

    /// The offsets in `text` after which a break may come, ascending, the text's end last.
    std::vector<size_t> of(std::string_view text) {
        std::vector<size_t> ends;
        UErrorCode status = U_ZERO_ERROR;
        UText* utext = utext_openUTF8(nullptr, text.data(), int64_t(text.size()), &status);
        if (iterator && U_SUCCESS(status)) {
            iterator->setText(utext, status);
            for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next()) {
                if (!keepAll || !betweenLetters(utext, end)) ends.push_back(size_t(end));
            }
        }
        utext_close(utext);
        if (ends.empty() || ends.back() != text.size()) ends.push_back(text.size());
        return ends;
    }

private:
    /// True when letters stand on both sides of `offset` (none after the end).
    static bool betweenLetters(UText* text, int32_t offset) {
        const UChar32 after = utext_char32At(text, offset);
        utext_setNativeIndex(text, offset);
        const UChar32 before = utext_previous32(text);
        return u_isalpha(before) && u_isalpha(after);
    }

    std::unique_ptr<icu::BreakIterator> iterator;
    bool keepAll = false;   // the locale's "lw=keepall": no break between two letters
};

/// The iterators of the text locale, made again when it changes; one set per thread, as ICU's are not shared.
struct Breakers {
    std::string locale;
    Boundaries lines;
    Boundaries characters;

    explicit Breakers(const std::string& locale_)
        : locale(locale_), lines(true, locale_), characters(false, locale_) {}

    static Breakers& current() {
        thread_local std::unique_ptr<Breakers> breakers;
        if (!breakers || breakers->locale != textLocale()) breakers = std::make_unique<Breakers>(textLocale());
        return *breakers;
    }
};

bool isSpace(char c) { return c == ' ' || c == '\t'; }

/// Greedy filling of one paragraph (no newlines) into lines of at most maxWidth.
void breakParagraph(std::string_view paragraph, float maxWidth, const TextMeasure& measure,
                    std::vector<std::string>& lines) {
    Breakers& breakers = Breakers::current();
    std::string line;
    std::string pendingSpace;   // spaces between the line and the next word, dropped if the line wraps there
    bool paragraphStart = true;
    auto fits = [&](const std::string& s) { return measure(s) <= maxWidth; };
    size_t begin = 0;
    for (size_t end : breakers.lines.of(paragraph)) {
        size_t wordEnd = end;
        while (wordEnd > begin && isSpace(paragraph[wordEnd - 1])) --wordEnd;
        std::string word(paragraph.substr(begin, wordEnd - begin));
        std::string space(paragraph.substr(wordEnd, end - wordEnd));
        begin = end;
        if (word.empty()) {
            if (!line.empty() || paragraphStart) pendingSpace += space;
            continue;
        }
        std::string candidate = line + pendingSpace + word;
        pendingSpace = space;
        paragraphStart = false;
        if (fits(candidate)) {
            line = candidate;
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        if (fits(word)) {
            line = word;
            continue;
        }
        size_t clusterBegin = 0;
        for (size_t clusterEnd : breakers.characters.of(word)) {
            std::string cluster = word.substr(clusterBegin, clusterEnd - clusterBegin);
            clusterBegin = clusterEnd;
            std::string grown = line + cluster;
            if (!line.empty() && !fits(grown)) {
                lines.push_back(std::move(line));
                line = cluster;
            } else {
                line = std::move(grown);
            }
        }
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> breakLines(const std::string& utf8, float maxWidth, const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::string_view rest(utf8);
    while (true) {
        size_t newline = rest.find('\n');
        std::string_view paragraph = rest.substr(0, newline);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (maxWidth > 0) {
            breakParagraph(paragraph, maxWidth, measure, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        if (newline == std::string_view::npos) break;
        rest.remove_prefix(newline + 1);
    }
    return lines;
}

}  // namespace engine
