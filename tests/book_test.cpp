/*
 * Checks the book's printed line, its overdue rule and how its loan is replaced, cleared and
 * copied. The tests start from makeBook, which gives an unlent book, and then add loans where
 * needed. Since nothing returns the loan state directly, they infer it from isOverdue on chosen
 * days and from getBorrowerId.
 */
#include "book.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

using std::string_literals::operator""s;

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

Book makeBook(std::string title = "Dune", std::string author = "Herbert") {
  Book book;
  book.setBook(std::move(title), std::move(author), 7);
  return book;
}

// The capture must exist before display runs, and its text is taken before it goes out of scope.
std::string displayed(const Book &book) {
  CoutCapture capture;
  book.display();
  return capture.text();
}

TEST(BookTest, DisplayWritesTheLine) {
  struct Case {
    std::string title;
    std::string author;
    std::string line;
  };
  // The s suffix keeps the bytes after an embedded NUL: "Ab\0cd"s holds five characters, of which
  // display writes two. A plain literal would already be cut at the NUL when the string is built.
  const std::vector<Case> cases = {
      {"Dune", "Herbert",
       "This book is called Dune and is written by Herbert\n"},
      {"", "", "This book is called  and is written by \n"},
      {"Name of the Rose", "Ludo Ferrant",
       "This book is called Name of the Rose and is written by Ludo Ferrant\n"},
      {"Ab\0cd"s, "Lem", "This book is called Ab and is written by Lem\n"},
      {"Solaris", "\0Lem"s, "This book is called Solaris and is written by \n"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.line, displayed(makeBook(c.title, c.author))) << c.line;
  }
}

TEST(BookTest, DisplayFlushesOnceAfterTheNewline) {
  const Book book = makeBook();
  CoutCapture capture;
  book.display();
  // A single entry means a single flush, and its text already includes the newline.
  const std::vector<std::string> expected = {
      "This book is called Dune and is written by Herbert\n"};
  EXPECT_EQ(expected, capture.flushes());
}

TEST(BookTest, DisplayDoesNotShowTheLoan) {
  Book book = makeBook();
  book.lend(45, 160);
  EXPECT_EQ("This book is called Dune and is written by Herbert\n",
            displayed(book));
}

TEST(BookTest, IsOverdue) {
  struct Case {
    bool lent;
    std::int32_t dueDate;
    std::int32_t today;
    bool overdue;
  };
  // Unlent rows ignore dueDate and straddle the default day 365. Lent rows test the day before,
  // the day itself and the day after, then negative days and both ends of the 32-bit range, where
  // subtracting the days instead of comparing them would overflow.
  const std::vector<Case> cases = {
      {false, 0, 365, false},    {false, 0, 366, false},
      {false, 0, kMax, false},   {true, 160, 160, false},
      {true, 160, 161, true},    {true, 160, 159, false},
      {true, -5, 0, true},       {true, 0, -5, false},
      {true, -6, -5, true},      {true, kMin, kMax, true},
      {true, kMax, kMax, false}, {true, kMax - 1, kMax, true},
      {true, kMin, kMin, false},
  };
  for (const Case &c : cases) {
    Book book = makeBook();
    if (c.lent) {
      book.lend(1, c.dueDate);
    }
    EXPECT_EQ(c.overdue, book.isOverdue(c.today))
        << "lent " << c.lent << " due " << c.dueDate << " today " << c.today;
  }
}

TEST(BookTest, SetBookLeavesTheBookNotLent) {
  const Book book = makeBook();
  EXPECT_EQ(0, book.getBorrowerId());
  // No day is later than kMax, so only the cleared loan flag can make this false.
  EXPECT_FALSE(book.isOverdue(kMax));
}

TEST(BookTest, LendOnALentBookReplacesTheLoan) {
  Book book = makeBook();
  book.lend(45, 160);
  book.lend(67, 200);
  EXPECT_EQ(67, book.getBorrowerId());
  // Day 200 is past the first loan's due day, 160, so false here shows that the second due day
  // took over.
  EXPECT_FALSE(book.isOverdue(200));
  EXPECT_TRUE(book.isOverdue(201));
}

TEST(BookTest, SetBookClearsTheLoan) {
  Book book = makeBook();
  book.lend(45, 160);
  book.setBook("Emma", "Austen", 8);
  EXPECT_EQ(0, book.getBorrowerId());
  EXPECT_FALSE(book.isOverdue(kMax));
  EXPECT_EQ("This book is called Emma and is written by Austen\n",
            displayed(book));
}

TEST(BookTest, CopyCarriesTheLoanAndStaysIndependent) {
  Book original = makeBook();
  original.lend(45, 160);
  Book copy = original;
  EXPECT_EQ(45, copy.getBorrowerId());
  EXPECT_TRUE(copy.isOverdue(161));

  // Overwriting the copy clears its loan, so the checks below would fail if the two objects shared
  // any state.
  copy.setBook("Emma", "Austen", 8);
  EXPECT_EQ(45, original.getBorrowerId());
  EXPECT_TRUE(original.isOverdue(161));
  EXPECT_EQ("This book is called Dune and is written by Herbert\n",
            displayed(original));
}

} // namespace
