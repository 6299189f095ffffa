// Library: its own copy of a list of books and the day they are tested
// against. It writes the overdue report to standard output and to
// badlist.dat; later changes to the caller's books never reach it.

#ifndef LENDING_LIBRARY_H_
#define LENDING_LIBRARY_H_

#include <cstdint>
#include <vector>

#include "book.h"

class Library {
public:
  Library() = default;

  // Replaces the library's books with `books`, kept in their order, and sets
  // the day loans are tested against.
  void setLibrary(std::vector<Book> books, std::int32_t today);

  // Truncates badlist.dat, then for every overdue book, in order, writes one
  // line to standard output and one to badlist.dat, each flushed. A
  // badlist.dat that cannot be written is not reported; the console lines
  // still appear.
  void reportOverdue() const;

private:
  std::vector<Book> books;
  std::int32_t today = 0;
};

#endif // LENDING_LIBRARY_H_
