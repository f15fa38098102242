/*
 * Turns a notification channel and its schedule into one JSON text and stores it under a single
 * key. ReplaceAll passes Record's result to the store, so a new schedule takes the place of the
 * old one, and an empty schedule is written as an empty notifications array. The JSON is put
 * together by hand, so its texts go through appendQuoted, which keeps quotes and control
 * characters from breaking it.
 */
#include "services/MgDesktopNotificationService.h"

#include <cstdio>
#include <ctime>

#include "core/MgKeyValueStore.h"

namespace {

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;  // UTF-8 passes as it stands
        }
    }
    out += '"';
}

std::string_view importanceName(MgNotificationService::ImportanceTypes importance) {
    switch (importance) {
        case MgNotificationService::ImportanceTypes::Low:
            return "low";
        case MgNotificationService::ImportanceTypes::Default:
            return "default";
        case MgNotificationService::ImportanceTypes::High:
            return "high";
    }
    return "default";
}

// ISO 8601 in the local time zone, with its offset: "2027-01-02T09:30:00+09:00".
std::string localTime(std::time_t t) {
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) return {};
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    if (n < 5) return {};
    std::string out(text, n);
    // The %z offset comes without a colon, so one goes in before the last two digits: +0900
    // becomes +09:00.
    out.insert(out.size() - 2, ":");
    return out;
}

}  // namespace

std::string MgDesktopNotificationService::Record(const Channel& channel,
                                                 std::span<const Notification> schedule) {
    std::string out = "{\"channel\":{\"id\":";
    appendQuoted(out, channel.id);
    out += ",\"name\":";
    appendQuoted(out, channel.name);
    out += ",\"description\":";
    appendQuoted(out, channel.description);
    out += ",\"importance\":";
    appendQuoted(out, importanceName(channel.importance));
    out += "},\"notifications\":[";
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const Notification& n = schedule[i];
        const std::time_t t = std::chrono::system_clock::to_time_t(n.fireTime);
        if (i > 0) out += ',';
        out += "{\"channel\":";
        appendQuoted(out, n.channelId);
        out += ",\"title\":";
        appendQuoted(out, n.title);
        out += ",\"text\":";
        appendQuoted(out, n.text);
        out += ",\"fireTime\":";
        appendQuoted(out, localTime(t));
        // Seconds are written as a bare number, so the moment is still on record when localTime
        // fails and fireTime is an empty text.
        out += ",\"fireAt\":" + std::to_string(static_cast<long long>(t)) + "}";
    }
    out += "]}";
    return out;
}

bool MgDesktopNotificationService::ReplaceAll(const Channel& channel,
                                              std::span<const Notification> schedule) {
    return _store.SetString(RecordKey, Record(channel, schedule));
}
