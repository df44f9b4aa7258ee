// The weekly reminder: the days and seconds to it from the weekly table, and
// the user timer it leaves behind: scheduled at a start, replaced at the next
// one (the old one cancelled by its id), and only a log line where the user
// has no service manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/CallNotifications.h"
#include "core/ModulesFixture.h"
#include "platform/device/Device.h"
#include "platform/device/LocalNotifications.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {
std::vector<DayOfWeek> Week(const std::vector<bool>& allowed) {
    std::vector<DayOfWeek> days;
    for (size_t i = 0; i < allowed.size(); ++i) days.push_back({"", allowed[i], "1" + std::to_string(i) + ":30"});
    return days;
}

class Reminder : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        // A Wednesday morning.
        SetToday({2027, 1, 6, 10, 0, 0});
        timers.setRunner([this](const std::vector<std::string>& argv) {
            std::string line;
            for (const std::string& a : argv) line += (line.empty() ? "" : " ") + a;
            commands.push_back(line);
            return argv[0] == "systemctl" && argv.back() == "show-environment" ? managerAnswer : 0;
        });
    }
    void TearDown() override {
        CallNotifications::service = nullptr;
        ModulesFixture::TearDown();
    }
    CallNotifications& Start() {
        CallNotifications& r = world.createObject("Reminder").addComponent<CallNotifications>();
        r.dayOfWeek = Week({true, true, true, true, true, true, true});
        world.advance(0.05);
        return r;
    }
    engine::World world;
    engine::LocalNotifications timers{"quindle", "/opt/quindle/quindle"};
    std::vector<std::string> commands;
    int managerAnswer = 0;
};
}  // namespace

TEST_F(Reminder, CountsTheDaysToTheFirstAllowedWeekday) {
    CallNotifications r;
    struct Case {
        std::vector<bool> allowed;
        int x;
        int k;
    };
    for (const Case& c : {Case{{1, 1, 1, 1, 1, 1, 1}, 3 + 4, 0},    // Wednesday + 4: Sunday, allowed
                          Case{{1, 1, 1, 1, 1, 1, 1}, 5 + 4, 0},    // Friday + 4 wraps to Tuesday
                          Case{{1, 1, 1, 0, 1, 1, 1}, 4, 1},        // Thursday not allowed, Friday is
                          Case{{1, 1, 1, 1, 1, 0, 0}, 6, 2},        // Saturday and Sunday not: next Monday
                          Case{{0, 0, 1, 1, 1, 1, 1}, 7, 2},        // allowed target: the first allowed before it
                          Case{{1, 1, 1, 1, 1, 1, 1}, 30, 0}}) {    // beyond the table: no failure
        r.dayOfWeek = Week(c.allowed);
        EXPECT_EQ(r.CountToDate(c.x), c.k) << "x = " << c.x;
    }
}

TEST_F(Reminder, ScheduledAtAStartAndReplacedAtTheNext) {
    CallNotifications::service = &timers;
    CallNotifications& first = Start();
    // Wednesday + 4 days is Sunday: four days, at the clock time of entry 3 (13:30) less now (10:00).
    EXPECT_EQ(first.timeDelay, 4 * 86400 + 3 * 3600 + 1800);
    const std::string schedule =
        "systemd-run --user --quiet --collect --unit=quindle-reminder-1 --on-active=358200s --on-unit-active=358200s "
        "/opt/quindle/quindle --notify-title Quindle - Multiplayer Runner --notify-message ";
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0], "systemctl --user --quiet show-environment");
    EXPECT_EQ(commands[1], "systemctl --user stop quindle-reminder-1.timer") << "the pending one is cancelled first";
    EXPECT_EQ(commands[3].substr(0, schedule.size()), schedule);

    commands.clear();
    Start();
    ASSERT_EQ(commands.size(), 3u) << "the manager is asked once";
    EXPECT_EQ(commands[0], "systemctl --user stop quindle-reminder-1.timer");
    EXPECT_EQ(commands[2].substr(0, schedule.size()), schedule);

    commands.clear();
    timers.cancel(CallNotifications::kReminderId);
    EXPECT_EQ(commands.at(0), "systemctl --user stop quindle-reminder-1.timer");
}

TEST_F(Reminder, WithoutAServiceManagerOrAServiceNothingIsScheduled) {
    managerAnswer = 1;
    CallNotifications::service = &timers;
    Start();
    EXPECT_EQ(commands, std::vector<std::string>{"systemctl --user --quiet show-environment"});
    CallNotifications::service = nullptr;
    EXPECT_EQ(Start().timeDelay, 358200) << "still counted and logged";
}
