// Runs a program to its end and collects what it wrote: how the end-to-end
// tests start the built program. Each platform has its own implementation.

#ifndef LENDING_TESTS_PROCESS_H_
#define LENDING_TESTS_PROCESS_H_

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Outcome {
  int exitStatus = -1; // -1: it did not start, or did not exit by itself
  std::string out;
  std::string err;
};

// Where a program's standard output goes.
enum class Output : std::uint8_t {
  kCollected,  // into Outcome::out
  kClosedPipe, // into a pipe whose reading end is closed before the start
};

// Runs `command`, whose first word names the program, in `dir` with an empty
// standard input, and waits for it. A program named without a directory is
// looked up in PATH. It starts with the default action for every signal that
// a failed write raises, whatever the test's own parent set.
Outcome runCommand(const std::filesystem::path &dir,
                   std::vector<std::string> command,
                   Output output = Output::kCollected);

// The platform's part of runCommand: runs `command` in `dir` with its standard
// error sent to a new file at `errPath` and its standard output to one at
// `outPath`, or to a pipe nobody reads, and returns its exit status, or -1.
int runToFiles(const std::filesystem::path &dir,
               std::vector<std::string> command, Output output,
               const std::filesystem::path &outPath,
               const std::filesystem::path &errPath);

#endif // LENDING_TESTS_PROCESS_H_
