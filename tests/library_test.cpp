#include "library.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

struct Loan {
  std::int32_t borrowerId;
  std::int32_t dueDate;
};

// One book per entry; a loan of borrower 0 stands for a book not lent.
std::vector<Book> booksWithLoans(const std::vector<Loan> &loans) {
  std::vector<Book> books(loans.size());
  for (std::size_t i = 0; i < loans.size(); ++i) {
    books[i].setBook("Title", "Author", 1);
    if (loans[i].borrowerId != 0) {
      books[i].lend(loans[i].borrowerId, loans[i].dueDate);
    }
  }
  return books;
}

struct Report {
  std::string console;
  std::optional<std::string> file;
};

Report report(const Library &library) {
  CoutCapture capture;
  library.reportOverdue();
  return {capture.text(), readFile("badlist.dat")};
}

Library libraryWith(const std::vector<Loan> &loans, std::int32_t today) {
  Library library;
  library.setLibrary(booksWithLoans(loans), today);
  return library;
}

Report reportOn(const std::vector<Loan> &loans, std::int32_t today) {
  return report(libraryWith(loans, today));
}

class LibraryTest : public testing::Test {
  InTempDir dir;
};

TEST_F(LibraryTest, NothingOverdueLeavesAnEmptyFile) {
  const Report r = reportOn({{0, 0}, {45, 200}}, 165);
  EXPECT_EQ("", r.console);
  EXPECT_EQ("", r.file);
}

TEST_F(LibraryTest, EmptyLibraryCreatesAnEmptyFile) {
  const Report r = reportOn({}, 165);
  EXPECT_EQ("", r.console);
  EXPECT_EQ("", r.file);
}

TEST_F(LibraryTest, ReportsOnlyLoansDueBeforeToday) {
  const Report r = reportOn({{10, 164}, {11, 165}, {12, 166}, {13, -5}}, 165);
  EXPECT_EQ(" Found overdue book loaned to borrower 10\n"
            " Found overdue book loaned to borrower 13\n",
            r.console);
  EXPECT_EQ(inTextMode(" Overdue borrower id is 10\n"
                       " Overdue borrower id is 13\n"),
            r.file);
}

TEST_F(LibraryTest, SameBorrowerTwiceGivesTwoLines) {
  const Report r = reportOn({{67, 150}, {0, 0}, {67, 155}}, 165);
  EXPECT_EQ(" Found overdue book loaned to borrower 67\n"
            " Found overdue book loaned to borrower 67\n",
            r.console);
  EXPECT_EQ(inTextMode(" Overdue borrower id is 67\n"
                       " Overdue borrower id is 67\n"),
            r.file);
}

TEST_F(LibraryTest, NegativeBorrowerIdKeepsItsSign) {
  const Report r = reportOn({{-2147483647 - 1, 1}, {-7, 1}}, 165);
  EXPECT_EQ(" Found overdue book loaned to borrower -2147483648\n"
            " Found overdue book loaned to borrower -7\n",
            r.console);
  EXPECT_EQ(inTextMode(" Overdue borrower id is -2147483648\n"
                       " Overdue borrower id is -7\n"),
            r.file);
}

TEST_F(LibraryTest, EachLineIsFlushedAfterItsNewline) {
  const Library library = libraryWith({{67, 150}, {98, 155}}, 165);
  CoutCapture capture;
  library.reportOverdue();
  const std::vector<std::string> expected = {
      " Found overdue book loaned to borrower 67\n",
      " Found overdue book loaned to borrower 67\n"
      " Found overdue book loaned to borrower 98\n"};
  EXPECT_EQ(expected, capture.flushes());
}

TEST_F(LibraryTest, ReportReplacesAnEarlierFile) {
  writeFile("badlist.dat", std::string(4096, 'x') + "\n");
  const Report first = reportOn({{67, 150}, {98, 155}}, 165);
  EXPECT_EQ(inTextMode(" Overdue borrower id is 67\n"
                       " Overdue borrower id is 98\n"),
            first.file);
  const Report second = reportOn({{5, 1}}, 165);
  EXPECT_EQ(inTextMode(" Overdue borrower id is 5\n"), second.file);
}

TEST_F(LibraryTest, KeepsItsOwnCopyOfTheBooks) {
  std::vector<Book> books = booksWithLoans({{67, 150}, {0, 0}});
  Library library;
  library.setLibrary(books, 165);
  books[0].setBook("Other", "Writer", 2);
  books[1].lend(98, 155);
  books.clear();
  EXPECT_EQ(" Found overdue book loaned to borrower 67\n",
            report(library).console);
}

TEST_F(LibraryTest, UnwritableFileStillGivesTheConsoleLines) {
  std::filesystem::create_directory("badlist.dat");
  const Library library = libraryWith({{67, 150}}, 165);
  CoutCapture capture;
  library.reportOverdue();
  EXPECT_EQ(" Found overdue book loaned to borrower 67\n", capture.text());
}

} // namespace
