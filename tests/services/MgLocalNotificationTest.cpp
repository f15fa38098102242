/*
 * Checks the reminders that a start of the game leaves behind, read back from the record the
 * desktop notification service writes to its store. The clock is injected and the time zone fixed,
 * so the expected dates can be written out. Each start adds a view, runs a frame and should
 * replace earlier reminders with two new ones, five and ten days ahead at the same local hour.
 * Titles and texts are drawn at random, so they are checked by membership.
 */
#include "services/MgLocalNotification.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "services/MgDesktopNotificationService.h"

namespace {

using Clock = std::chrono::system_clock;

// fireTime is local time with its offset, fireAt the same moment in seconds since the epoch; the
// tests compare both.
struct Reminder {
    std::string title;
    std::string text;
    std::string fireTime;
    long long fireAt;
};

// The pattern fixes the order of the fields and allows no spaces, so a reminder written in another
// layout is not found. That is why callers check the count before they index.
std::vector<Reminder> remindersIn(const std::string& record) {
    static const std::regex one(
        R"re(\{"channel":"id0","title":"([^"]*)","text":"([^"]*)","fireTime":"([^"]*)","fireAt":(-?\d+)\})re");
    std::vector<Reminder> out;
    for (std::sregex_iterator it(record.begin(), record.end(), one), end; it != end; ++it)
        out.push_back({(*it)[1], (*it)[2], (*it)[3], std::stoll((*it)[4])});
    return out;
}

// The local zone for one test: central Europe, whose summer time starts on 28 March 2027.
class CentralEuropeanTime {
public:
    // The zone is spelled out as a POSIX rule and needs no zone database. The sign there is
    // reversed: CET-1 means one hour ahead of UTC.
    CentralEuropeanTime() {
        if (const char* tz = std::getenv("TZ")) _saved = tz;
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        ::tzset();
    }
    ~CentralEuropeanTime() {
        // An unset TZ is removed again, not set to an empty string, which would select another
        // zone.
        if (_saved)
            ::setenv("TZ", _saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> _saved;
};

Clock::time_point localNoon(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    // Lets mktime find out whether summer time applies; a fixed 0 or 1 would move noon by an hour
    // in the other half of the year.
    tm.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&tm));
}

class Reminders : public ::testing::Test {
protected:
    Reminders() { runtime.Frame(); }

    void startTheGame(Clock::time_point now) {
        auto& view = runtime.Root().CreateChild("reminders").AddPart<MgLocalNotification>(service);
        // Set before the frame runs, so that the reminders are reckoned from this time and not
        // from the real one.
        view.SetClock([now] { return now; });
        runtime.Frame();
    }

    // Declared first, so the zone is set before anything else is built and put back after
    // everything else is gone.
    CentralEuropeanTime zone;
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgMemoryKeyValueStore store;
    MgDesktopNotificationService service{store};
};

TEST_F(Reminders, EachStartLeavesExactlyItsOwnTwoReminders) {
    startTheGame(localNoon(2027, 1, 10));
    const auto second = localNoon(2027, 1, 12);
    startTheGame(second);
    const std::string record = store.GetString("Reminders");
    // Searching backwards from position 0 can match only at the start, so 0 means the record
    // begins with this text.
    EXPECT_EQ(record.rfind(R"({"channel":{"id":"id0","name":"Default Channel",)"
                           R"("description":"Generic notification","importance":"default"},)",
                           0),
              0u)
        << record;
    const auto reminders = remindersIn(record);
    ASSERT_EQ(reminders.size(), 2u) << record;
    // The 12th plus five and plus ten days. Reminders left from the first start would show as the
    // 15th and the 20th.
    EXPECT_EQ(reminders[0].fireTime, "2027-01-17T12:00:00+01:00");
    EXPECT_EQ(reminders[1].fireTime, "2027-01-22T12:00:00+01:00");
    EXPECT_EQ(reminders[0].fireAt, Clock::to_time_t(second + std::chrono::days(5)));
    for (const Reminder& r : reminders) {
        const auto& titles = MgLocalNotification::Titles;
        const auto& texts = MgLocalNotification::Texts;
        EXPECT_NE(std::find(titles.begin(), titles.end(), r.title), titles.end()) << r.title;
        EXPECT_NE(std::find(texts.begin(), texts.end(), r.text), texts.end()) << r.text;
    }
}

TEST_F(Reminders, AReminderComesAtTheHourOfTheStartAcrossSummerTime) {
    const auto start = localNoon(2027, 3, 26);
    startTheGame(start);
    const auto reminders = remindersIn(store.GetString("Reminders"));
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[0].fireTime, "2027-03-31T12:00:00+02:00");
    EXPECT_EQ(reminders[1].fireTime, "2027-04-05T12:00:00+02:00");
    // Five calendar days, one of which was an hour short.
    EXPECT_EQ(reminders[0].fireAt - Clock::to_time_t(start), 5 * 86400 - 3600);
}

TEST_F(Reminders, EveryTitleAndTextIsDrawnOverManyStarts) {
    std::vector<std::string> seen;
    // Two reminders a start make 400 titles and 400 texts, enough draws for each entry to turn up.
    for (int i = 0; i < 200; ++i) {
        startTheGame(localNoon(2027, 1, 10));
        for (const Reminder& r : remindersIn(store.GetString("Reminders"))) {
            seen.push_back(r.title);
            seen.push_back(r.text);
        }
        // Removes this round's view, so that 200 of them do not pile up under the root.
        runtime.Root().Find("reminders")->Destroy();
    }
    for (const auto title : MgLocalNotification::Titles)
        EXPECT_NE(std::find(seen.begin(), seen.end(), title), seen.end()) << title;
    for (const auto text : MgLocalNotification::Texts)
        EXPECT_NE(std::find(seen.begin(), seen.end(), text), seen.end()) << text;
}

}  // namespace
