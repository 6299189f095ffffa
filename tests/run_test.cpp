// Runs the built program in a fresh directory per case and checks its whole
// output: standard output, standard error, exit status and badlist.dat.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "process.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// The program under test. The build gives its path without a drive, which
// Windows completes with the current one.
const std::string kProgram = fs::absolute(LENDING_PROGRAM).string();

// The emulator that starts the program where the tests themselves run under
// one (qemu-user), or "", which clang-tidy takes for a redundant initialiser.
// NOLINTNEXTLINE(readability-redundant-string-init)
constexpr std::string_view kLauncher = LENDING_LAUNCHER;

// The command that runs the program with `args`.
std::vector<std::string> programCommand(std::vector<std::string> args = {}) {
  args.insert(args.begin(), kProgram);
  if (!kLauncher.empty()) {
    args.insert(args.begin(), std::string(kLauncher));
  }
  return args;
}

// The command that runs `command` under `limit`, a prlimit(1) option.
std::vector<std::string> underLimit(const std::string &limit,
                                    std::vector<std::string> command) {
  command.insert(command.begin(), {"prlimit", limit, "--"});
  return command;
}

Outcome runProgram(const fs::path &dir, std::vector<std::string> args = {}) {
  return runCommand(dir, programCommand(std::move(args)));
}

const std::string kPartOne =
    " \n This is the answer to part 1 \n \n"
    "This book is called Startide Rising and is written by Hollis Marr\n"
    "This book is called Excession and is written by Corin Vale\n"
    "This book is called Name of the Rose and is written by Ludo Ferrant\n"
    " Book2 is overdue \n"
    "This book is called Excession and is written by Corin Vale\n";

const std::string kPartTwoHeading = " \n This is the answer to part 2 \n \n";

const std::string kReport = " Found overdue book loaned to borrower 67\n"
                            " Found overdue book loaned to borrower 98\n";

const std::string kBadList = " Overdue borrower id is 67\n"
                             " Overdue borrower id is 98\n";

const std::string kCouldNotOpen =
    kPartOne + kPartTwoHeading + " Couldnt open file \n";

struct Listed {
  std::string title;
  std::string author;
};

// The whole stdout of a run whose list starts with `listed`; the rest of the
// ten books have an empty title and author.
std::string runListing(const std::vector<Listed> &listed) {
  std::string out = kPartOne + kPartTwoHeading;
  for (std::size_t i = 0; i < 10; ++i) {
    const Listed book = i < listed.size() ? listed[i] : Listed{};
    out += "This book is called " + book.title + " and is written by " +
           book.author + "\n";
  }
  return out + kReport;
}

const std::string kTenRecords =
    "A1 B1 1 A2 B2 2 A3 B3 3 A4 B4 4 A5 B5 5 A6 B6 6 A7 B7 7 A8 B8 8 "
    "A9 B9 9 A10 B10 10";

// The run of a list whose first ten records are "A1 B1 1" to "A10 B10 10".
const std::string kTenRecordsListed = runListing({{"A1", "B1"},
                                                  {"A2", "B2"},
                                                  {"A3", "B3"},
                                                  {"A4", "B4"},
                                                  {"A5", "B5"},
                                                  {"A6", "B6"},
                                                  {"A7", "B7"},
                                                  {"A8", "B8"},
                                                  {"A9", "B9"},
                                                  {"A10", "B10"}});

// What the working directory holds before a run, and what the run must print
// with "\n" line ends. Whenever booklist.dat opens, badlist.dat must then hold
// kBadList; otherwise it must be left as it was.
struct RunCase {
  const char *name;
  std::optional<std::string> bookList; // booklist.dat, or none
  std::optional<std::string> badList;  // badlist.dat before the run, or none
  std::string expectedOut;
  // Where Windows reads the list differently: a 0x1A byte ends its data.
  std::optional<std::string> windowsOut = std::nullopt;
  bool bookListIsDirectory = false;
};

