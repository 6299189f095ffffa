/*
 * Checks the overdue report on both of its outputs, the console and badlist.dat. Tables of loans
 * become books through booksWithLoans, go into a Library with a day, and are reported under a
 * capture. Some tests compare the finished text, while others look at what had been written by
 * each flush.
 */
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
    // Entries with borrower 0 skip lend, so their dueDate has no effect: {0, 0} is never overdue.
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
  // The file is read after reportOverdue has returned, when its local stream is already closed. It
  // is empty as an optional, not as a string, if there is no file to read.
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

// The test framework builds a new fixture for each test, so dir is set up before the test body and
// torn down after it.
class LibraryTest : public testing::Test {
  InTempDir dir;
};

// One line on the console and one in a new badlist.dat for each loan due
// before today, in list order.
TEST_F(LibraryTest, ReportsEachLoanDueBeforeToday) {
  struct Case {
    std::string what;
    std::vector<Loan> loans;
    std::vector<std::string> overdueIds;
  };
  // All cases run on day 165: loans due on 164 and -5 are reported, those due on 165 and 166 are
  // not. The lowest id is written as -2147483647 - 1 because 2147483648 does not fit in a 32-bit
  // int.
  const std::vector<Case> cases = {
      {"nothing overdue leaves an empty file", {{0, 0}, {45, 200}}, {}},
      {"an empty library creates an empty file", {}, {}},
      {"only loans due before today",
       {{10, 164}, {11, 165}, {12, 166}, {13, -5}},
       {"10", "13"}},
      {"the same borrower twice gives two lines",
       {{67, 150}, {0, 0}, {67, 155}},
       {"67", "67"}},
      {"a negative borrower id keeps its sign",
       {{-2147483647 - 1, 1}, {-7, 1}},
       {"-2147483648", "-7"}},
  };
  for (const Case &c : cases) {
    std::string console;
    std::string file;
    for (const std::string &id : c.overdueIds) {
      console += " Found overdue book loaned to borrower " + id + "\n";
      file += " Overdue borrower id is " + id + "\n";
    }
    // Without this, the file of the previous case could pass for one this case failed to create.
    std::filesystem::remove("badlist.dat");
    const Report r = reportOn(c.loans, 165);
    EXPECT_EQ(console, r.console) << c.what;
    EXPECT_EQ(inTextMode(file), r.file) << c.what;
  }
}

TEST_F(LibraryTest, EachLineIsFlushedAfterItsNewline) {
  const Library library = libraryWith({{67, 150}, {98, 155}}, 165);
  CoutCapture capture;
  library.reportOverdue();
  // Each entry is all the text up to that flush, so the second repeats the first line.
  const std::vector<std::string> expected = {
      " Found overdue book loaned to borrower 67\n",
      " Found overdue book loaned to borrower 67\n"
      " Found overdue book loaned to borrower 98\n"};
  EXPECT_EQ(expected, capture.flushes());
}

// Each badlist.dat line is in the file before the next book's console line.
TEST_F(LibraryTest, EachFileLineIsInTheFileAsItIsWritten) {
  const Library library = libraryWith({{67, 150}, {98, 155}}, 165);
  CoutCapture capture("badlist.dat");
  library.reportOverdue();
  // The console line comes first for each book. At the first flush the file exists but is empty;
  // at the second it holds the line for 67. The line for 98 follows the last console flush, so it
  // is not seen here.
  const std::vector<std::optional<std::string>> expected = {
      "", inTextMode(" Overdue borrower id is 67\n")};
  EXPECT_EQ(expected, capture.watchedAtFlushes());
}

TEST_F(LibraryTest, ReportReplacesAnEarlierFile) {
  // The old content is far longer than the new report, so any of it that survived would show.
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
  // Passing books by name copies the list; the changes below then touch only the caller's books.
  library.setLibrary(books, 165);
  books[0].setBook("Other", "Writer", 2);
  books[1].lend(98, 155);
  books.clear();
  EXPECT_EQ(" Found overdue book loaned to borrower 67\n",
            report(library).console);
}

TEST_F(LibraryTest, UnwritableFileStillGivesTheConsoleLines) {
  // A directory with this name makes opening the file for writing fail.
  std::filesystem::create_directory("badlist.dat");
  const Library library = libraryWith({{67, 150}}, 165);
  CoutCapture capture;
  library.reportOverdue();
  EXPECT_EQ(" Found overdue book loaned to borrower 67\n", capture.text());
}

} // namespace
