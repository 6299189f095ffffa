// Book: one book of the lending library together with its loan.
// A plain value: a copy carries every field, the loan included, and owns
// its own strings.

#ifndef LENDING_BOOK_H_
#define LENDING_BOOK_H_

#include <cstdint>
#include <string>

class Book {
public:
  Book() = default;

  // Sets title, author and number, and clears any loan: not lent, due on
  // day 365, borrower 0.
  void setBook(std::string title, std::string author, std::int32_t bookNumber);

  // Lends the book, replacing any loan it already has.
  void lend(std::int32_t borrowerId, std::int32_t dueDate);

  // Returns true iff the book is lent and its due day is before today.
  [[nodiscard]] bool isOverdue(std::int32_t today) const;

  // Writes the book's line to standard output and flushes it. Each string
  // is written up to its first NUL byte.
  void display() const;

  // Returns the borrower of the latest loan, or 0 if setBook came after it.
  [[nodiscard]] std::int32_t getBorrowerId() const;

private:
  std::string title;
  std::string author;
  std::int32_t bookNumber = 0; // Stored only: nothing reads it.
  bool onLoan = false;
  std::int32_t dueDate = 365;
  std::int32_t borrowerId = 0;
};

#endif // LENDING_BOOK_H_
