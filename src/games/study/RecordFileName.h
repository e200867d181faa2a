#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The file name of a saved handwriting picture, "image_<seconds>_<n>.png", that no file has yet.
// n comes from `draw` (1 to 100) until the name is free; when `maxDraws` draws in a row all hit
// names that are taken, the first free n from 1 upwards is used. Two saves in one second thus
// never share a file, so one picture can never replace another.
std::string freeRecordFileName(int64_t seconds, const std::function<int()>& draw,
                               const std::function<bool(const std::string&)>& taken, int maxDraws = 100);

// The name for a number pair, "image_<seconds>_<number>.png"; the seconds are printed whole, so
// names from 2038 on do not wrap negative.
std::string recordFileName(int64_t seconds, int number);
