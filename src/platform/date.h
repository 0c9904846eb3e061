#pragma once
// Local calendar dates for saves and timers, built by hand on the proleptic Gregorian calendar so
// the stored text never depends on the device culture.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aq {

// A local calendar date and time, second resolution, no time zone.
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  // Local time of the device, or the pinned time while SetFakeNow is active.
  static DateTime Now();
  // Day 0 is 0001-01-01; secondsOfDay outside 0..86399 carries into the days.
  static DateTime FromDays(int64_t daysSinceEpoch, int secondsOfDay);
  // Whole days since 0001-01-01 (time of day dropped).
  int64_t ToDays() const;
  // Absolute seconds since 0001-01-01 00:00:00.
  int64_t ToSeconds() const;
  static DateTime FromSeconds(int64_t s);

  // Fractional amounts round to the nearest second.
  DateTime AddDays(double days) const;
  DateTime AddSeconds(int64_t seconds) const;
  DateTime AddHours(double hours) const;

  int DayOfYear() const;  // 1..366
  int DayOfWeek() const;  // 0 = Sunday
  // Every field inside its calendar range (years 1..9999).
  bool IsValid() const;

  // "M/d/yyyy h:mm:ss AM", the form every stored date uses.
  std::string ToString() const;
  // "March 7, 2026".
  std::string ToDisplayDate() const;
  // Accepts "M/d/yyyy h:mm:ss AM|PM" and "MM/dd/yyyy HH:mm:ss" with surrounding spaces; anything
  // else, or a field out of range, gives nullopt.
  static std::optional<DateTime> Parse(std::string_view text);

  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

// (b - a) in days or hours, fractional, through absolute seconds.
double DaysBetween(const DateTime& a, const DateTime& b);
double HoursBetween(const DateTime& a, const DateTime& b);

// Tests pin "now": while set, DateTime::Now() returns it.
void SetFakeNow(std::optional<DateTime> now);

}  // namespace aq
