// Demonstrates the lending model in two fixed runs: three books built in
// code, then ten books read from booklist.dat with an overdue report.

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "book.h"
#include "library.h"

static void printHeading(int part) {
  std::cout << " \n This is the answer to part " << part << " \n " << std::endl;
}

static void reportIfOverdue(const Book &book, const char *message,
                            std::int32_t today) {
  if (book.isOverdue(today)) {
    std::cout << message << std::endl;
    book.display();
  }
}

static void partOne() {
  printHeading(1);
  Book book1;
  Book book2;
  Book book3;
  book1.setBook("Startide Rising", "Hollis Marr", 12345);
  book2.setBook("Excession", "Corin Vale", 45678);
  book3.setBook("Name of the Rose", "Ludo Ferrant", 65432);
  book1.display();
  book2.display();
  book3.display();
  book2.lend(45, 160);
  const std::int32_t today = 170;
  reportIfOverdue(book1, " Book1 is overdue ", today);
  reportIfOverdue(book2, " Book2 is overdue ", today);
  reportIfOverdue(book3, " Book3 is overdue ", today);
}

// Reads `count` records of title, author and book number, each a
// whitespace-separated token. Once a read fails the stream stays failed, so
// the books after it get an empty title and author: there are always `count`.
static std::vector<Book> readBooks(std::istream &in, std::size_t count) {
  std::vector<Book> books;
  books.reserve(count);
  std::int32_t bookNumber = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::string title;
    std::string author;
    in >> title >> author >> bookNumber;
    Book book;
    book.setBook(std::move(title), std::move(author), bookNumber);
    books.push_back(std::move(book));
  }
  return books;
}

static void partTwo() {
  printHeading(2);
  const char *const path = "booklist.dat";
  std::ifstream bookList(path);
  // A directory opens here without error and then reads as nothing at all,
  // which would list ten empty books; it is no list, so refuse it. Should the
  // check itself fail, the open stream decides.
  std::error_code checkError;
  if (!bookList || std::filesystem::is_directory(path, checkError)) {
    std::cout << " Couldnt open file " << std::endl;
    return;
  }
  const std::size_t recordCount = 10;
  std::vector<Book> books = readBooks(bookList, recordCount);
  for (const Book &book : books) {
    book.display();
  }
  books[2].lend(67, 150);
  books[5].lend(98, 155);
  // The list is not used again, so the library takes it over instead of a
  // copy: a list that filled memory while it was read cannot then fail here.
  Library library;
  library.setLibrary(std::move(books), 165);
  library.reportOverdue();
}

// A write that fails because nobody reads standard output any more, or
// because a file reached the file-size limit, fails like any other stream
// write: the stream keeps the failure and the run goes on. By default POSIX
// ends the process instead, with SIGPIPE or SIGXFSZ; systems without these
// signals have no such default.
static void ignoreWriteSignals() {
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

// Arguments are ignored. The exit status is 1 on every run, whether or not
// booklist.dat opened, as the manual page tells callers.
int main() {
  ignoreWriteSignals();
  partOne();
  partTwo();
  return 1;
}
