// One guest of the cast, as the master database describes it.
#pragma once

#include <string>
#include <vector>

struct CharacterData {
    int id = 0;
    std::string name;
    std::string profile;                     // guest book profile text
    std::string adviseText;                  // the guest's line in the owner's advice event
    std::string adviseOyajiText;             // the owner's reply
    std::vector<int> endingFlagCharacterIds; // whose ending flags this guest's ending needs
    int endingId = 0;
    bool adviseRevisitFlag = false;          // may keep coming after its ending flag is set
    std::string appearComment;               // remark on arrival
    std::string checkComment;                // remark at check-out
    std::vector<int> favoriteFoodIds;
    std::vector<int> ngCharacterIds;         // own id first, then those it will not sit with
    int weight = 0;                          // appearance lottery weight (100 at load)
};
