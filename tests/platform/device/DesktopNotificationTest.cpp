// A notification shown through the desktop's notification service, against a
// private session bus with a stand-in service on it: the title and text
// arrive in a Notify call; without a bus nothing is shown and it says so.
#include <gtest/gtest.h>

#include <dbus/dbus.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/device/LocalNotifications.h"
#include "support/LineProcess.h"
#include "support/TempDir.h"

namespace {
// Answers one Notify call on the bus at `address`, keeping what it was asked.
class StandInService {
public:
    explicit StandInService(const std::string& address) {
        DBusError error;
        dbus_error_init(&error);
        // A private connection is not shared with other users of libdbus in this process, so this
        // object may close it itself.
        bus_ = dbus_connection_open_private(address.c_str(), &error);
        // A connection opened by address must register with the bus before it can ask for a name.
        // Not queueing means the name is either owned at once or refused, which is what ready()
        // reports.
        if (bus_ && dbus_bus_register(bus_, &error))
            owned_ = dbus_bus_request_name(bus_, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
                     DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        dbus_error_free(&error);
        // Without the name no thread is started, hence the joinable() check in the destructor.
        if (owned_) thread_ = std::thread([this] { Serve(); });
    }
    ~StandInService() {
        // The thread must be finished before the connection is closed, since Serve() uses it. It
        // looks at the flag between reads of at most about 50 ms.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (bus_) {
            dbus_connection_close(bus_);
            dbus_connection_unref(bus_);
        }
    }
    bool ready() const { return owned_; }
    std::string summary, body;
    // Set last, after summary and body are filled in, so a thread that has seen true can read both
    // strings.
    std::atomic<bool> answered{false};

private:
    void Serve() {
        while (!stop_ && !answered) {
            dbus_connection_read_write(bus_, 50);
            // Empties the queue after each read; messages other than Notify are dropped
            // unanswered.
            while (DBusMessage* m = dbus_connection_pop_message(bus_)) {
                if (dbus_message_is_method_call(m, "org.freedesktop.Notifications", "Notify")) {
                    DBusMessageIter it;
                    dbus_message_iter_init(m, &it);
                    const char* text = nullptr;
                    // Arguments 0 to 2 are stepped over; 3 is the summary and 4 the body.
                    for (int field = 0; field < 5; ++field, dbus_message_iter_next(&it))
                        if (field >= 3 && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) {
                            // The text belongs to the message, so it is copied into a string
                            // before the message is released below.
                            dbus_message_iter_get_basic(&it, &text);
                            (field == 3 ? summary : body) = text;
                        }
                    DBusMessage* reply = dbus_message_new_method_return(m);
                    dbus_uint32_t id = 7;
                    dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                    dbus_connection_send(bus_, reply, nullptr);
                    // Sending only queues the reply. The loop ends once answered is set, so it has
                    // to be written out here.
                    dbus_connection_flush(bus_);
                    dbus_message_unref(reply);
                    answered = true;
                }
                dbus_message_unref(m);
            }
        }
    }
    DBusConnection* bus_ = nullptr;
    bool owned_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Points the process at another session bus for the life of the object, then puts the old address
// back. A null address removes the variable instead.
class SessionBusAddress {
public:
    explicit SessionBusAddress(const char* address) {
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) saved_ = old;
        if (address) setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
        else unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    ~SessionBusAddress() {
        // An empty saved value stands for a variable that was not set, so it is removed again.
        if (saved_.empty()) unsetenv("DBUS_SESSION_BUS_ADDRESS");
        else setenv("DBUS_SESSION_BUS_ADDRESS", saved_.c_str(), 1);
    }

private:
    std::string saved_;
};
}  // namespace

TEST(DesktopNotification, ReachesTheNotificationServiceOfTheSessionBus) {
    testing_support::TempDir dir;
    testing_support::LineProcess daemon({"dbus-daemon", "--session", "--nofork", "--print-address"}, dir / "dbus.log");
    if (!daemon.started()) GTEST_SKIP() << "no dbus-daemon here";
    std::optional<std::string> address = daemon.readLine(std::chrono::seconds(5));
    if (!address) GTEST_SKIP() << "dbus-daemon gave no address";
    // Locals go in reverse order: the service disconnects first, then the old address returns, and
    // only then does the daemon go.
    SessionBusAddress bus(address->c_str());
    StandInService service(*address);
    // The name must be owned before the notification is sent, or there is nobody to answer it.
    ASSERT_TRUE(service.ready());
    engine::LocalNotification n;
    n.title = "Quindle - Multiplayer Runner";
    n.message = "You can be the best!";
    EXPECT_TRUE(engine::showNotification("Quindle", n));
    // The service answers on its own thread, so allow it up to 100 x 10 ms, one second.
    for (int i = 0; i < 100 && !service.answered; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(service.summary, n.title);
    EXPECT_EQ(service.body, n.message);
}

TEST(DesktopNotification, WithoutASessionBusNothingIsShown) {
    // A path with no socket behind it is used because libdbus may look for a bus by other means
    // when the variable is unset.
    SessionBusAddress none("unix:path=/nonexistent/bus");
    EXPECT_FALSE(engine::showNotification("Quindle", {"title", "text"}));
}
