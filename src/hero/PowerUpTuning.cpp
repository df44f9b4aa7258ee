/*
 * Fills a PowerUpTuning that starts out with its built-in values, replacing them number by number
 * from a JSON file. Each section is read on its own, so a missing one does not affect the others.
 */
#include "hero/PowerUpTuning.h"

#include <fmt/format.h>

#include "platform/data/ContentFile.h"

namespace content {
namespace {

using engine::ContentNode;

void ReadMagnet(const ContentNode& root, const char* section, MagnetTuning& m) {
    std::optional<ContentNode> n = root.find(section);
    if (!n || !n->isObject()) return;
    // The current value is the fallback: a sneaker section without radiusMagnet keeps the
    // sneaker's 6, not the general 10 of MagnetTuning. A reach of 0 is allowed, but speed and end
    // radius must be at least 0.001.
    m.radiusMagnet = engine::readNumber(*n, "radiusMagnet", m.radiusMagnet, 0.0f);
    m.speedMove = engine::readNumber(*n, "speedMove", m.speedMove, 0.001f);
    m.radiusEnd = engine::readNumber(*n, "radiusEnd", m.radiusEnd, 0.001f);
}

void ReadChaser(const ContentNode& root, ChaserTuning& c) {
    std::optional<ContentNode> n = root.find("chaser");
    if (!n || !n->isObject()) return;
    // Places may be negative, down to -1000, while the two whole numbers below must be at least 1.
    c.pointZNear = engine::readNumber(*n, "pointZNear", c.pointZNear, -1000.0f);
    c.pointZFar = engine::readNumber(*n, "pointZFar", c.pointZFar, -1000.0f);
    c.pointX = engine::readNumber(*n, "pointX", c.pointX, -1000.0f);
    c.timeDelayFollow = engine::readInteger(*n, "timeDelayFollow", c.timeDelayFollow, 1);
    c.speedMoveNearFar = engine::readInteger(*n, "speedMoveNearFar", c.speedMoveNearFar, 1);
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
    ReadMagnet(root, "magnet", t.magnet);
    ReadMagnet(root, "sneaker", t.sneaker);
    ReadMagnet(root, "hoverboard", t.hoverboard);
    ReadChaser(root, t.chaser);
    return t;
}

}  // namespace content
