// Resource-name rules of the game.
#pragma once

#include <string>

class ResourceDef {
public:
    /// "ch1_AA_BB.png" with AA = a + 1 and BB = b + 1, two digits each (a, b zero-based).
    static std::string getCharMainFile(int a, int b);
    /// The font every text of the game uses: "SourceHanSans.ttf".
    static const std::string& getFontFamilyName();
};
