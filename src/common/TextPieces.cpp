/*
 * Splits and replaces text by repeated searches, each resuming just after the previous match or
 * inserted text.
 */
#include "common/TextPieces.h"

void splitText(const std::string& text, const std::string& delimiters, std::vector<std::string>* out) {
  size_t start = 0;
  for (size_t at = text.find_first_of(delimiters); at != std::string::npos;
       at = text.find_first_of(delimiters, start)) {
    out->push_back(text.substr(start, at - start));
    start = at + 1;
  }
  out->push_back(text.substr(start));
}

void replaceText(std::string& subject, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  // Skipping the inserted text lets `to` contain `from`: "a" to "aa" turns "aba" into "aabaa" and
  // ends.
  for (size_t at = subject.find(from); at != std::string::npos; at = subject.find(from, at + to.size()))
    subject.replace(at, from.size(), to);
}
