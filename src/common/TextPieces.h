#pragma once

#include <string>
#include <vector>

// Appends to `out` the pieces of `text` between any of the delimiter characters: each piece up to
// the next delimiter (empty where two touch or the text starts with one), then the rest after the
// last delimiter (empty when the text ends with one). An empty text gives one empty piece.
void splitText(const std::string& text, const std::string& delimiters, std::vector<std::string>* out);

// Replaces every occurrence of `from` in `subject` by `to`, left to right, going on after each
// inserted text. An empty `from` changes nothing: it would match everywhere, for ever.
void replaceText(std::string& subject, const std::string& from, const std::string& to);
