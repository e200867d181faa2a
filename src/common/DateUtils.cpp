/*
 * Takes whole seconds from the engine's wall clock and formats such a count as a local date text.
 */
#include "common/DateUtils.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Engine.h"

double DateUtils::getMillSecond() {
  return std::floor(engine::current().clock().wallSeconds());
}

std::string DateUtils::getTimeStringByMills(double seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  char buffer[100];
  // tm_year counts from 1900 and tm_mon from 0, so March 2024 arrives as 124 and 2.
  std::snprintf(buffer, sizeof buffer, "%d-%d-%d %d:%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min);
  return buffer;
}
