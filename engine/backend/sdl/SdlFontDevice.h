// The font device over SDL_ttf.
//
// Fonts are cached per file, pixel size and script; HarfBuzz shapes their
// text for that script and direction. Each keeps a plain TTF_Font and,
// per outline width in use, an outlined one (changing a font's outline
// flushes its glyph cache, so widths never share a handle). Text is drawn
// outline first, then the fill inset by the outline width, composited with
// straight alpha.
#pragma once

#include "engine/FontDevice.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class SdlFontDevice final : public FontDevice {
public:
    /// Initialises SDL_ttf (reference counted, so several devices may coexist).
    SdlFontDevice();
    /// Closes the cached fonts, then releases SDL_ttf; fonts still held elsewhere must be gone first.
    ~SdlFontDevice() override;
    SdlFontDevice(const SdlFontDevice&) = delete;
    SdlFontDevice& operator=(const SdlFontDevice&) = delete;

    RefPtr<Font> openFont(const std::string& fullPath, float pixelSize, const TextScript& script) override;
    Image renderText(const Font& font, const std::vector<TextRun>& runs, const TextStyle& style, int width,
                     int height) override;

private:
    using Bytes = std::shared_ptr<const std::vector<unsigned char>>;
    std::map<std::string, Bytes> files;                         // font files read so far, by full path
    std::map<std::tuple<std::string, int, TextScript>, RefPtr<Font>> fonts;   // by full path, pixel size, script
    bool initialised = false;
};

}  // namespace engine