const std::vector<RunCase> kRunCases = {
    {"WorkedExample", "Dawn Harbor 7\nTide Lantern 8\nFrost Meadow 9\n",
     std::string(5000, 'x') + "\n",
     kPartOne + " \n This is the answer to part 2 \n \n"
                "This book is called Dawn and is written by Harbor\n"
                "This book is called Tide and is written by Lantern\n"
                "This book is called Frost and is written by Meadow\n"
                "This book is called  and is written by \n"
                "This book is called  and is written by \n"
                "This book is called  and is written by \n"
                "This book is called  and is written by \n"
                "This book is called  and is written by \n"
                "This book is called  and is written by \n"
                "This book is called  and is written by \n"
                " Found overdue book loaned to borrower 67\n"
                " Found overdue book loaned to borrower 98\n"},
    {"EmptyFile", "", std::nullopt, runListing({})},
    {"MoreThanTenRecords",
     "A1 B1 1\nA2 B2 2\nA3 B3 3\nA4 B4 4\nA5 B5 5\nA6 B6 6\n"
     "A7 B7 7\nA8 B8 8\nA9 B9 9\nA10 B10 10\nA11 B11 11\nA12 B12 12\n",
     std::nullopt, kTenRecordsListed},
    {"AllRecordsOnOneLine", kTenRecords, std::nullopt, kTenRecordsListed},
    {"RecordSpreadOverLines", "\n\n  Emma\n\nAusten\n\n\n5\n\nDune\nHerbert 6",
     std::nullopt, runListing({{"Emma", "Austen"}, {"Dune", "Herbert"}})},
    {"NonNumberMidFile", "Emma Austen 1\nDune Herbert many\nKim Kipling 3\n",
     std::nullopt, runListing({{"Emma", "Austen"}, {"Dune", "Herbert"}})},
    {"CrLfLineEnds", "Emma Austen 1\r\nDune Herbert 2\r\n", std::nullopt,
     runListing({{"Emma", "Austen"}, {"Dune", "Herbert"}})},
    {"LoneCarriageReturns", "Emma\rAusten\r1\rDune\rHerbert\r2\r", std::nullopt,
     runListing({{"Emma", "Austen"}, {"Dune", "Herbert"}})},
    {"CrCrLfLineEnds", "Emma Austen 1\r\r\nDune Herbert 2\r\r\n", std::nullopt,
     runListing({{"Emma", "Austen"}, {"Dune", "Herbert"}})},
    {"AllSixWhitespaceBytes",
     "Emma\tAusten\v1\fDune\rHerbert 2\n\xC3\x89mile\x80\xFF Zola\x1A 3",
     std::nullopt,
     runListing({{"Emma", "Austen"},
                 {"Dune", "Herbert"},
                 {"\xC3\x89mile\x80\xFF", "Zola\x1A"}}),
     runListing({{"Emma", "Austen"},
                 {"Dune", "Herbert"},
                 {"\xC3\x89mile\x80\xFF", "Zola"}})},
    {"SubstituteByteInARecord",
     "Emma Austen 1\nDune Her\x1A"
     "bert 2\nKim Kipling 3",
     std::nullopt,
     runListing({{"Emma", "Austen"},
                 {"Dune", "Her\x1A"
                          "bert"},
                 {"Kim", "Kipling"}}),
     runListing({{"Emma", "Austen"}, {"Dune", "Her"}})},
    {"OnlyASubstituteByte", "\x1A", std::nullopt, runListing({{"\x1A", ""}}),
     runListing({})},
    {"NulByteInTitle", std::string("Ab\0cd Lem 1\nDune Herbert 2\n", 27),
     std::nullopt, runListing({{"Ab", "Lem"}, {"Dune", "Herbert"}})},
    {"NumbersThatRead",
     "A B +7 C D 010 E F -0 G H 2147483647 I J -2147483648 K L 0007",
     std::nullopt,
     runListing({{"A", "B"},
                 {"C", "D"},
                 {"E", "F"},
                 {"G", "H"},
                 {"I", "J"},
                 {"K", "L"}})},
    {"HexNumberReadsAsZero", "A B 0x1A C D 1\n", std::nullopt,
     runListing({{"A", "B"}, {"x1A", "C"}})},
    {"DecimalPointEndsTheNumber", "A B 12.5 C D 1\n", std::nullopt,
     runListing({{"A", "B"}, {".5", "C"}})},
    {"NumberOutOfRange", "A B 2147483648 C D 1\n", std::nullopt,
     runListing({{"A", "B"}})},
    {"NegativeNumberOutOfRange", "A B -2147483649 C D 1\n", std::nullopt,
     runListing({{"A", "B"}})},
    {"LoneSign", "A B - C D 1\n", std::nullopt, runListing({{"A", "B"}})},
    {"FileEndsAfterTitle", "A B 1\nLone", std::nullopt,
     runListing({{"A", "B"}, {"Lone", ""}})},
    {"MissingFileLeavesBadListAsItWas", std::nullopt, "old report\n",
     kCouldNotOpen},
    {"MissingFileCreatesNoBadList", std::nullopt, std::nullopt, kCouldNotOpen},
    {"DirectoryIsNoBookList", std::nullopt, std::nullopt, kCouldNotOpen,
     std::nullopt, true},
    {"DirectoryLeavesBadListAsItWas", std::nullopt, "old report\n",
     kCouldNotOpen, std::nullopt, true},
};

