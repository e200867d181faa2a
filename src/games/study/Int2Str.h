#pragma once

#include <string>

// An integer as plain decimal text: a minus sign for a negative value, no padding.
std::string int2str(const int& value);
