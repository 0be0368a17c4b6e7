#pragma once
// The "Last modified:" periods of the search strip, in local time.

#include <cstdint>

namespace filemanager {

enum class Period { Yesterday, Today, LastWeek, ThisWeek, LastMonth, ThisMonth, Anytime };

struct LocalTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Milliseconds of a local time counted on a plain calendar (no time zone), for ordering.
std::int64_t toMilliseconds(const LocalTime& time);
LocalTime fromMilliseconds(std::int64_t milliseconds);

struct PeriodRange {
    bool active = false; // false for "anytime": no test
    LocalTime start;
    LocalTime end;
};

// The range of a period chosen at the local time `now`; weeks run from Monday to Sunday.
PeriodRange periodRange(Period period, const LocalTime& now);

// Whether a file's last-write time lies in the range, bounds included, at the two-second
// precision of a file date. An inactive range lets everything through.
bool inPeriod(const PeriodRange& range, const LocalTime& fileTime);

} // namespace filemanager
