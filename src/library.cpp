/*
 * Holds books and one fixed day, and leaves the overdue decision to each book.
 */
#include "library.h"

#include <fstream>
#include <iostream>
#include <utility>

void Library::setLibrary(std::vector<Book> books, std::int32_t today) {
  this->books = std::move(books);
  this->today = today;
}

void Library::reportOverdue() const {
  // Opened before the loop, so a run that finds nothing overdue still empties an earlier report.
  std::ofstream badList("badlist.dat");
  for (const Book &book : books) {
    if (book.isOverdue(today)) {
      const std::int32_t borrowerId = book.getBorrowerId();
      std::cout << " Found overdue book loaned to borrower " << borrowerId
                << std::endl;
      badList << " Overdue borrower id is " << borrowerId << std::endl;
    }
  }
}
