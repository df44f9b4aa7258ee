/*
 * Shows a notification at once over D-Bus, or leaves it to a systemd user timer that starts the
 * executable again with the text as arguments. The immediate path opens its own bus connection,
 * sends one call and waits for the reply. The scheduled path runs systemctl and systemd-run
 * through a replaceable runner, and with the default runner each call blocks until the command
 * ends. Scheduling and cancelling meet only through the unit name built from the id, so no list of
 * reminders is kept here.
 */
#include "platform/device/LocalNotifications.h"

#include <dbus/dbus.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "platform/core/Log.h"

extern char** environ;

namespace engine {

namespace {
constexpr int kReplyMilliseconds = 2000;

// Appends one dictionary entry, a string key with a byte wrapped in a variant. The inner container
// must be closed before the outer one.
void appendHintByte(DBusMessageIter& hints, const char* key, unsigned char value) {
    DBusMessageIter entry, variant;
    dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, DBUS_TYPE_BYTE_AS_STRING, &variant);
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_BYTE, &value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&hints, &entry);
}
}  // namespace

bool showNotification(const std::string& appName, const LocalNotification& n) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this call alone, so it can be closed below without cutting
    // off other D-Bus users in the process.
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus) {
        logInfo("notification \"{}\" not shown: no session bus ({})", n.title, error.message ? error.message : "?");
        dbus_error_free(&error);
        return false;
    }
    // Bus connections from libdbus end the whole process on disconnect by default; a lost session
    // bus must not do that here.
    dbus_connection_set_exit_on_disconnect(bus, false);
    DBusMessage* call = dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications", "Notify");
    const char* app = appName.c_str();
    const char* icon = n.largeIcon.c_str();
    const char* summary = n.title.c_str();
    const char* body = n.message.c_str();
    // Zero replaces no earlier notification, and the timeout of -1 leaves the display time to the
    // notification service.
    dbus_uint32_t replaces = 0;
    dbus_int32_t timeout = -1;
    DBusMessageIter args, actions, hints;
    // The append order is the signature of Notify, susssasa{sv}i, so moving a line changes the
    // call's type.
    dbus_message_iter_init_append(call, &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    // The list of actions is empty but still has to be opened and closed, or the argument would be
    // absent.
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &actions);
    dbus_message_iter_close_container(&args, &actions);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    appendHintByte(hints, "urgency", 1);
    dbus_message_iter_close_container(&args, &hints);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
    // A null reply covers both a timeout and an error answer; error then holds the reason for the
    // log.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kReplyMilliseconds, &error);
    const bool shown = reply != nullptr;
    if (!shown) logInfo("notification \"{}\" not shown: {}", n.title, error.message ? error.message : "no answer");
    if (reply) dbus_message_unref(reply);
    dbus_message_unref(call);
    dbus_error_free(&error);
    // A private connection must be closed before its last reference is dropped.
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return shown;
}

// Blocks until the program ends. The result is also -1 for an empty argv and for a program ended
// by a signal, so only 0 and above are real exit statuses.
int runProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0].c_str(), nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

LocalNotifications::LocalNotifications(std::string appName, std::string executable)
    : appName_(std::move(appName)), executable_(std::move(executable)), runner_(runProgram) {}

std::string LocalNotifications::unit(int id) const { return appName_ + "-reminder-" + std::to_string(id); }

bool LocalNotifications::timersAvailable() {
    // -1 means not asked, 0 no and 1 yes. The first answer is kept, so a service manager that
    // starts later is noticed only after setRunner().
    if (available_ < 0) {
        available_ = runner_({"systemctl", "--user", "--quiet", "show-environment"}) == 0;
        if (!available_) logInfo("local notifications: no user service manager; reminders are not scheduled");
    }
    return available_ == 1;
}

void LocalNotifications::cancel(int id) {
    if (!timersAvailable()) return;
    // Nothing to stop is no failure: the timer may have run out or never been made.
    runner_({"systemctl", "--user", "stop", unit(id) + ".timer"});
    // A failed unit stays loaded under its name; clearing it lets the same id be scheduled again.
    runner_({"systemctl", "--user", "reset-failed", unit(id) + ".timer", unit(id) + ".service"});
}

void LocalNotifications::scheduleOnce(int id, int64_t delaySeconds, const LocalNotification& n, bool inexact) {
    // A zero or negative delay becomes one second, so a reminder already due still fires.
    std::vector<std::string> timing{"--on-active=" + std::to_string(std::max<int64_t>(1, delaySeconds)) + "s"};
    // The inexact form lets the service manager fire up to five minutes late, so that it can group
    // wake-ups.
    timing.push_back(std::string("--timer-property=AccuracySec=") + (inexact ? "5min" : "1s"));
    schedule(id, std::move(timing), n);
}

void LocalNotifications::scheduleRepeating(int id, int64_t firstDelaySeconds, int64_t intervalSeconds,
                                           const LocalNotification& n) {
    // The first option sets the first run, the second counts from the last start of the service. A
    // first delay of 0 and an interval of 10 become 1s and 60s.
    schedule(id,
             {"--on-active=" + std::to_string(std::max<int64_t>(1, firstDelaySeconds)) + "s",
              "--on-unit-active=" + std::to_string(std::max<int64_t>(60, intervalSeconds)) + "s"},
             n);
}

void LocalNotifications::schedule(int id, std::vector<std::string> timing, const LocalNotification& n) {
    if (!timersAvailable()) {
        logInfo("local notification {} \"{}\" not scheduled: no user service manager", id, n.title);
        return;
    }
    // systemd-run refuses a unit name that is in use, so call cancel(id) first to replace a
    // waiting reminder. With --collect a finished unit is unloaded even after a failure, which
    // frees the name.
    std::vector<std::string> argv{"systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit(id)};
    // The timing options must come before the executable, because systemd-run takes what follows
    // it as that program's own arguments.
    for (std::string& t : timing) argv.push_back(std::move(t));
    argv.insert(argv.end(), {executable_, "--notify-title", n.title, "--notify-message", n.message});
    const int status = runner_(argv);
    if (status != 0) logWarn("local notification {} not scheduled: systemd-run ended with {}", id, status);
    else logInfo("local notification {} scheduled as the user timer {}", id, unit(id));
}

}  // namespace engine
