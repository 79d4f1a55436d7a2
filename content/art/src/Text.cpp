#include "Text.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace art {

namespace {

using Layout = std::unique_ptr<PangoLayout, void (*)(gpointer)>;

// Pango's name of an asset tree's language; trees named by their language's code keep it.
std::string pangoLanguage(const std::string& tree) {
    static const std::map<std::string, std::string> codes = {{"jp", "ja"}, {"cn", "zh-cn"}, {"tw", "zh-tw"}, {"kr", "ko"}};
    const auto found = codes.find(tree);
    return found != codes.end() ? found->second : tree;
}

// The family name of face 0 of a font file, empty when it cannot be read.
std::string firstFaceFamily(const std::string& path) {
    int faces = 0;
    FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &faces);
    if (!face) return {};
    FcChar8* family = nullptr;
    std::string name;
    if (FcPatternGetString(face, FC_FAMILY, 0, &family) == FcResultMatch) name = reinterpret_cast<const char*>(family);
    FcPatternDestroy(face);
    return name;
}

double pixels(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }

PangoRectangle logicalExtents(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return logical;
}

double widestLine(PangoLayout* layout) {
    double widest = 0;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        widest = std::max(widest, pixels(logicalExtents(static_cast<PangoLayoutLine*>(line->data)).width));
    }
    return widest;
}

Layout laidOut(cairo_t* cr, const Typeface& typeface, const std::string& text, double size, double maxWidth) {
    Layout layout(typeface.layout(cr, size), g_object_unref);
    if (maxWidth > 0) {
        pango_layout_set_width(layout.get(), static_cast<int>(maxWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

bool fits(PangoLayout* layout, double maxWidth, int maxLines) {
    // A little slack for rounding: Pango breaks at the width it was given.
    return maxWidth <= 0 || (pango_layout_get_line_count(layout) <= maxLines && widestLine(layout) <= maxWidth + 0.01);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

struct Fitted {
    Layout layout;
    double size;
};

// The text at the largest size, from the style's down to smallestShrink of it in steps
// of 1 %, that fits the box's width in at most `lines` lines.
std::optional<Fitted> shrunkToFit(cairo_t* cr, const Typeface& typeface, const std::string& text, const TextStyle& style,
                                  int lines) {
    for (long percent = 100; percent >= std::lround(smallestShrink * 100); --percent) {
        const double size = style.size * static_cast<double>(percent) / 100;
        Fitted candidate{laidOut(cr, typeface, text, size, style.maxWidth), size};
        if (fits(candidate.layout.get(), style.maxWidth, lines)) return candidate;
    }
    return std::nullopt;
}

// Why a text does not fit its box, measured at the smallest shrink.
std::string misfit(cairo_t* cr, const Typeface& typeface, const std::string& text, const TextStyle& style) {
    const double size = style.size * smallestShrink;
    const Layout broken = laidOut(cr, typeface, text, size, style.maxWidth);
    const Layout unbroken = laidOut(cr, typeface, text, size, 0);
    char account[200];
    std::snprintf(account, sizeof account,
                  " takes %d lines at %.0f %% of its size (its longest line unbroken %.0f px); its box holds %d of %.0f px",
                  pango_layout_get_line_count(broken.get()), smallestShrink * 100, widestLine(unbroken.get()), style.maxLines,
                  style.maxWidth);
    return quoted(text) + account;
}

// The text laid out in its box. The text's own line breaks are kept while a small shrink
// suffices; only then does Pango break its lines further.
Fitted fitted(cairo_t* cr, const Typeface& typeface, const std::string& text, const TextStyle& style) {
    const Layout natural = laidOut(cr, typeface, text, style.size, style.maxWidth);
    if (pango_layout_get_unknown_glyphs_count(natural.get()) > 0) throw UndrawableText(quoted(text) + " has characters the font lacks");
    const int ownLines = std::min(1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')), style.maxLines);
    if (std::optional<Fitted> kept = shrunkToFit(cr, typeface, text, style, ownLines)) return std::move(*kept);
    if (ownLines < style.maxLines) {
        if (std::optional<Fitted> broken = shrunkToFit(cr, typeface, text, style, style.maxLines)) return std::move(*broken);
    }
    throw UndrawableText(misfit(cr, typeface, text, style));
}

// The lines' glyph outlines, their block centred on y, each line placed by the alignment
// and the style's pitch.
void drawLines(cairo_t* cr, PangoLayout* layout, double x, double y, double size, const TextStyle& style) {
    const PangoRectangle first = logicalExtents(pango_layout_get_line_readonly(layout, 0));
    const double pitch = size * style.lineSpacing;
    const double blockHeight = pitch * (pango_layout_get_line_count(layout) - 1) + pixels(first.height);
    double baseline = y - blockHeight / 2 - pixels(first.y);
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        PangoLayoutLine* line = static_cast<PangoLayoutLine*>(item->data);
        const PangoRectangle logical = logicalExtents(line);
        double left = x - pixels(logical.x);
        if (style.align == Align::centre) left -= pixels(logical.width) / 2;
        if (style.align == Align::right) left -= pixels(logical.width);
        cairo_new_path(cr);
        cairo_move_to(cr, left, baseline);
        pango_cairo_layout_line_path(cr, line);
        if (style.outlineWidth > 0) {
            source(cr, style.outline);
            cairo_set_line_width(cr, style.outlineWidth * 2 + style.weight);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        source(cr, style.fill);
        if (style.weight > 0) {
            cairo_set_line_width(cr, style.weight);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
        baseline += pitch;
    }
}

} // namespace

Typeface::Typeface(const std::string& path, const std::string& language) {
    family_ = firstFaceFamily(path);
    if (family_.empty()) {
        std::fprintf(stderr, "art: cannot read face 0 of %s\n", path.c_str());
        return;
    }
    // A configuration holding this file alone, so no system font can stand in for it.
    config_ = FcConfigCreate();
    if (!config_ || !FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(path.c_str()))) {
        std::fprintf(stderr, "art: fontconfig does not take %s\n", path.c_str());
        return;
    }
    fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!fontMap_) {
        std::fprintf(stderr, "art: Pango has no FreeType font map\n");
        return;
    }
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config_);
    language_ = pango_language_from_string(pangoLanguage(language).c_str());
}

Typeface::~Typeface() {
    if (fontMap_) g_object_unref(fontMap_);
    if (config_) FcConfigDestroy(config_);
}

PangoLayout* Typeface::layout(cairo_t* cr, double size) const {
    PangoContext* context = pango_font_map_create_context(fontMap_);
    pango_cairo_update_context(cr, context);
    pango_context_set_language(context, language_);
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family_.c_str());
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // Every glyph from face 0: a character it lacks shows as unknown instead of coming from another face.
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_fallback_new(FALSE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    return layout;
}

void drawText(cairo_t* cr, const Typeface& typeface, const std::string& text, double x, double y, const TextStyle& style) {
    if (text.empty()) return;
    const Fitted fit = fitted(cr, typeface, text, style);
    cairo_save(cr);
    drawLines(cr, fit.layout.get(), x, y, fit.size, style);
    cairo_restore(cr);
}

} // namespace art
