// A guest's remark at check-out.
#pragma once

#include <string>

class CheckCommentsDAO {
public:
    /// The first comment of the character, or "".
    static std::string getComment(int characterId);
};
