/*
 * Works out how long from now the reminder is due and hands it to the notification service.
 * ReadReminder fills the table and numbers, which must happen before onStart uses them; onStart
 * then takes a count of days from CountToDate and a clock difference from SecondOnDate and adds
 * the two up to one delay in seconds. That delay is worked out and logged even where no service is
 * set.
 */
#include "ads/CallNotifications.h"

#include <algorithm>
#include <cstdio>

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/core/Log.h"
#include "platform/data/ContentFile.h"
#include "platform/device/Device.h"
#include "platform/device/LocalNotifications.h"

namespace {
// A clock time's seconds of the day; 00:00:00 for a text that does not read as one.
int SecondsOfDay(const std::string& time) {
    int h = 0, m = 0, s = 0;
    const int read = std::sscanf(time.c_str(), "%d:%d:%d", &h, &m, &s);
    // The seconds may be missing: "7:30" reads two numbers and gives 27000. One number alone, or
    // 24:00, is refused.
    if (read < 2 || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) {
        engine::logWarn("reminder: the time \"{}\" is no clock time; 00:00:00 stands for it", time);
        return 0;
    }
    return h * 3600 + m * 60 + (read == 3 ? s : 0);
}
}  // namespace

int CallNotifications::CountToDate(int x) const {
    const int n = x > 7 ? x - 7 : x;
    const int size = static_cast<int>(dayOfWeek.size());
    if (n >= 1 && n - 1 < size) {
        int k = 0;
        // k counts the entries in a row, from the target day on, that allow no reminder: two
        // closed days before an open one give 2.
        for (int i = n - 1; i < size && !dayOfWeek[static_cast<size_t>(i)].alowRemind; ++i) ++k;
        if (k > 0) return k;
    }
    // The target day allows a reminder (or lies outside the table): the first allowed entry before it.
    if (n <= 1) return 0;
    for (int i = 0; i <= std::min(n - 2, size - 1); ++i)
        if (dayOfWeek[static_cast<size_t>(i)].alowRemind) return i;
    return n - 1;
}

int CallNotifications::SecondOnDate(int index) const {
    const engine::LocalDateTime now = engine::Device::instance().now();
    const int size = static_cast<int>(dayOfWeek.size());
    // An entry beyond the table: the same weekday's entry of the next week.
    const std::string time = size > 0 ? dayOfWeek[static_cast<size_t>(((index % size) + size) % size)].time : "";
    // The day itself is left out: 09:00 in the table at 10:00 now gives 32400 - 36000 = -3600, and
    // onStart adds the whole days.
    return SecondsOfDay(time) - (now.hour * 3600 + now.minute * 60 + now.second);
}

void CallNotifications::onStart() {
    if (service) service->cancel(kReminderId);
    const int d = engine::weekday(engine::Device::instance().now());
    const int k = CountToDate(d + minDate);
    const int total = k + minDate;
    const int s = SecondOnDate(total - 1);
    // With 4 days and s = -3600 the delay is 345600 - 3600 = 342000 s. minDate may be 0, and then
    // a time already past could give a negative delay; it becomes 60 s.
    timeDelay = std::max(60, s + total * kDaySeconds);
    engine::logInfo("=====\nRimind after: {} days count down: {} secs\n======", total, timeDelay);
    const AllLanguages& all = AllLanguages::Instance();
    engine::LocalNotification n;
    n.title = all.Text("notifiTitle", Modules::indexLanguage);
    n.message = all.Text("notifiContent", Modules::indexLanguage);
    n.colour = {1, 68 / 255.0f, 68 / 255.0f, 1};
    n.largeIcon = "app_icon";
    if (!service) {
        engine::logInfo("reminder: no notification service here; nothing scheduled");
        return;
    }
    if (loopRemind) service->scheduleRepeating(kReminderId, timeDelay, timeDelay, n);
    else service->scheduleOnce(kReminderId, timeDelay, n, true);
}

void ReadReminder(const std::filesystem::path& file, CallNotifications& reminder) {
    std::unique_ptr<engine::ContentFile> f = engine::ContentFile::tryLoad(file, "the reminder keeps its defaults");
    if (!f) return;
    try {
        engine::ContentNode r = f->root().expectObject();
        // Read into locals first: the members change only after the last check, so a ContentError
        // halfway leaves the old table and numbers together.
        const int minDate = r.integer("minDate", reminder.minDate, 0, 28);
        const bool loop = r.flag("loopRemind", reminder.loopRemind);
        std::vector<DayOfWeek> days;
        engine::ContentNode list = r.child("dayOfWeek").expectArray();
        for (size_t i = 0; i < list.size(); ++i) {
            engine::ContentNode e = list.at(i).expectObject();
            days.push_back({e.text("dayName", ""), e.flag("alowRemind", true), e.text("time", "")});
        }
        if (days.size() != 7) list.fail("the week has seven days, Monday first");
        reminder.minDate = minDate;
        reminder.loopRemind = loop;
        reminder.dayOfWeek = std::move(days);
    } catch (const engine::ContentError& e) {
        engine::logWarn("{}:{}: {}; the reminder keeps its defaults", e.place().file, e.place().line, e.reason());
    }
}
