/*
 * Turns a channel and its schedule into one line of JSON and writes it to the key-value store.
 * ReplaceAll hands both to Record, which builds the text without touching the store, then saves it
 * under a fixed key. A new schedule thus takes the place of the last one, and an empty schedule is
 * written as an empty list.
 */
#include "services/MgDesktopNotificationService.h"

#include <nlohmann/json.hpp>

#include <ctime>

#include "core/MgKeyValueStore.h"

namespace {

std::string_view importanceName(MgNotificationService::ImportanceTypes importance) {
    switch (importance) {
        case MgNotificationService::ImportanceTypes::Low:
            return "low";
        case MgNotificationService::ImportanceTypes::Default:
            return "default";
        case MgNotificationService::ImportanceTypes::High:
            return "high";
    }
    // Reached only by a value outside the three enumerators.
    return "default";
}

// ISO 8601 in the local time zone, with its offset: "2027-01-02T09:30:00+09:00".
std::string localTime(std::time_t t) {
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) return {};
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    // strftime returns 0 when the text does not fit; the test also keeps the subtraction below
    // from running past the start.
    if (n < 5) return {};
    std::string out(text, n);
    // %z gives the offset without a colon, so "+0900" becomes "+09:00" by inserting one before the
    // last two digits.
    out.insert(out.size() - 2, ":");
    return out;
}

}  // namespace

std::string MgDesktopNotificationService::Record(const Channel& channel,
                                                 std::span<const Notification> schedule) {
    // In the order written, so that a reader sees the channel first.
    using Json = nlohmann::ordered_json;
    Json notifications = Json::array();
    for (const Notification& n : schedule) {
        // Both time fields below come from this one value, so they name the same second.
        const std::time_t t = std::chrono::system_clock::to_time_t(n.fireTime);
        // The library reads a braced list as an object when each element is a pair that starts
        // with a string; an element of another shape would turn the entry into an array.
        notifications.push_back({{"channel", n.channelId},
                                 {"title", n.title},
                                 {"text", n.text},
                                 {"fireTime", localTime(t)},
                                 {"fireAt", static_cast<long long>(t)}});
    }
    const Json record = {{"channel",
                          {{"id", channel.id},
                           {"name", channel.name},
                           {"description", channel.description},
                           {"importance", importanceName(channel.importance)}}},
                         {"notifications", std::move(notifications)}};
    // A text that is not UTF-8 is kept with the replacement character where it breaks, so that
    // the record stays JSON.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool MgDesktopNotificationService::ReplaceAll(const Channel& channel,
                                              std::span<const Notification> schedule) {
    return _store.SetString(RecordKey, Record(channel, schedule));
}
