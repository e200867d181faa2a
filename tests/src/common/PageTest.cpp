/*
 * Checks the paging numbers Page derives from a page number, an item count, a page size and a
 * scope size. The table covers full, partly filled and empty lists, and the later tests cover
 * defaults, setters and a zero page size.
 */
#include <gtest/gtest.h>

#include "common/Page.h"

namespace {

struct PageCase {
  int page, count, perPage, scope;
  int pageCount, recordNo, last, next, prev, scopeStart, scopeLast;
};

class PageFields : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageFields, DerivesFromTheInputs) {
  const PageCase& c = GetParam();
  Page p(c.page, c.count, c.perPage, c.scope);
  EXPECT_EQ(p.getPageCount(), c.pageCount);
  EXPECT_EQ(p.getPageRecordNo(), c.recordNo);
  EXPECT_EQ(p.getFirst(), 1);
  EXPECT_EQ(p.getLast(), c.last);
  EXPECT_EQ(p.getNext(), c.next);
  EXPECT_EQ(p.getPrev(), c.prev);
  EXPECT_EQ(p.getScopeStart(), c.scopeStart);
  EXPECT_EQ(p.getScopeLast(), c.scopeLast);
}

// Page 15 of 200 items at 10 each starts at record 140 and has scope 10 to 20. The last row asks
// for page 5 of 2: the page is not clamped, so its record number is 32.
INSTANTIATE_TEST_SUITE_P(
    Choosers, PageFields,
    ::testing::Values(PageCase{1, 16, 8, 10, 2, 0, 2, 2, 1, 1, 2}, PageCase{2, 16, 8, 10, 2, 8, 2, 2, 1, 1, 2},
                      PageCase{1, 17, 8, 10, 3, 0, 3, 2, 1, 1, 3}, PageCase{1, 3, 3, 10, 1, 0, 1, 1, 1, 1, 1},
                      PageCase{6, 48, 8, 10, 6, 40, 6, 6, 5, 1, 6},
                      PageCase{15, 200, 10, 10, 20, 140, 20, 16, 14, 10, 20},
                      PageCase{19, 200, 10, 10, 20, 180, 20, 20, 18, 10, 20},
                      PageCase{1, 0, 8, 10, 0, 0, 0, 0, 1, 1, 0}, PageCase{5, 16, 8, 10, 2, 32, 2, 2, 4, 1, 2}));

TEST(Page, TwoArgumentFormUsesFourPerPageAndScopeTen) {
  Page p(2, 9);
  EXPECT_EQ(p.getPageRecordCount(), 4);
  EXPECT_EQ(p.getScopeSize(), 10);
  // Nine items at four per page round up to three pages.
  EXPECT_EQ(p.getPageCount(), 3);
  EXPECT_EQ(p.getPageRecordNo(), 4);
}

TEST(Page, SettersStoreOnlyUntilCalcuate) {
  Page p(1, 16, 8, 10);
  p.setCurentPageNo(2);
  EXPECT_EQ(p.getPageRecordNo(), 0);
  p.calcuate();
  EXPECT_EQ(p.getPageRecordNo(), 8);
}

TEST(Page, ZeroItemsPerPageDoesNotDivideByZero) {
  Page p(1, 5, 0, 10);
  EXPECT_EQ(p.getPageCount(), 1);
}

}  // namespace
