/*
 * Loads the power-up tuning from a JSON file on top of built-in values. LoadPowerUpTuning starts
 * from a default PowerUpTuning and hands one part of it to each reader, which overwrites it in
 * place. A file that can't be loaded, or whose root is not an object, returns those defaults
 * untouched.
 */
#include "content/PowerUpTuning.h"

#include <fmt/format.h>

#include "platform/data/ContentFile.h"

namespace content {
namespace {

using engine::ContentNode;

// Serves three sections of the same form. A missing section, or one that is not an object, returns
// before the first write, so the values already in `m` stay.
void ReadMagnet(const ContentNode& root, const char* section, MagnetTuning& m) {
    std::optional<ContentNode> n = root.find(section);
    if (!n || !n->isObject()) return;
    m.radiusMagnet = engine::readNumber(*n, "radiusMagnet", m.radiusMagnet, 0.0f);
    m.speedMove = engine::readNumber(*n, "speedMove", m.speedMove, 0.001f);
    m.radiusEnd = engine::readNumber(*n, "radiusEnd", m.radiusEnd, 0.001f);
}

void ReadChaser(const ContentNode& root, ChaserTuning& c) {
    std::optional<ContentNode> n = root.find("chaser");
    if (!n || !n->isObject()) return;
    c.pointZNear = engine::readNumber(*n, "pointZNear", c.pointZNear, -1000.0f);
    c.pointZFar = engine::readNumber(*n, "pointZFar", c.pointZFar, -1000.0f);
    c.pointX = engine::readNumber(*n, "pointX", c.pointX, -1000.0f);
    c.timeDelayFollow = engine::readInteger(*n, "timeDelayFollow", c.timeDelayFollow, 1);
    c.speedMoveNearFar = engine::readInteger(*n, "speedMoveNearFar", c.speedMoveNearFar, 1);
}

// Collects into a separate list first, so `bodies` is replaced whole or not at all. Entries that
// are not text, or are empty, are skipped: ["N01", 5, ""] yields just N01. A missing key keeps the
// built-in list silently, while a list with nothing usable keeps it with a warning.
void ReadBodyTypes(const ContentNode& root, std::vector<std::string>& bodies) {
    std::optional<ContentNode> list = root.find("bodyTypes");
    if (!list) return;
    std::vector<std::string> read;
    if (list->isArray())
        for (size_t i = 0; i < list->size(); ++i)
            if (ContentNode b = list->at(i); b.isText() && !b.asText().empty()) read.push_back(b.asText());
    if (read.empty()) {
        list->warn(fmt::format("bodyTypes is {}, not a list of body codes; the models fit N01 only", list->dump()));
        return;
    }
    bodies = std::move(read);
}

}  // namespace

PowerUpTuning LoadPowerUpTuning(const std::filesystem::path& file) {
    PowerUpTuning t;
    std::unique_ptr<engine::ContentFile> read = engine::ContentFile::tryLoad(file, "using the built-in values");
    if (!read) return t;
    ContentNode root = read->root();
    if (!root.isObject()) {
        root.warn("not a JSON object; using the built-in values");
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
