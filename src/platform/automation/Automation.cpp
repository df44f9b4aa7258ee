/*
 * Reads a script line by line, splits each line into words and passes it to the handler stored
 * under its first word. Handlers call back into the same object to advance frames, convert
 * coordinates, wait for a condition or report an error. The clock is stepped in advanceFrames,
 * which also watches the time limit and the quit request. Once fail or quit sets finished_, both
 * the frame loop and the script loop stop, and run returns the exit code that fail stored, or
 * kExitOk.
 */
#include "platform/automation/Automation.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <istream>
#include <ostream>

#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {
// Words separated by spaces or tabs; a word starting with '#' begins a comment.
std::vector<std::string_view> splitWords(std::string_view text) {
    // The words are views into `text`, so the caller's string must outlive them unchanged. A '#'
    // inside a word is kept: "a#b # c" gives the single word "a#b".
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        if (i >= text.size() || text[i] == '#') break;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        words.push_back(text.substr(start, i - start));
    }
    return words;
}
}  // namespace

std::string_view ScriptLine::rest(size_t i) const {
    // Argument i is words[i + 1], so at() throws when there is no such argument. Both ends come
    // from pointer distances, which works because the words point into `text`; inner spacing
    // survives and a trailing comment is left out.
    std::string_view first = words.at(i + 1);
    size_t start = static_cast<size_t>(first.data() - text.data());
    std::string_view last = words.back();
    size_t end = static_cast<size_t>(last.data() - text.data()) + last.size();
    return std::string_view(text).substr(start, end - start);
}

Automation::Automation(World& world, std::ostream& out, std::ostream& err)
    : world_(world), out_(out), err_(err), clock_(world) {}

void Automation::addCommand(std::string name, std::string usage, Handler handler) {
    // A name already in the table is replaced in place, so a later registration overrides an
    // earlier one.
    for (Command& c : commands_)
        if (c.name == name) {
            c = {std::move(name), std::move(usage), std::move(handler)};
            return;
        }
    commands_.push_back({std::move(name), std::move(usage), std::move(handler)});
}

const Automation::Command* Automation::findCommand(std::string_view name) const {
    for (const Command& c : commands_)
        if (c.name == name) return &c;
    return nullptr;
}

bool Automation::hasCommand(std::string_view name) const { return findCommand(name) != nullptr; }

int Automation::run(std::istream& script) {
    std::string text;
    int number = 0;
    while (!finished_ && std::getline(script, text)) {
        ScriptLine line{std::move(text), {}, ++number};
        // Split only after the text has moved into `line`: moving a short string copies its
        // characters, and views made earlier would point at the old one.
        line.words = splitWords(line.text);
        if (!line.words.empty()) runLine(line);
        text.clear();
    }
    return exitCode_;
}

void Automation::runLine(ScriptLine& line) {
    const Command* c = findCommand(line.words[0]);
    if (!c) return fail(kExitScriptError, "line " + std::to_string(line.number) + ": unknown command '" +
                                              std::string(line.words[0]) + "'");
    c->handler(*this, line);
}

int Automation::runFor(double seconds) {
    advanceSeconds(seconds);
    return exitCode_;
}

bool Automation::advanceFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !finished_; ++i) {
        // Checked before the step, so a limit of 2 s at 60 fps lets 120 frames run and fails only
        // when a 121st is asked for.
        if (maxSeconds_ && clock_.framesFor(*maxSeconds_) <= clock_.frames()) {
            fail(kExitMaxTime, "stopped at the time limit of " + std::to_string(*maxSeconds_) + " s");
            break;
        }
        clock_.step();
        if (Device::instance().quitRequested()) quit();  // the game's own quit ends the script too
    }
    return !finished_;
}

Vec2 Automation::toScreen(Vec2 reference) const {
    Vec2 screen = world_.input().screenSize();
    return {reference.x * screen.x / kReferenceSize.x, reference.y * screen.y / kReferenceSize.y};
}

Vec2 Automation::toReference(Vec2 screenPoint) const {
    Vec2 screen = world_.input().screenSize();
    return {screenPoint.x * kReferenceSize.x / screen.x, screenPoint.y * kReferenceSize.y / screen.y};
}

std::optional<Rect> Automation::referenceRect(const SceneObject& o) const {
    UiLayout layout;
    layout.build(world_, world_.input().screenSize());
    const UiElement* e = layout.find(o);
    if (!e) return std::nullopt;
    // Two corners are converted rather than a corner and a size, because toReference maps points
    // and each axis has its own scale.
    Vec2 low = toReference({e->screenRect.x, e->screenRect.y});
    Vec2 high = toReference({e->screenRect.x + e->screenRect.width, e->screenRect.y + e->screenRect.height});
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Json Automation::referenceRectJson(const SceneObject* o) const {
    std::optional<Rect> r = o ? referenceRect(*o) : std::nullopt;
    if (!r) return nullptr;
    return {r->x, r->y, r->width, r->height};
}

void Automation::waitUntil(const ScriptLine& line, float seconds, const std::function<bool()>& done,
                           const std::function<std::string()>& why) {
    // The limit is fixed up front, and `done` is tested before it, so a condition that comes true
    // on the last allowed frame still passes and one that already holds costs no frame. `why` runs
    // only on failure and can describe the state at that moment.
    int64_t limit = clock_.frames() + clock_.framesFor(seconds);
    while (!done()) {
        if (clock_.frames() >= limit)
            return fail(kExitExpectationFailed, "line " + std::to_string(line.number) + ": " + why());
        if (!advanceFrames(1)) return;
    }
}

void Automation::fail(int exitCode, const std::string& why) {
    err_ << "quindle: " << why << std::endl;
    exitCode_ = exitCode;
    finished_ = true;
}

void Automation::usageError(const ScriptLine& line) {
    const Command* c = findCommand(line.words[0]);
    fail(kExitScriptError, "line " + std::to_string(line.number) + ": '" + line.text + "': usage: " +
                               (c ? c->usage : std::string(line.words[0])));
}

void Automation::dump() {
    Json j = Json::object();
    j["t"] = std::round(clock_.seconds() * 1000.0) / 1000.0;
    for (const DumpProvider& p : dumpProviders_) p(j);
    // One line per dump, flushed at once. The replace handler substitutes invalid UTF-8 in a
    // string, where the default would throw.
    out_ << j.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

void Automation::screenshot(const std::filesystem::path& file) {
    if (!screenshot_) {
        // Neither a missing handler nor a failed screenshot ends the script or changes its exit
        // code.
        err_ << "quindle: screenshot " << file.string() << ": no renderer in this build; skipped" << std::endl;
        return;
    }
    std::string why;
    if (!screenshot_(file, why)) err_ << "quindle: screenshot " << file.string() << " failed: " << why << std::endl;
}

}  // namespace engine
