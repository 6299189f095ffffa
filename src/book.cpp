/*
 * Keeps a book's text and its single loan in one object, where a new loan or new details overwrite
 * the old.
 */
#include "book.h"

#include <iostream>
#include <utility>

void Book::setBook(std::string title, std::string author,
                   std::int32_t bookNumber) {
  this->title = std::move(title);
  this->author = std::move(author);
  this->bookNumber = bookNumber;
  onLoan = false;
  dueDate = 365;
  borrowerId = 0;
}

// The borrower comes before the due day, as callers of the model pass them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void Book::lend(std::int32_t borrowerId, std::int32_t dueDate) {
  onLoan = true;
  this->dueDate = dueDate;
  this->borrowerId = borrowerId;
}

bool Book::isOverdue(std::int32_t today) const {
  // The comparison is strict: due on day 160, a lent book becomes overdue on 161. Without onLoan,
  // an unlent book would count from day 366.
  return onLoan && dueDate < today;
}

void Book::display() const {
  std::cout << "This book is called " << title.c_str() << " and is written by "
            << author.c_str() << std::endl;
}

std::int32_t Book::getBorrowerId() const { return borrowerId; }