void PrintTo(const RunCase &c, std::ostream *os) { *os << c.name; }

class RunTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunTest, WritesExactlyTheExpectedOutput) {
  const RunCase &c = GetParam();
  const TempDir dir;
  if (c.bookList) {
    writeFile(dir.path() / "booklist.dat", *c.bookList);
  }
  if (c.bookListIsDirectory) {
    fs::create_directory(dir.path() / "booklist.dat");
  }
  if (c.badList) {
    writeFile(dir.path() / "badlist.dat", *c.badList);
  }
  const Outcome outcome = runProgram(dir.path());
  const std::string &out =
      kWindows && c.windowsOut ? *c.windowsOut : c.expectedOut;
  EXPECT_EQ(inTextMode(out), outcome.out);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(1, outcome.exitStatus);
  const std::optional<std::string> expectedBadList =
      c.bookList ? inTextMode(kBadList) : c.badList;
  EXPECT_EQ(expectedBadList, readFile(dir.path() / "badlist.dat"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RunTest, testing::ValuesIn(kRunCases),
                         [](const testing::TestParamInfo<RunCase> &info) {
                           return std::string(info.param.name);
                         });

// The program reads booklist.dat and rewrites badlist.dat whatever it is
// given, even the name of another list that is there or a request for help.
TEST(RunArgumentsTest, ArgumentsChangeNothing) {
  const TempDir dir;
  writeFile(dir.path() / "booklist.dat", kTenRecords);
  writeFile(dir.path() / "badlist.dat", "an earlier report\n");
  writeFile(dir.path() / "other.dat", "Emma Austen 1\nDune Herbert 2\n");
  const Outcome outcome =
      runProgram(dir.path(), {"other.dat", "--help", "--version", "-v", ""});
  EXPECT_EQ(inTextMode(kTenRecordsListed), outcome.out);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(1, outcome.exitStatus);
  EXPECT_EQ(inTextMode(kBadList), readFile(dir.path() / "badlist.dat"));
}

// A list that never ends fills memory as it is read. Running out ends the read
// as any failed read does: the run lists ten books and writes its report.
TEST(RunMemoryTest, ListThatFillsMemoryEndsLikeAFailedRead) {
  if (kWindows) {
    GTEST_SKIP() << "needs /dev/zero and an address-space limit (setrlimit)";
  }
  if (kSanitized) {
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space at "
                    "start-up, so the program cannot start under a limit";
  }
  if (!kLauncher.empty()) {
    GTEST_SKIP() << "the emulator reserves its guest's address space itself, "
                    "so the program cannot start under a limit";
  }
  const TempDir dir;
  fs::create_symlink("/dev/zero", dir.path() / "booklist.dat");
  const std::string limit = "--as=" + std::to_string(128 << 20);
  const Outcome outcome =
      runCommand(dir.path(), underLimit(limit, programCommand()));
  EXPECT_EQ(runListing({}), outcome.out);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(1, outcome.exitStatus);
  EXPECT_EQ(kBadList, readFile(dir.path() / "badlist.dat"));
}

// A write that fails because nobody reads standard output, or because a file
// reached the file-size limit, is a failed write like any other: the run goes
// on through it and writes what it can.
class RunWriteFailureTest : public testing::Test {
protected:
  void SetUp() override { writeFile(dir.path() / "booklist.dat", kTenRecords); }

  [[nodiscard]] const fs::path &path() const { return dir.path(); }

private:
  TempDir dir;
};

TEST_F(RunWriteFailureTest, ReaderGoneStillWritesTheReport) {
  const Outcome outcome =
      runCommand(path(), programCommand(), Output::kClosedPipe);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(1, outcome.exitStatus);
  EXPECT_EQ(inTextMode(kBadList), readFile(path() / "badlist.dat"));
}

// The limit applies to standard output, a file here, as to badlist.dat.
TEST_F(RunWriteFailureTest, FileSizeLimitKeepsTheBytesItAllows) {
  if (kWindows) {
    GTEST_SKIP() << "Windows has no file-size limit (prlimit --fsize)";
  }
  const std::size_t limit = 30;
  const Outcome outcome = runCommand(
      path(), underLimit("--fsize=" + std::to_string(limit), programCommand()));
  EXPECT_EQ(kTenRecordsListed.substr(0, limit), outcome.out);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(1, outcome.exitStatus);
  EXPECT_EQ(kBadList.substr(0, limit), readFile(path() / "badlist.dat"));
}

} // namespace
