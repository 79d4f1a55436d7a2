/*
 * Looks up a key's words in the content and draws them through drawText.
 */
#include "Studio.h"

namespace art {

void drawWord(cairo_t* cr, const Studio& studio, const std::string& key, double x, double y, const TextStyle& style) {
    try {
        drawText(cr, studio.typeface, studio.content.word(key), x, y, style);
    } catch (const UndrawableText& error) {
        // drawText's message quotes the text but cannot tell its key or language.
        throw UndrawableText("the words of '" + key + "' (" + studio.content.language + "): " + error.what());
    }
}

} // namespace art
