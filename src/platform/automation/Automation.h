#pragma once
// Drives a World from a script, one command a line, on a fixed frame clock.
// Commands and dump sections come from tables that any subsystem adds to, so
// new commands never touch the runner itself.
//
// Exit codes: 0 the script completed (or quit), 2 a script error (unknown
// command, bad arguments, unreadable script), 3 a failed expectation (wait-until
// timed out, click found no target), 4 the --max-time limit was reached.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/FrameClock.h"
#include "platform/core/FieldTable.h"
#include "platform/math/Vec.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class World;
class SceneObject;

// One script line split into words; `rest(i)` is the raw text from word i on.
struct ScriptLine {
    std::string text;
    std::vector<std::string_view> words;  // words[0] is the command
    int number = 0;
    size_t argCount() const { return words.empty() ? 0 : words.size() - 1; }
    std::string_view arg(size_t i) const { return words.at(i + 1); }
    std::string_view rest(size_t i) const;
};

class Automation {
public:
    static constexpr int kExitOk = 0, kExitScriptError = 2, kExitExpectationFailed = 3, kExitMaxTime = 4;
    static constexpr Vec2 kReferenceSize{480, 800};

    using Handler = std::function<void(Automation&, const ScriptLine&)>;
    using DumpProvider = std::function<void(Json&)>;
    using ScreenshotHandler = std::function<bool(const std::filesystem::path&, std::string& why)>;

    Automation(World& world, std::ostream& out, std::ostream& err);

    // `usage` is shown when the arguments are wrong ("tap X Y").
    void addCommand(std::string name, std::string usage, Handler handler);
    bool hasCommand(std::string_view name) const;
    // Providers write their keys into the dump object, in the order added.
    void addDumpProvider(DumpProvider provider) { dumpProviders_.push_back(std::move(provider)); }
    void setScreenshotHandler(ScreenshotHandler handler) { screenshot_ = std::move(handler); }
    void setMaxSeconds(std::optional<double> seconds) { maxSeconds_ = seconds; }

    // Runs every line of the script until it ends, quits or fails; returns the exit code.
    int run(std::istream& script);
    // Runs frames until `seconds` have passed (the headless run without a script).
    int runFor(double seconds);

    // For command handlers.
    World& world() { return world_; }
    FrameClock& clock() { return clock_; }
    // Advances whole frames; false once the run has finished (limit reached).
    bool advanceFrames(int64_t frames);
    bool advanceSeconds(double seconds) { return advanceFrames(clock_.framesFor(seconds)); }
    // Reference space (480x800, origin bottom left) to screen pixels and back.
    Vec2 toScreen(Vec2 reference) const;
    Vec2 toReference(Vec2 screen) const;
    // Where the UI element `o` is drawn this frame, in reference space; none when it is not shown.
    std::optional<Rect> referenceRect(const SceneObject& o) const;
    // The same as the dump writes it: [x, y, width, height], or null for no object or one not shown.
    Json referenceRectJson(const SceneObject* o) const;
    // Advances frame by frame until `done`; after `seconds` the script fails
    // (exit 3) with "line N: " and `why()`.
    void waitUntil(const ScriptLine& line, float seconds, const std::function<bool()>& done,
                   const std::function<std::string()>& why);
    // Ends the script with an exit code; `why` goes to the error stream.
    void fail(int exitCode, const std::string& why);
    void quit() { finished_ = true; }
    bool finished() const { return finished_; }
    void usageError(const ScriptLine& line);
    void dump();
    void screenshot(const std::filesystem::path& file);
    std::ostream& out() { return out_; }
    std::ostream& err() { return err_; }

private:
    struct Command {
        std::string name;
        std::string usage;
        Handler handler;
    };
    const Command* findCommand(std::string_view name) const;
    void runLine(ScriptLine& line);

    World& world_;
    std::ostream& out_;
    std::ostream& err_;
    FrameClock clock_;
    std::vector<Command> commands_;
    std::vector<DumpProvider> dumpProviders_;
    ScreenshotHandler screenshot_;
    std::optional<double> maxSeconds_;
    int exitCode_ = kExitOk;
    bool finished_ = false;
};

}  // namespace engine
