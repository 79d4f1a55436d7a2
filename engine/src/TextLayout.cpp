/*
 * Breaks UTF-8 text into lines that fit a given width, as measured by a callback. breakLines cuts
 * the text at newlines; each paragraph is then decoded into code points, grouped into tokens that
 * should stay whole, and filled greedily by breakParagraph. Glyphs and tokens hold byte offsets
 * into the text they came from, so lines are cut from the original bytes and malformed ones pass
 * through unchanged. A width of 0 or less turns wrapping off and keeps only the newline breaks.
 */
#include "engine/TextLayout.h"

#include <string_view>

namespace engine {

namespace {

/// One code point and its bytes in the text.
struct Glyph {
    size_t begin;
    size_t end;
    char32_t code;
};

/// A unit the line breaker keeps whole: a word, a run of spaces, or CJK characters that belong together.
struct Token {
    size_t begin;
    size_t end;
    char32_t first;
    char32_t last;
    bool space;
};

/// Decodes UTF-8; a malformed byte counts as one U+FFFD so that it still takes space.
std::vector<Glyph> decode(std::string_view text) {
    std::vector<Glyph> glyphs;
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length, 0 for a byte that cannot lead; the next
        // line keeps its payload bits. For C3 A9 the length is 2 and the payload 0x03, then 0x03
        // << 6 | 0x29 gives 0xE9.
        size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Only one byte is consumed, so decoding starts afresh at the next and a good
            // character after it is not lost.
            length = 1;
            code = 0xFFFD;
        }
        glyphs.push_back({i, i + length, code});
        i += length;
    }
    return glyphs;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t'; }

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool cannotStartLine(char32_t c) {
    static constexpr std::u32string_view set = U"、。，．・：；？！ー～…‥」』）】〕〉》｝］ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?,.:;)]}";
    return set.find(c) != std::u32string_view::npos;
}

bool cannotEndLine(char32_t c) {
    static constexpr std::u32string_view set = U"「『（【〔〈《｛［([{";
    return set.find(c) != std::u32string_view::npos;
}

std::vector<Token> tokenize(const std::vector<Glyph>& glyphs) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < glyphs.size();) {
        const Glyph& g = glyphs[i];
        // A CJK character stays a token of one, so a line may break on either side of it; other
        // text runs on up to a space or a CJK character.
        size_t j = i + 1;
        bool space = isSpace(g.code);
        if (space) {
            while (j < glyphs.size() && isSpace(glyphs[j].code)) ++j;
        } else if (!isCjk(g.code)) {
            while (j < glyphs.size() && !isSpace(glyphs[j].code) && !isCjk(glyphs[j].code)) ++j;
        }
        Token token{g.begin, glyphs[j - 1].end, g.code, glyphs[j - 1].code, space};
        Token* previous = tokens.empty() ? nullptr : &tokens.back();
        // Punctuation is glued to its neighbour: in 「あ」 the opening bracket may not end a line and
        // the closing one may not start it, so the three become one token. Spaces stay apart and
        // allow a break.
        if (!space && previous && !previous->space && (cannotStartLine(token.first) || cannotEndLine(previous->last))) {
            previous->end = token.end;
            previous->last = token.last;
        } else {
            tokens.push_back(token);
        }
        i = j;
    }
    return tokens;
}

/// Greedy filling of one paragraph (no newlines) into lines of at most maxWidth.
void breakParagraph(std::string_view paragraph, float maxWidth, const TextMeasure& measure,
                    std::vector<std::string>& lines) {
    std::string line;
    std::string pendingSpace;   // spaces between the line and the next word, dropped if the line wraps there
    bool paragraphStart = true;
    auto fits = [&](const std::string& s) { return measure(s) <= maxWidth; };
    for (const Token& token : tokenize(decode(paragraph))) {
        std::string text(paragraph.substr(token.begin, token.end - token.begin));
        if (token.space) {
            if (!line.empty() || paragraphStart) pendingSpace += text;
            continue;
        }
        // With one unit per character and a width of 5, `ab cde f` gives `ab` and `cde f`: `ab
        // cde` measures 6, so the line wraps and the space before `cde` is dropped.
        std::string candidate = line + pendingSpace + text;
        pendingSpace.clear();
        paragraphStart = false;
        if (fits(candidate)) {
            line = candidate;
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        if (fits(text)) {
            line = text;
            continue;
        }
        // The token alone is too wide, so it is split between characters. The test for an empty
        // line lets a single character wider than maxWidth still take a line of its own.
        for (const Glyph& g : decode(text)) {
            std::string grown = line + text.substr(g.begin, g.end - g.begin);
            if (!line.empty() && !fits(grown)) {
                lines.push_back(std::move(line));
                line = text.substr(g.begin, g.end - g.begin);
            } else {
                line = std::move(grown);
            }
        }
    }
    // Pushed even when empty, so a blank paragraph keeps its line; spaces still pending are
    // dropped.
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
