// A guest's remark on arrival.
#pragma once

#include <string>

class AppearCommentsDAO {
public:
    /// The first comment of the character, or "".
    static std::string getComment(int characterId);
};
