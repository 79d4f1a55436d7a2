/*
 * Forwards guest picture names to asset_names and returns the font name from a static string, so
 * the reference stays valid.
 */
#include "platform/ResourceDef.h"

#include "platform/AssetNames.h"

std::string ResourceDef::getCharMainFile(int a, int b) {
    return asset_names::guestPicture(a, b);
}

const std::string& ResourceDef::getFontFamilyName() {
    static const std::string fontFamilyName = "SourceHanSans.ttf";
    return fontFamilyName;
}
