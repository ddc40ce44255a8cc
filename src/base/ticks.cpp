/*
 * Converts between tick counts, calendar fields and text. TryParseTime scans text into a
 * CalendarTime, checks it and passes it to ToTicks; FormatTime goes the other way through
 * ToCalendar. Only parsing applies an offset from UTC; the other conversions take the time as it
 * is given.
 */
#include "base/ticks.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "base/numbers.h"
#include "base/text.h"

namespace ember {
namespace {

using namespace std::chrono;

// Takes digits and separators off the front of a text. Any mismatch clears `ok`.
struct Scanner {
    std::string_view rest;
    bool ok = true;

    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    // A miss leaves `ok` alone, so optional parts can be probed. NumberAfter is what makes a
    // separator compulsory.
    bool Take(std::string_view any_of) {
        if (rest.empty() || any_of.find(rest[0]) == std::string_view::npos) return false;
        rest.remove_prefix(1);
        return true;
    }

    int Number(int most_digits, int largest) {
        // After a mismatch scanning simply goes on, so a caller can read every field and test `ok`
        // once at the end.
        ok = ok && AtDigit();
        int number = 0;
        for (; most_digits > 0 && AtDigit(); --most_digits, rest.remove_prefix(1)) {
            number = number * 10 + (rest[0] - '0');
        }
        ok = ok && number <= largest;
        return number;
    }

    int NumberAfter(std::string_view separators, int largest) {
        ok = Take(separators) && ok;
        return Number(2, largest);
    }
};

year_month_day DateOf(const CalendarTime& time) {
    return year(time.year) / time.month / time.day;
}

}  // namespace

Ticks ToTicks(const CalendarTime& time) {
    // The day count starts at 1970-01-01 and is negative before it; kUnixEpochTicks moves it to
    // the origin of Ticks.
    return kUnixEpochTicks + sys_days(DateOf(time)).time_since_epoch().count() * kTicksPerDay +
           time.hour * kTicksPerHour + time.minute * kTicksPerMinute + time.second * kTicksPerSecond +
           time.millisecond * kTicksPerMillisecond;
}

CalendarTime ToCalendar(Ticks time) {
    const year_month_day date(sys_days(days(time / kTicksPerDay - kUnixEpochTicks / kTicksPerDay)));
    // The remainder drops the larger units and the division the smaller ones: for the minutes of
    // 01:02:03, 02:03 remains, which gives 2.
    const auto part = [time](Ticks whole, Ticks unit) { return static_cast<int>(time % whole / unit); };
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            part(kTicksPerDay, kTicksPerHour),
            part(kTicksPerHour, kTicksPerMinute),
            part(kTicksPerMinute, kTicksPerSecond),
            part(kTicksPerSecond, kTicksPerMillisecond)};
}

Ticks SecondsToTicks(double seconds) {
    // Rounds to the nearest tick; results out of range stop at its ends.
    return Saturate<Ticks>(std::round(seconds * kTicksPerSecond));
}

std::optional<Ticks> TryParseTime(std::string_view text, Ticks assumed_utc_offset) {
    Scanner in{Trim(text)};
    // Braces evaluate their initializers from left to right, which the scanner relies on to read
    // year, month and day in order.
    CalendarTime time{in.Number(4, 9999), in.NumberAfter("-/", 12), in.NumberAfter("-/", 31)};
    Ticks fraction = 0;
    if (in.Take("T ")) {
        time.hour = in.Number(2, 23);
        time.minute = in.NumberAfter(":", 59);
        if (in.Take(":")) time.second = in.Number(2, 59);
        if (in.Take(".")) {
            // ".25" adds 2 tenths and 5 hundredths of a second. Digits finer than a tick are read
            // but add nothing, as `unit` has reached 0.
            for (Ticks unit = kTicksPerSecond / 10; in.AtDigit(); unit /= 10)
                fraction += in.Number(1, 9) * unit;
        }
    }
    Ticks offset = assumed_utc_offset;
    // Looked at before Take removes the sign. It applies to hours and minutes alike: "-03:30" is
    // minus 3 hours and minus 30 minutes.
    const int sign = in.rest.starts_with('-') ? -1 : 1;
    if (in.Take("Z")) {
        offset = 0;
    } else if (in.Take("+-")) {
        offset = sign * in.Number(2, 14) * kTicksPerHour;
        offset += sign * in.NumberAfter(":", 59) * kTicksPerMinute;
    }
    // DateOf(time).ok() refuses days that the month lacks, such as 30 February, which the scanner
    // lets through.
    if (!in.ok || !in.rest.empty() || time.year < 1 || !DateOf(time).ok()) return std::nullopt;
    // Local time minus its offset is UTC: 09:00+09:00 becomes 00:00.
    return ToTicks(time) + fraction - offset;
}

std::string FormatTime(Ticks time, std::string_view pattern) {
    const CalendarTime at = ToCalendar(time);
    // The "hh" formula maps hour 0 to 12, 12 to 12 and 13 to 1.
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", at.year}, {"MM", at.month},  {"dd", at.day},          {"HH", at.hour},
        {"mm", at.minute}, {"ss", at.second}, {"fff", at.millisecond}, {"hh", (at.hour + 11) % 12 + 1}};
    std::string text(pattern);
    for (const auto& [field, value] : fields) {
        // The field's length is the width, so 7 for "MM" gives "07". Digits put in here cannot
        // match a later field.
        text = ReplaceAll(text, field, fmt::format("{:0{}}", value, field.size()));
    }
    return ReplaceAll(text, "tt", at.hour < 12 ? "AM" : "PM");
}

std::string FormatIsoTime(Ticks utc) {
    return FormatTime(utc, "yyyy-MM-ddTHH:mm:ss.fffZ");
}

Ticks SystemUtcNow() {
    // A microsecond is 10 ticks.
    return kUnixEpochTicks + duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() * 10;
}

Ticks SystemUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? local.tm_gmtoff * kTicksPerSecond : 0;
}

}  // namespace ember
