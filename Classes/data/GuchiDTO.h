// One complaint ("guchi") a guest can voice.
#pragma once

#include <string>
#include <vector>

struct GuchiDTO {
    int id = 0;
    int characterId = 0;
    std::string balloonText;
    std::string guchiTitle;     // title in the guest book and owner notes
    int balloonType = 0;        // balloon picture kind
    int guchiType = 0;          // pay factor
    bool diaryFlag = false;     // listed in the owner's notes
    std::string guchiDetail;
    std::string diaryComment;   // the owner's note
    int needGuchiId = 0;        // -1, or a complaint collected first
    std::vector<int> levels;    // mood levels at which it can be voiced
    int popCharacterId = 0;     // -1, or a guest who must be at the stall
    bool endingFlag = false;    // the guest's ending complaint
};
