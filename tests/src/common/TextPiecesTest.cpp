/*
 * Checks splitting and replacing of text and the stepping of numbers in a ring, from tables of
 * inputs and expected results. The rows concentrate on the edges: empty input, neighbouring
 * delimiters, and the first and last number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Cycle.h"
#include "common/TextPieces.h"

namespace {

TEST(TextPieces, SplitKeepsEveryPieceBetweenDelimitersEmptyOnesIncluded) {
  const struct {
    const char* text;
    const char* delimiters;
    std::vector<std::string> pieces;
  } cases[] = {
      {"píng-guǒ", "-", {"píng", "guǒ"}},
      {"píng--guǒ", "-", {"píng", "", "guǒ"}},
      {"-a-", "-", {"", "a", ""}},
      {"yú", "-", {"yú"}},
      {"", "-", {""}},
      {"a b,c", " ,", {"a", "b", "c"}},
  };
  for (const auto& c : cases) {
    // The list starts with one element to show that splitText appends and does not clear what the
    // caller already has.
    std::vector<std::string> out{"kept"};
    splitText(c.text, c.delimiters, &out);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
    EXPECT_EQ(out, expected) << c.text;
  }
}

TEST(TextPieces, ReplaceGoesOnAfterEachInsertedText) {
  const struct {
    const char* subject;
    const char* from;
    const char* to;
    const char* result;
  } cases[] = {
      {"春眠||夜来", "||", "\n", "春眠\n夜来"},
      {"a||||b", "||", "", "ab"},
      // The inserted text holds the searched one: it is not searched again.
      {"x", "x", "xx", "xx"},
      {"a b c", " ", "", "abc"},
      {"none", "||", "\n", "none"},
      // An empty search text changes nothing (it used to loop for ever).
      {"abc", "", "-", "abc"},
  };
  for (const auto& c : cases) {
    std::string subject = c.subject;
    // Works on subject in place. In "a||||b" two neighbouring matches are removed, leaving "ab".
    replaceText(subject, c.from, c.to);
    EXPECT_EQ(subject, c.result) << c.subject << " / " << c.from;
  }
}

// The rings count from 1: after 10 of 10 comes 1, and before 1 comes 10. With a count of 1 both
// directions stay at 1.
TEST(Cycle, TheRingsWrapAtBothEnds) {
  const struct {
    int n, count, next, prev;
  } cases[] = {{1, 10, 2, 10}, {10, 10, 1, 9}, {45, 45, 1, 44}, {1, 45, 2, 45}, {1, 1, 1, 1}, {16, 16, 1, 15}};
  for (const auto& c : cases) {
    EXPECT_EQ(nextInCycle(c.n, c.count), c.next) << c.n << "/" << c.count;
    EXPECT_EQ(prevInCycle(c.n, c.count), c.prev) << c.n << "/" << c.count;
  }
}

}  // namespace
