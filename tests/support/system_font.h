// The font tests draw real text with: the CJK face of Debian's fonts-noto-cjk,
// which covers the Latin and Japanese of the content. Tests that need it skip
// when it is missing.
#pragma once

constexpr const char* SYSTEM_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
