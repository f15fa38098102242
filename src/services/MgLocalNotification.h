#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string_view>

#include "platform/MgView.h"

class MgNotificationService;

// The reminders that bring the player back: every start replaces whatever the previous start
// scheduled with two notifications, five and ten days ahead, each with a title and a text drawn
// at random. A player who comes back within five days never sees one.
class MgLocalNotification : public MgView {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr std::string_view ChannelId = "id0";
    static constexpr std::string_view ChannelName = "Default Channel";
    static constexpr std::string_view ChannelDescription = "Generic notification";
    static constexpr std::array<std::string_view, 5> Titles = {
        "즐거운 하루", "신나는 고스톱", "오늘의 대박판", "오광의 기운", "흔들흔들",
    };
    static constexpr std::array<std::string_view, 6> Texts = {
        "레벨업이 얼마 남지 않았어요~",
        "오늘도 신나게 고스톱 한 판 고고",
        "오늘도 힘든 하루, 고스톱으로 잠시 쉬어갈까요",
        "청단홍단초단 싹쓸이 하러 가볼까요",
        "오늘은 6고 한번 해야죠",
        "오늘도 두근두근 대박판",
    };
    static constexpr std::array<int, 2> DaysAhead = {5, 10};

    explicit MgLocalNotification(MgNotificationService& service) : _service(service) {}

    // The wall clock the fire times count from; tests set a fixed one.
    void SetClock(Clock clock) { _clock = std::move(clock); }

    // The same local time of day, `days` calendar days later (across a change of summer time
    // too, so the reminder comes at the hour the player last played).
    static std::chrono::system_clock::time_point LocalDaysLater(
        std::chrono::system_clock::time_point start, int days);

protected:
    void OnStart() override;

private:
    MgNotificationService& _service;
    Clock _clock = [] { return std::chrono::system_clock::now(); };
};
