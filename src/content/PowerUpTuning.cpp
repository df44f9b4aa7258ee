/*
 * Starts from the defaults written in the structs and overwrites single values with JSON entries
 * that pass a check, so the caller gets a complete set of numbers even from a broken file.
 * LoadPowerUpTuning parses the document once and hands its root to one reader per section, and
 * those pass each number to Read.
 */
#include "content/PowerUpTuning.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace content {
namespace {

// An absent key returns without a log line; a wrong type or a value below min is logged and leaves
// value untouched. The comparison is made after conversion to T, so for an int with min 1 an entry
// of 0.5 becomes 0 and is refused, while 12.7 is taken as 12.
template <class T>
void Read(const nlohmann::json& object, const char* section, const char* name, T& value, T min) {
    auto it = object.find(name);
    if (it == object.end()) return;
    if (!it->is_number() || it->get<T>() < min) {
        engine::logWarn("power-up tuning: {}.{} is {}, not a number of at least {}; using {}", section, name,
                        it->dump(), min, value);
        return;
    }
    value = it->get<T>();
}

void ReadMagnet(const nlohmann::json& root, const char* section, MagnetTuning& m) {
    auto it = root.find(section);
    if (it == root.end() || !it->is_object()) return;
    Read(*it, section, "radiusMagnet", m.radiusMagnet, 0.0f);
    Read(*it, section, "speedMove", m.speedMove, 0.001f);
    Read(*it, section, "radiusEnd", m.radiusEnd, 0.001f);
}

void ReadChaser(const nlohmann::json& root, ChaserTuning& c) {
    auto it = root.find("chaser");
    if (it == root.end() || !it->is_object()) return;
    Read(*it, "chaser", "pointZNear", c.pointZNear, -1000.0f);
    Read(*it, "chaser", "pointZFar", c.pointZFar, -1000.0f);
    Read(*it, "chaser", "pointX", c.pointX, -1000.0f);
    Read(*it, "chaser", "timeDelayFollow", c.timeDelayFollow, 1);
    Read(*it, "chaser", "speedMoveNearFar", c.speedMoveNearFar, 1);
}

// Collects into a separate list so that the default survives a list with no usable entry. Entries
// that are not strings, or are empty, are dropped silently: ["A", 3, ""] gives just "A".
void ReadBodyTypes(const nlohmann::json& root, std::vector<std::string>& bodies) {
    auto it = root.find("bodyTypes");
    if (it == root.end()) return;
    std::vector<std::string> read;
    if (it->is_array())
        for (const auto& b : *it)
            if (b.is_string() && !b.get<std::string>().empty()) read.push_back(b.get<std::string>());
    if (read.empty()) {
        engine::logWarn("power-up tuning: bodyTypes is {}, not a list of body codes; the models fit N01 only",
                        it->dump());
        return;
    }
    bodies = std::move(read);
}

}  // namespace

PowerUpTuning LoadPowerUpTuning(const std::filesystem::path& file) {
    PowerUpTuning t;
    std::ifstream in(file);
    if (!in) {
        engine::logWarn("power-up tuning: cannot read {}; using the built-in values", file.string());
        return t;
    }
    // The false turns off exceptions: a syntax error yields a discarded value, which is not an
    // object and so takes the same exit as a valid array or number.
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object()) {
        engine::logWarn("power-up tuning: {} is not a JSON object; using the built-in values", file.string());
        return t;
    }
    ReadBodyTypes(root, t.bodyTypes);
    ReadMagnet(root, "magnet", t.magnet);
    ReadMagnet(root, "sneaker", t.sneaker);
    ReadMagnet(root, "hoverboard", t.hoverboard);
    ReadChaser(root, t.chaser);
    return t;
}

}  // namespace content
