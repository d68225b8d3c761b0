#pragma once
// Today's date on the player's device, in local time. The calendar can be pinned to a date, so that
// the rules that depend on the day (the review prompt, the first date ads may show) can be played
// through on any day; a fresh process reads the real clock again.
#include <optional>

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31

    bool operator==(const CalendarDate&) const = default;
};

class LocalDate {
public:
    LocalDate() = delete;

    static CalendarDate Today();
    // nullopt: the device's clock again.
    static void Pin(std::optional<CalendarDate> date);
};
