// One ending story.
#pragma once

#include <string>

struct EndingDTO {
    int id = 0;
    std::string text1;
    std::string text2;
    int mainEnd = 0;   // 1 the opening story, 2 the main ending, 0 a guest ending
    int bgmId = 0;     // music of the ending screen
};
