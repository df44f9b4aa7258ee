#pragma once
// What a headless game run leaves behind: its dump lines on standard output and
// its log in the data folder.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace game_output {

inline std::vector<nlohmann::json> Dumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

inline std::string Log(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "quindle.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace game_output
