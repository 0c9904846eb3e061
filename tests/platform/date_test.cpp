/*
 * Checks the calendar type DateTime: its stored text form, strict parsing, arithmetic, day counts
 * and ordering. Most tests walk a table of dates built with D and compare whole values, so a wrong
 * field anywhere in the date or time shows. Text, seconds and day numbers are each taken there and
 * back, which ties the conversions to one another. The last test replaces the clock behind
 * DateTime::Now for the whole process and has to put it back before it ends.
 */
#include "platform/date.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace aq {
namespace {

// Time parts left out are zero, so D(2024, 3, 1) is midnight at the start of that day.
DateTime D(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return {y, mo, d, h, mi, s}; }

// In the round trip the text is both the expected output and the input. In the 24-hour test it is
// input alone, since those spellings are not what ToString prints.
struct TextCase {
  DateTime date;
  const char* text;
};

// Each date prints as its text and parses back to itself.
TEST(DateTime, RoundTripsThroughStoredText) {
  // Month, day and hour print without padding, while minutes and seconds take two digits and the
  // year four, so year 1 gives 0001. Hour 0 prints as 12 AM, 12 as 12 PM and 16 as 4 PM.
  const TextCase cases[] = {
      {D(2026, 3, 7, 16, 5, 9), "3/7/2026 4:05:09 PM"},
      {D(2024, 2, 29, 23, 59, 59), "2/29/2024 11:59:59 PM"},  // leap day
      {D(2000, 2, 29, 0, 0, 0), "2/29/2000 12:00:00 AM"},     // midnight, 400-year leap
      {D(2021, 6, 15, 12, 0, 0), "6/15/2021 12:00:00 PM"},    // noon
      {D(2021, 6, 15, 12, 30, 1), "6/15/2021 12:30:01 PM"},
      {D(2021, 6, 15, 0, 59, 0), "6/15/2021 12:59:00 AM"},
      {D(2021, 6, 15, 1, 0, 0), "6/15/2021 1:00:00 AM"},
      {D(2021, 6, 15, 13, 0, 0), "6/15/2021 1:00:00 PM"},
      {D(2021, 6, 15, 11, 59, 59), "6/15/2021 11:59:59 AM"},
      {D(1, 1, 1, 0, 0, 0), "1/1/0001 12:00:00 AM"},
      {D(9999, 12, 31, 23, 59, 59), "12/31/9999 11:59:59 PM"},
      {D(1999, 12, 31, 9, 9, 9), "12/31/1999 9:09:09 AM"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.date.ToString(), c.text);
    auto parsed = DateTime::Parse(c.text);
    // Has to stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.date);
    EXPECT_EQ(DateTime::FromSeconds(c.date.ToSeconds()), c.date);
  }
}

// Without AM or PM the hour is read as 0 to 23. Leading zeros are accepted, and spaces, tabs and
// line ends around the text are dropped.
TEST(DateTime, ParsesTwentyFourHourFormAndSurroundingSpace) {
  const TextCase cases[] = {
      {D(2020, 1, 5, 0, 0, 0), "01/05/2020 00:00:00"},
      {D(2020, 1, 5, 23, 59, 59), "01/05/2020 23:59:59"},
      {D(2020, 11, 25, 13, 7, 0), "11/25/2020 13:07:00"},
      {D(2020, 11, 25, 9, 7, 0), "11/25/2020 9:07:00"},
      {D(2020, 11, 25, 12, 0, 0), "11/25/2020 12:00:00"},
      {D(2026, 3, 7, 16, 5, 9), "   3/7/2026 4:05:09 PM  "},
      {D(2026, 3, 7, 16, 5, 9), "\t3/7/2026 16:05:09\r\n"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = DateTime::Parse(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.date);
  }
}

TEST(DateTime, RejectsMalformedOrOutOfRangeText) {
  // Held as std::string because the last three rows contain zero bytes. Their lengths are given by
  // hand, as a plain literal would end at the first zero: 8 characters of date, the zero and 11 of
  // time make 20.
  const std::string cases[] = {
      "",
      "      ",
      "abc",
      "13/1/2020 1:00:00 AM",  // month
      "0/1/2020 1:00:00 AM",
      "2/30/2021 1:00:00 AM",  // no such day
      "2/29/2021 1:00:00 AM",  // not a leap year
      "2/29/1900 1:00:00 AM",  // century, not a leap year
      "4/31/2021 1:00:00 AM",
      "1/0/2020 1:00:00 AM",
      "1/1/0000 1:00:00 AM",  // there is no year 0
      "1/1/2020 25:00:00",
      "1/1/2020 24:00:00",
      "1/1/2020 13:00:00 PM",  // 12-hour form with a 24-hour hour
      "1/1/2020 0:00:00 AM",
      "1/1/2020 1:60:00 AM",
      "1/1/2020 1:00:60 AM",
      "1/1/2020 1:0:00 AM",  // minutes need two digits
      "1/1/20 1:00:00 AM",   // two-digit year
      "1/1/20201 1:00:00 AM",
      "99999999999/1/2020 1:00:00 AM",
      "1/1/2020 99999999999:00:00",
      "1/1/2020 1:00:00 AM junk",
      "1/1/2020 1:00:00 AMX",
      "1/1/2020 1:00:00 XM",
      "1/1/2020 1:00:00  AM",  // two spaces inside
      "1/1/2020  1:00:00 AM",
      "1/1/2020 1:00:00 am",
      "1/1/2020 1:00:00x",
      "1/1/2020 1:00",
      "1/1/2020",
      "1/1/2020 ",
      "1/1/2020 1:00:",
      "-1/1/2020 1:00:00 AM",
      "+1/1/2020 1:00:00 AM",
      "1-1-2020 1:00:00 AM",
      "2020-01-01T01:00:00",
      std::string("1/1/2020\0 1:00:00 AM", 20),
      std::string("1/1/2020 1:00:00 AM\0", 20),
      std::string("\0", 1),
  };
  for (const std::string& c : cases) {
    // The byte count tells apart rows that look alike when printed, such as those with a zero
    // byte.
    SCOPED_TRACE("\"" + c + "\" (" + std::to_string(c.size()) + " bytes)");
    EXPECT_FALSE(DateTime::Parse(c).has_value());
  }
}

TEST(DateTime, ParseNeverReadsPastTheView) {
  // Every prefix of a valid date, cut from a longer buffer: what lies past the cut must not count.
  // Only the whole text and its 24-hour-looking head "12/31/2024 11:59:59" (plus a space) parse.
  const std::string full = "12/31/2024 11:59:59 PM";
  // Runs from the empty text up to and including the whole text.
  for (size_t n = 0; n <= full.size(); ++n) {
    SCOPED_TRACE(n);
    // Length 19 ends after the seconds, 20 adds a space that is trimmed, and 22 is the whole text.
    // Length 21 ends in a lone P and must fail.
    bool complete = n == 19 || n == 20 || n == full.size();
    EXPECT_EQ(DateTime::Parse(std::string_view(full).substr(0, n)).has_value(), complete);
  }
}

// The offset may be negative or a fraction of a day.
struct ArithmeticCase {
  DateTime start;
  double days;
  DateTime expected;
};

TEST(DateTime, AddsDaysAcrossMonthYearAndLeapBoundaries) {
  const ArithmeticCase cases[] = {
      {D(2021, 1, 31, 10), 1, D(2021, 2, 1, 10)},
      {D(2021, 2, 28, 10), 1, D(2021, 3, 1, 10)},
      {D(2024, 2, 28, 10), 1, D(2024, 2, 29, 10)},
      {D(2024, 2, 29, 10), 1, D(2024, 3, 1, 10)},
      {D(2024, 3, 1, 0), -1, D(2024, 2, 29, 0)},
      {D(2021, 12, 31, 23, 30), 0.5, D(2022, 1, 1, 11, 30)},
      {D(2022, 1, 1, 0, 0, 0), -1.0 / 86400.0, D(2021, 12, 31, 23, 59, 59)},
      {D(2023, 3, 1), 366, D(2024, 3, 1)},
      {D(2100, 2, 28), 1, D(2100, 3, 1)},  // century, no leap day
      {D(2000, 2, 28), 1, D(2000, 2, 29)},
      {D(2020, 1, 1), 146097, D(2420, 1, 1)},  // one 400-year cycle
      {D(1, 1, 2), -1, D(1, 1, 1)},
      {D(2026, 3, 7, 12), 0.25, D(2026, 3, 7, 18)},
      {D(2026, 3, 7, 12), 1.0 / 3.0, D(2026, 3, 7, 20)},  // rounds to the nearest second
  };
  for (const ArithmeticCase& c : cases) {
    SCOPED_TRACE(c.start.ToString() + " + " + std::to_string(c.days));
    EXPECT_EQ(c.start.AddDays(c.days), c.expected);
    // Takes the difference back from the two dates, second minus first. The tolerance is one
    // second, since AddDays rounds to whole seconds.
    EXPECT_NEAR(DaysBetween(c.start, c.expected), c.days, 1.0 / 86400.0);
    EXPECT_NEAR(HoursBetween(c.start, c.expected), c.days * 24.0, 1.0 / 3600.0);
  }
  EXPECT_EQ(D(2024, 2, 29, 23).AddHours(1.5), D(2024, 3, 1, 0, 30));
  EXPECT_EQ(D(2024, 1, 1).AddSeconds(-1), D(2023, 12, 31, 23, 59, 59));
  EXPECT_DOUBLE_EQ(HoursBetween(D(2024, 3, 1, 6), D(2024, 2, 29, 18)), -12.0);  // clock moved back
}

// An offset that is not finite leaves the date as it was. A huge finite one lands beyond year 9999
// or before year 1 instead of wrapping round to an ordinary date.
TEST(DateTime, AbsurdOffsetsStayFinite) {
  DateTime d = D(2026, 3, 7);
  EXPECT_EQ(d.AddDays(std::numeric_limits<double>::quiet_NaN()), d);
  EXPECT_EQ(d.AddHours(std::numeric_limits<double>::infinity()), d);
  EXPECT_GT(d.AddDays(1e300).year, 9999);
  EXPECT_LT(d.AddSeconds(std::numeric_limits<int64_t>::min()).year, 1);
}

// Second 0 and day 0 are both midnight on 1/1/0001.
TEST(DateTime, SecondsCountFromYearOne) {
  EXPECT_EQ(D(1, 1, 1).ToSeconds(), 0);
  EXPECT_EQ(D(1, 1, 2).ToSeconds(), 86400);
  // 1970-01-01 is day 719162 of the proleptic calendar.
  EXPECT_EQ(D(1970, 1, 1).ToDays(), 719162);
  // The LL suffix makes the product 64 bits wide; about 62 billion does not fit a 32-bit int.
  EXPECT_EQ(D(1970, 1, 1, 0, 0, 1).ToSeconds(), 719162LL * 86400 + 1);
  // The seconds of the day may lie outside 0 to 86399: 3661 is 1:01:01, -1 borrows from the day
  // before and 86400 carries into the next day.
  EXPECT_EQ(DateTime::FromDays(719162, 3661), D(1970, 1, 1, 1, 1, 1));
  EXPECT_EQ(DateTime::FromDays(719162, -1), D(1969, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTime::FromDays(719162, 86400), D(1970, 1, 2));
  // Every day over a 400-year cycle plus margins maps back to itself.
  for (int64_t day = 730000; day < 730000 + 146097 + 800; ++day) {
    // Day 730000 falls in September 1999, so the run covers 2000 and 2400, which are leap years,
    // and 2100, 2200 and 2300, which are not.
    DateTime d = DateTime::FromDays(day, 0);
    ASSERT_TRUE(d.IsValid()) << day;
    ASSERT_EQ(d.ToDays(), day);
  }
}

// Days of the year count from 1 and days of the week from 0 for Sunday. March 1 is day 31 + 29 + 1
// = 61 in 2024 but day 60 in 2023.
TEST(DateTime, DayOfYearAndWeek) {
  struct Case {
    DateTime date;
    int dayOfYear, dayOfWeek;
  };
  const Case cases[] = {
      {D(2024, 1, 1), 1, 1},                                                          // Monday
      {D(2024, 2, 29), 60, 4},                                                        // Thursday
      {D(2024, 3, 1), 61, 5},  {D(2024, 12, 31), 366, 2}, {D(2023, 12, 31), 365, 0},  // Sunday
      {D(2023, 3, 1), 60, 3},  {D(2000, 1, 1), 1, 6},                                 // Saturday
      {D(1970, 1, 1), 1, 4},                                                          // Thursday
      {D(1, 1, 1), 1, 1},                                                             // Monday
      {D(2026, 3, 7), 66, 6},                                                         // Saturday
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.ToString());
    EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek);
  }
}

TEST(DateTime, DisplayDateUsesEnglishMonths) {
  EXPECT_EQ(D(2026, 3, 7).ToDisplayDate(), "March 7, 2026");
  EXPECT_EQ(D(2024, 12, 25).ToDisplayDate(), "December 25, 2024");
  EXPECT_EQ(D(2024, 1, 1).ToDisplayDate(), "January 1, 2024");
  EXPECT_EQ(D(2024, 9, 30).ToDisplayDate(), "September 30, 2024");
}

// The larger unit decides first: 23:59:59 on February 29 is still earlier than midnight on March
// 1.
TEST(DateTime, ComparesChronologically) {
  EXPECT_LT(D(2024, 2, 29, 23, 59, 59), D(2024, 3, 1));
  EXPECT_LT(D(2023, 12, 31), D(2024, 1, 1));
  EXPECT_GT(D(2024, 1, 1, 0, 0, 1), D(2024, 1, 1));
  EXPECT_EQ(D(2024, 1, 1), D(2024, 1, 1));
}

// The checks are EXPECT and not ASSERT, so a failure still reaches the reset and later tests do
// not inherit the pinned time.
TEST(DateTime, FakeNowPinsTheClock) {
  SetFakeNow(D(2024, 2, 29, 12));
  EXPECT_EQ(DateTime::Now(), D(2024, 2, 29, 12));
  SetFakeNow(std::nullopt);
  DateTime real = DateTime::Now();
  EXPECT_TRUE(real.IsValid());
  // Relies on the clock of the machine being set to 2024 or later.
  EXPECT_GE(real.year, 2024);
}

}  // namespace
}  // namespace aq
