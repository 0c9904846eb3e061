/*
 * Converts DateTime to and from a plain count of days or seconds since 0001-01-01 and does its
 * arithmetic on that count. ToDays and FromDays undo one another for valid dates; adding,
 * differences, day of week and day of year go through the count. Now reads the local clock unless
 * SetFakeNow has put a fixed time in its place. Time zones play no part in the arithmetic, so
 * differences are between wall-clock readings. Parse reads the form ToString writes, and a 24-hour
 * form without AM or PM.
 */
#include "platform/date.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace aq {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
// 146097 is 400 * 365 + 97 leap days; 36524 and 1461 hold 24 and 1 leap days in the same way.
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;

// About 300,000 years either way: far past any calendar date we print, far below int64 overflow.
constexpr double kMaxOffsetSeconds = 1e13;

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
// For a common year; the code that uses it adds the leap day from March on.
constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

std::optional<DateTime> g_fakeNow;

// Rounds toward minus infinity where / rounds toward zero, so dates before year 1 land in the
// right block: FloorDiv(-1, 4) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days from 0001-01-01 to January 1 of year y (negative before year 1).
int64_t DaysBeforeYear(int64_t y) {
  int64_t p = y - 1;
  // Adds one day for each leap year before y: for 1970 that is 1969 * 365 + 492 - 19 + 4 = 719162.
  return p * 365 + FloorDiv(p, 4) - FloorDiv(p, 100) + FloorDiv(p, 400);
}

int64_t SecondsFrom(double amount, double secondsPerUnit) {
  if (!std::isfinite(amount)) return 0;
  // Clamped before llround, whose result is unspecified for values outside its range.
  double s = std::clamp(amount * secondsPerUnit, -kMaxOffsetSeconds, kMaxOffsetSeconds);
  return static_cast<int64_t>(std::llround(s));
}

// Reads minDigits..maxDigits ASCII digits at text[pos].
bool ReadNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& out) {
  // pos moves even when the read fails, so a caller must give up then. With at most 2 digits, 123
  // fails rather than reading as 12.
  int value = 0, count = 0;
  while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++count;
  }
  // A further digit means the field is longer than allowed.
  if (count < minDigits || (pos < text.size() && text[pos] >= '0' && text[pos] <= '9'))
    return false;
  out = value;
  return true;
}

bool Expect(std::string_view text, size_t& pos, std::string_view what) {
  // pos is left alone on a mismatch, which lets Parse try PM and then AM at the same place.
  if (text.substr(pos, what.size()) != what) return false;
  pos += what.size();
  return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool IsLeapYear(int year) { return IsLeap(year); }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::Now() {
  if (g_fakeNow) return *g_fakeNow;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
#if defined(_WIN32)
  bool ok = localtime_s(&tm, &t) == 0;
#else
  bool ok = localtime_r(&t, &tm) != nullptr;
#endif
  // Falls back to UTC: DaysBeforeYear(1970) moves the Unix epoch onto this day count.
  if (!ok) return FromSeconds(DaysBeforeYear(1970) * kSecondsPerDay + static_cast<int64_t>(t));
  DateTime d;
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = std::min(tm.tm_sec, 59);  // a leap second reads as :59
  return d;
}

DateTime DateTime::FromDays(int64_t daysSinceEpoch, int secondsOfDay) {
  // secondsOfDay may lie outside a day: -1 borrows a day and becomes 86399.
  int64_t days = daysSinceEpoch + FloorDiv(secondsOfDay, kSecondsPerDay);
  int64_t sod = secondsOfDay - FloorDiv(secondsOfDay, kSecondsPerDay) * kSecondsPerDay;

  // Peel off 400-, 100-, 4- and 1-year blocks; the last century and year of a block are a day
  // longer.
  int64_t cycles = FloorDiv(days, kDaysPer400Years);
  int64_t r = days - cycles * kDaysPer400Years;
  // The cap of 3 keeps the extra last day inside the block. For r = 146096 the division gives 4;
  // capped, the steps end at year 400 with r = 365, which is December 31.
  int64_t centuries = std::min<int64_t>(r / kDaysPer100Years, 3);
  r -= centuries * kDaysPer100Years;
  int64_t quads = r / kDaysPer4Years;
  r -= quads * kDaysPer4Years;
  int64_t years = std::min<int64_t>(r / 365, 3);
  r -= years * 365;

  DateTime d;
  int64_t year = cycles * 400 + centuries * 100 + quads * 4 + years + 1;
  d.year = static_cast<int>(year);
  bool leap = IsLeap(year);
  // Walks back to the last month starting at or before r. In a leap year r = 59 is below March's
  // 60, so it gives February 29.
  int month = 12;
  while (month > 1 && r < kDaysBeforeMonth[month - 1] + (leap && month > 2 ? 1 : 0)) --month;
  d.month = month;
  d.day = static_cast<int>(r - kDaysBeforeMonth[month - 1] - (leap && month > 2 ? 1 : 0)) + 1;
  d.hour = static_cast<int>(sod / 3600);
  d.minute = static_cast<int>(sod / 60 % 60);
  d.second = static_cast<int>(sod % 60);
  return d;
}

int64_t DateTime::ToDays() const {
  // Months outside 1..12 carry into the year, so odd fields never index past the table.
  int64_t y = static_cast<int64_t>(year) + FloorDiv(month - 1, 12);
  // Month 13 becomes January of the next year and month 0 December of the one before.
  int m = static_cast<int>(month - 1 - FloorDiv(month - 1, 12) * 12);
  int64_t days = DaysBeforeYear(y) + kDaysBeforeMonth[m] + (m >= 2 && IsLeap(y) ? 1 : 0);
  return days + day - 1;
}

int64_t DateTime::ToSeconds() const {
  return ToDays() * kSecondsPerDay + static_cast<int64_t>(hour) * 3600 +
         static_cast<int64_t>(minute) * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t s) {
  int64_t days = FloorDiv(s, kSecondsPerDay);
  return FromDays(days, static_cast<int>(s - days * kSecondsPerDay));
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
  auto limit = static_cast<int64_t>(kMaxOffsetSeconds);
  return FromSeconds(ToSeconds() + std::clamp(seconds, -limit, limit));
}
DateTime DateTime::AddDays(double days) const { return AddSeconds(SecondsFrom(days, 86400.0)); }
DateTime DateTime::AddHours(double hours) const { return AddSeconds(SecondsFrom(hours, 3600.0)); }

int DateTime::DayOfYear() const {
  int64_t y = static_cast<int64_t>(year) + FloorDiv(month - 1, 12);
  return static_cast<int>(ToDays() - DaysBeforeYear(y)) + 1;
}

int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  int64_t d = ToDays() + 1;
  // Sunday is 0: January 1 of year 1 gives d = 1, Monday.
  return static_cast<int>(d - FloorDiv(d, 7) * 7);
}

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
         minute <= 59 && second >= 0 && second <= 59;
}

