#pragma once

#include <string>
#include <string_view>

#include "services/MgNotificationService.h"

class MgKeyValueStore;

// Local notifications on the desktop, which has no scheduler that outlives the program: the
// schedule is kept as the record "Reminders" in the game's store, a JSON object with the channel
// and, per notification, its channel, title, text and fire time (local time with its UTC
// offset, and seconds since 1970 UTC), replaced whole in one write. Nothing is shown.
class MgDesktopNotificationService : public MgNotificationService {
public:
    static constexpr std::string_view RecordKey = "Reminders";

    explicit MgDesktopNotificationService(MgKeyValueStore& store) : _store(store) {}

    bool ReplaceAll(const Channel& channel, std::span<const Notification> schedule) override;

    // The record's text for a schedule.
    static std::string Record(const Channel& channel, std::span<const Notification> schedule);

private:
    MgKeyValueStore& _store;
};
