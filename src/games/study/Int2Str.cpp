#include "games/study/Int2Str.h"

#include <locale>
#include <sstream>

std::string int2str(const int& value) {
  std::ostringstream out;
  // A global locale with digit grouping would put separators into card numbers.
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}