std::string DateTime::ToString() const {
  int h12 = hour % 12 == 0 ? 12 : hour % 12;
  char buf[80];
  std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", month, day, year, h12, minute,
                second, hour < 12 ? "AM" : "PM");
  return buf;
}

std::string DateTime::ToDisplayDate() const {
  const char* name = month >= 1 && month <= 12 ? kMonthNames[month - 1] : "?";
  char buf[80];
  std::snprintf(buf, sizeof buf, "%s %d, %04d", name, day, year);
  return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);

  DateTime d;
  size_t pos = 0;
  if (!ReadNumber(text, pos, 1, 2, d.month) || !Expect(text, pos, "/") ||
      !ReadNumber(text, pos, 1, 2, d.day) || !Expect(text, pos, "/") ||
      !ReadNumber(text, pos, 4, 4, d.year) || !Expect(text, pos, " ") ||
      !ReadNumber(text, pos, 1, 2, d.hour) || !Expect(text, pos, ":") ||
      !ReadNumber(text, pos, 2, 2, d.minute) || !Expect(text, pos, ":") ||
      !ReadNumber(text, pos, 2, 2, d.second)) {
    return std::nullopt;
  }
  if (pos < text.size()) {
    // 12-hour form: "12:xx AM" is just past midnight, "12:xx PM" just past noon.
    bool pm = Expect(text, pos, " PM");
    if (!pm && !Expect(text, pos, " AM")) return std::nullopt;
    if (pos != text.size() || d.hour < 1 || d.hour > 12) return std::nullopt;
    // The remainder turns 12 into 0 first: 12 AM is 0, 12 PM is 12 and 1 PM is 13.
    d.hour = d.hour % 12 + (pm ? 12 : 0);
  }
  // ReadNumber checks digits, not ranges, so a February 30 gets this far and fails here.
  if (!d.IsValid()) return std::nullopt;
  return d;
}

double DaysBetween(const DateTime& a, const DateTime& b) {
  // Positive when b is the later; a day and a half gives 1.5.
  return static_cast<double>(b.ToSeconds() - a.ToSeconds()) / 86400.0;
}

double HoursBetween(const DateTime& a, const DateTime& b) {
  return static_cast<double>(b.ToSeconds() - a.ToSeconds()) / 3600.0;
}

void SetFakeNow(std::optional<DateTime> now) { g_fakeNow = now; }

}  // namespace aq
