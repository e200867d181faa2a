/*
 * Derives page count, neighbours and a sliding window of page numbers from the four inputs, once
 * at construction and again on each call of calcuate().
 */
#include "common/Page.h"

#include <cmath>

Page::Page(int curentPageNo, int recordCount, int pageRecordCount, int scopeSize)
    : curentPageNo(curentPageNo), pageRecordCount(pageRecordCount), recordCount(recordCount), scopeSize(scopeSize) {
  calcuate();
}

Page::Page(int curentPageNo, int recordCount) : Page(curentPageNo, recordCount, 4, 10) {}

void Page::calcuate() {
  const int n = curentPageNo;
  const int s = scopeSize;
  // Items per page below 1 would divide by zero; no chooser passes one, so treat it as one page.
  pageCount = pageRecordCount > 0 ? static_cast<int>(std::ceil(static_cast<double>(recordCount) / pageRecordCount))
                                  : (recordCount > 0 ? 1 : 0);
  // Zero-based index of the page's first record: page 3 with 4 records a page gives 8.
  pageRecordNo = pageRecordCount * (n - 1);
  first = 1;
  last = pageCount;
  next = n + 1 < pageCount ? n + 1 : pageCount;
  prev = n - 1 > 1 ? n - 1 : 1;
  const int h = s / 2;
  scopeStart = n - h > 1 ? n - h : 1;
  scopeLast = scopeStart + s < pageCount ? scopeStart + s : pageCount;
  // Near the end the window is moved back to keep its width: page 18 of 20 with scope 10 starts as
  // 13..20 and becomes 10..20.
  if (scopeLast - scopeStart < s) scopeStart = scopeLast - s > 1 ? scopeLast - s : 1;
}
