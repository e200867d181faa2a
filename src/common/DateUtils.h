#pragma once

#include <string>

class DateUtils {
 public:
  // The current time in whole seconds since the Unix epoch (no fraction).
  static double getMillSecond();
  // Local time as "year-month-day hour:minute" without zero padding ("2024-3-5 9:7").
  static std::string getTimeStringByMills(double seconds);
};
