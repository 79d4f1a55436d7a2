#include "platform/ResourceDef.h"

#include "platform/Util.h"

std::string ResourceDef::getCharMainFile(int a, int b) {
    return "ch1_" + corva::Util::replaceZero(a + 1, 2) + "_" + corva::Util::replaceZero(b + 1, 2) + ".png";
}

const std::string& ResourceDef::getFontFamilyName() {
    static const std::string fontFamilyName = "SourceHanSans.ttf";
    return fontFamilyName;
}
