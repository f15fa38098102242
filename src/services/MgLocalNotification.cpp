#include "services/MgLocalNotification.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "core/MgViewRandom.h"
#include "platform/MgCatalogue.h"
#include "services/MgNotificationService.h"

std::chrono::system_clock::time_point MgLocalNotification::LocalDaysLater(
    std::chrono::system_clock::time_point start, int days) {
    const std::time_t t = std::chrono::system_clock::to_time_t(start);
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) return start + std::chrono::days(days);
    local.tm_mday += days;
    local.tm_isdst = -1;  // whatever summer time says on that day
    const std::time_t later = std::mktime(&local);
    if (later == static_cast<std::time_t>(-1)) return start + std::chrono::days(days);
    // Keeps the part of a second the calendar arithmetic dropped.
    return std::chrono::system_clock::from_time_t(later) +
           (start - std::chrono::system_clock::from_time_t(t));
}

void MgLocalNotification::OnStart() {
    // What the previous start scheduled goes, in the same change that registers the
    //       channel and schedules the new ones.
    const MgNotificationService::Channel channel{std::string(ChannelId), std::string(ChannelName),
                                                 std::string(ChannelDescription),
                                                 MgNotificationService::ImportanceTypes::Default};
    const auto now = _clock();
    std::vector<MgNotificationService::Notification> schedule;
    // A title, then a text, drawn for each reminder on its own.
    for (const int days : DaysAhead) {
        const auto title = Titles[static_cast<std::size_t>(
            MgViewRandom::Range(0, static_cast<int>(Titles.size())))];
        const auto text =
            Texts[static_cast<std::size_t>(MgViewRandom::Range(0, static_cast<int>(Texts.size())))];
        schedule.push_back({channel.id, std::string(MgCatalogue::Lookup(title)),
                            std::string(MgCatalogue::Lookup(text)), LocalDaysLater(now, days)});
    }
    if (!_service.ReplaceAll(channel, schedule))
        std::fputs("matgo: the reminders could not be scheduled\n", stderr);
}
