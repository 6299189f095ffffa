// Runs the built program in a fresh directory per case and checks its whole
// output: standard output, standard error, exit status and badlist.dat.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

// Runs the program with `args` in `dir`, stdin from /dev/null, and collects
// what it wrote.
Outcome runProgram(const fs::path &dir, std::vector<std::string> args = {}) {
  const TempDir streams;
  const fs::path outPath = streams.path() / "stdout";
  const fs::path errPath = streams.path() / "stderr";
  args.insert(args.begin(), LENDING_PROGRAM);
  std::vector<char *> argv;
  for (std::string &arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
        dup2(err, 2) < 0 || chdir(dir.c_str()) != 0) {
      _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  Outcome outcome;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    outcome.exitStatus = WEXITSTATUS(status);
  }
  outcome.out = readFile(outPath).value_or("");
  outcome.err = readFile(errPath).value_or("");
  return outcome;
}

const std::string kPartOne =
    " \n This is the answer to part 1 \n \n"
    "This book is called Startide Rising and is written by Hollis Marr\n"
    "This book is called Excession and is written by Corin Vale\n"
    "This book is called Name of the Rose and is written by Ludo Ferrant\n"
    " Book2 is overdue \n"
    "This book is called Excession and is written by Corin Vale\n";

const std::string kPartTwoHeading = " \n This is the answer to part 2 \n \n";

// What the working directory holds before a run, and what the run must give.
struct RunCase {
  const char *name;
  std::optional<std::string> bookList; // booklist.dat, or none
  std::optional<std::string> badList;  // badlist.dat before the run, or none
  std::string expectedOut;
  std::optional<std::string> expectedBadList; // none: must not exist
};

const std::vector<RunCase> kRunCases = {
    {"MissingBookList", std::nullopt, std::nullopt, kPartOne + kPartTwoHeading,
     std::nullopt},
};

void PrintTo(const RunCase &c, std::ostream *os) { *os << c.name; }

class RunTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunTest, WritesExactlyTheExpectedOutput) {
  const RunCase &c = GetParam();
  const TempDir dir;
  if (c.bookList) {
    writeFile(dir.path() / "booklist.dat", *c.bookList);
  }
  if (c.badList) {
    writeFile(dir.path() / "badlist.dat", *c.badList);
  }
  const Outcome outcome = runProgram(dir.path());
  EXPECT_EQ(c.expectedOut, outcome.out);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(1, outcome.exitStatus);
  EXPECT_EQ(c.expectedBadList, readFile(dir.path() / "badlist.dat"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RunTest, testing::ValuesIn(kRunCases),
                         [](const testing::TestParamInfo<RunCase> &info) {
                           return std::string(info.param.name);
                         });

TEST(RunArgumentsTest, ArgumentsChangeNothing) {
  const TempDir plain;
  const TempDir withArgs;
  const Outcome expected = runProgram(plain.path());
  const Outcome outcome =
      runProgram(withArgs.path(), {"--help", "booklist.dat", "-v", ""});
  EXPECT_EQ(expected.out, outcome.out);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(1, outcome.exitStatus);
}

} // namespace
