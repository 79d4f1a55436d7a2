// The complaints ("guchi") of the master database.
#pragma once

#include "data/GuchiDTO.h"

#include <map>
#include <vector>

class GuchiDAO {
public:
    /// The complaint with its levels in table order; defaults when there is no such id.
    static GuchiDTO getGuchi(int id);
    /// The character's complaints by id, levels ascending.
    static std::map<int, GuchiDTO> getGuchiChara(int characterId);
    /// The complaints listed in the owner's notes, in id order, without levels or ending flag.
    static std::vector<GuchiDTO> getOyajiDatas();
    /// Each character's complaint ids, ascending.
    static std::map<int, std::vector<int>> getAllIds();
    /// True when `id` is some guest's ending complaint.
    static bool isEndingGuchiId(int id);
};
