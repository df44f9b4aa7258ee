#pragma once
// The weekly reminder: when its scene starts it cancels the pending reminder
// and schedules a new one (id 1) a few days ahead, on a weekday and at a clock
// time from its weekly table, repeating at that interval. Without a
// notification service (scripted runs, a desktop without a user service
// manager) it only writes its log line.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class LocalNotifications;
struct LocalDateTime;
}  // namespace engine

struct DayOfWeek {
    std::string dayName;
    bool alowRemind = true;
    std::string time;  // "hours:minutes" or "hours:minutes:seconds"
};

class CallNotifications : public engine::ComponentOf<CallNotifications> {
public:
    static constexpr int kReminderId = 1;
    static constexpr int kDaySeconds = 86400;

    std::string_view typeName() const override { return "CallNotifications"; }
    void onStart() override;

    // Extra days from the weekday `minDateRemind` days after today to the first one that allows a reminder.
    int CountToDate(int minDateRemind) const;
    // Seconds from now's clock time to that of the table's entry `index` (negative when it is earlier in the day).
    int SecondOnDate(int index) const;

    std::vector<DayOfWeek> dayOfWeek;
    int minDate = 4;
    int timeDelay = 10;
    bool loopRemind = true;

    // The desktop's notifications; none: the reminder is only logged.
    static inline engine::LocalNotifications* service = nullptr;
};

// The reminder's table and numbers from content/ads/reminder.json (logged and left at the defaults when damaged).
void ReadReminder(const std::filesystem::path& file, CallNotifications& reminder);
