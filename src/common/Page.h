/*
 * Stores the inputs and results of a pagination. The constructors compute the results at once, but
 * a setter changes its own field alone, so after changing an input call calcuate() before reading
 * a result. That call also overwrites whatever was put into a derived field by its setter.
 */
#pragma once

// The pagination record of the paged choosers: four inputs and the fields derived from them.
class Page {
 public:
  Page(int curentPageNo, int recordCount, int pageRecordCount, int scopeSize);
  // Uses 4 records a page and a scope of 10.
  Page(int curentPageNo, int recordCount);

  // Recomputes every derived field from the stored inputs.
  void calcuate();

  int getCurentPageNo() const { return curentPageNo; }
  // Pages count from 1, and the number is stored as given, without clamping it to the page count.
  void setCurentPageNo(int v) { curentPageNo = v; }
  int getPageRecordCount() const { return pageRecordCount; }
  void setPageRecordCount(int v) { pageRecordCount = v; }
  int getRecordCount() const { return recordCount; }
  void setRecordCount(int v) { recordCount = v; }
  int getScopeSize() const { return scopeSize; }
  void setScopeSize(int v) { scopeSize = v; }
  int getPageCount() const { return pageCount; }
  void setPageCount(int v) { pageCount = v; }
  int getPageRecordNo() const { return pageRecordNo; }
  void setPageRecordNo(int v) { pageRecordNo = v; }
  int getFirst() const { return first; }
  void setFirst(int v) { first = v; }
  int getLast() const { return last; }
  void setLast(int v) { last = v; }
  int getNext() const { return next; }
  void setNext(int v) { next = v; }
  int getPrev() const { return prev; }
  void setPrev(int v) { prev = v; }
  int getScopeStart() const { return scopeStart; }
  void setScopeStart(int v) { scopeStart = v; }
  int getScopeLast() const { return scopeLast; }
  void setScopeLast(int v) { scopeLast = v; }

 private:
  int curentPageNo;
  int pageRecordCount;
  int recordCount;
  int scopeSize;
  int pageCount = 0;
  int pageRecordNo = 0;
  int first = 1;
  int last = 0;
  int next = 0;
  int prev = 1;
  // The two bounds lie at most scopeSize apart, so counting both ends the window can hold
  // scopeSize + 1 pages.
  int scopeStart = 1;
  int scopeLast = 0;
};
