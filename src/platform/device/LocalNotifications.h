#pragma once
// Local notifications of the desktop. A notification shown now goes to the
// desktop's notification service (freedesktop notifications over the session
// D-Bus). One scheduled for later, also when the program is closed by then,
// is a transient timer of the user's service manager (systemd --user) that
// runs this program again with --notify-title and --notify-message, and is
// cancelled by its id. Where the user has no service manager, scheduling
// only writes a log line; where there is no notification service, showing
// does the same.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vec.h"

namespace engine {

struct LocalNotification {
    std::string title, message;
    Color colour{1, 1, 1, 1};
    bool sound = true, vibration = true, lights = true;
    std::string largeIcon;  // the icon's name in the desktop's icon theme
};

// Shows it now; false (logged) when no notification service answers.
bool showNotification(const std::string& appName, const LocalNotification& n);

class LocalNotifications {
public:
    // Runs a program (argv[0] looked up on PATH) to its end: its exit status, or -1 when it could not start.
    using Runner = std::function<int(const std::vector<std::string>& argv)>;

    // `appName` names the timers ("<appName>-reminder-<id>"); `executable` is run when one fires.
    LocalNotifications(std::string appName, std::string executable);

    void cancel(int id);
    void scheduleOnce(int id, int64_t delaySeconds, const LocalNotification& n, bool inexact);
    void scheduleRepeating(int id, int64_t firstDelaySeconds, int64_t intervalSeconds, const LocalNotification& n);

    // Whether the user's service manager takes timers (asked once).
    bool timersAvailable();
    void setRunner(Runner runner) { runner_ = std::move(runner); available_ = -1; }

private:
    std::string unit(int id) const;
    void schedule(int id, std::vector<std::string> timing, const LocalNotification& n);

    std::string appName_, executable_;
    Runner runner_;
    int available_ = -1;  // not asked yet
};

// Runs a program to its end without a shell; -1 when it could not start.
int runProgram(const std::vector<std::string>& argv);

}  // namespace engine
