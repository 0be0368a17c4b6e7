/*
 * Converts local calendar times to and from milliseconds on a zone-free day count and uses them to
 * give each search period a start and end. Ranges hold both bounds, each ending one millisecond
 * before the next period starts. inPeriod compares a file time, cut to two-second steps, against
 * them; an inactive range, as for Anytime, passes everything.
 */
#include "filemanager/Periods.h"

namespace filemanager {

namespace {

// Milliseconds in one day.
constexpr std::int64_t kDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March so a leap day falls last; 1970-01-01 gives day 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Rounds toward minus infinity so earlier times keep their day: -1 ms gives day -1, not 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::int64_t dayStart(int year, int month, int day) {
    return daysFromCivil(year, month, day) * kDay;
}

PeriodRange range(std::int64_t start, std::int64_t end) {
    return {true, fromMilliseconds(start), fromMilliseconds(end)};
}

} // namespace

std::int64_t toMilliseconds(const LocalTime& t) {
    return daysFromCivil(t.year, t.month, t.day) * kDay +
           ((t.hour * 60 + t.minute) * 60 + t.second) * 1000LL + t.millisecond;
}

LocalTime fromMilliseconds(std::int64_t milliseconds) {
    LocalTime t;
    const std::int64_t days = floorDiv(milliseconds, kDay);
    civilFromDays(days, t.year, t.month, t.day);
    // The remainder lies in 0 to one day less a millisecond, so the hour stays 0-23.
    std::int64_t rest = milliseconds - days * kDay;
    t.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    t.second = static_cast<int>(rest % 60);
    rest /= 60;
    t.minute = static_cast<int>(rest % 60);
    t.hour = static_cast<int>(rest / 60);
    return t;
}

PeriodRange periodRange(Period period, const LocalTime& now) {
    const std::int64_t today = dayStart(now.year, now.month, now.day);
    const std::int64_t days = today / kDay;
    // 1970-01-01 was a Thursday: Monday-based weekday 3.
    const std::int64_t monday = (days - ((days % 7 + 7 + 3) % 7)) * kDay;
    const int previousYear = now.month == 1 ? now.year - 1 : now.year;
    const int previousMonth = now.month == 1 ? 12 : now.month - 1;
    const int nextYear = now.month == 12 ? now.year + 1 : now.year;
    const int nextMonth = now.month == 12 ? 1 : now.month + 1;
    const std::int64_t thisMonth = dayStart(now.year, now.month, 1);
    switch (period) {
    case Period::Yesterday:
        // Each range ends one millisecond before the next begins, matching inPeriod's inclusive
        // bounds.
        return range(today - kDay, today - 1);
    case Period::Today:
        return range(today, today + kDay - 1);
    case Period::LastWeek:
        return range(monday - 7 * kDay, monday - 1);
    case Period::ThisWeek:
        return range(monday, monday + 7 * kDay - 1);
    case Period::LastMonth:
        return range(dayStart(previousYear, previousMonth, 1), thisMonth - 1);
    case Period::ThisMonth:
        return range(thisMonth, dayStart(nextYear, nextMonth, 1) - 1);
    case Period::Anytime:
        break;
    }
    // Anytime, and any unlisted value, gives an inactive range.
    return {};
}

bool inPeriod(const PeriodRange& range, const LocalTime& fileTime) {
    if (!range.active)
        return true;
    std::int64_t time = toMilliseconds(fileTime);
    // Rounds down to an even second: 12:00:03.500 becomes 12:00:02.000; the +2000 keeps times
    // before 1970 rounding down too.
    time -= ((time % 2000) + 2000) % 2000;
    return time >= toMilliseconds(range.start) && time <= toMilliseconds(range.end);
}

} // namespace filemanager
