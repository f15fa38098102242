#pragma once

#include <chrono>
#include <span>
#include <string>

// The platform's local notifications: messages shown to the user at a set time, even while the
// game is not running, each on a channel the user can silence as a whole.
class MgNotificationService {
public:
    enum class ImportanceTypes { Low, Default, High };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        ImportanceTypes importance = ImportanceTypes::Default;
    };
    struct Notification {
        std::string channelId;
        std::string title;
        std::string text;
        std::chrono::system_clock::time_point fireTime;
    };

    virtual ~MgNotificationService() = default;

    // Cancels every notification of the game, scheduled or shown, registers the channel and
    // schedules the notifications, as one change: afterwards exactly these are pending. False
    // when nothing was changed.
    virtual bool ReplaceAll(const Channel& channel, std::span<const Notification> schedule) = 0;
};
