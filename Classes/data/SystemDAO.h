// The system message texts of the master database.
#pragma once

#include <map>
#include <string>

class SystemDAO {
public:
    /// Message by key; a repeated key keeps its last row.
    static std::map<std::string, std::string> getAll();
};
