/*
 * Runs a command with its output sent to temporary files, then gathers their contents and the exit
 * status.
 */
#include "process.h"

#include <utility>

#include "test_support.h"

namespace fs = std::filesystem;

Outcome runCommand(const fs::path &dir, std::vector<std::string> command,
                   Output output) {
  const TempDir streams;
  const fs::path outPath = streams.path() / "stdout";
  const fs::path errPath = streams.path() / "stderr";
  Outcome outcome;
  outcome.exitStatus =
      runToFiles(dir, std::move(command), output, outPath, errPath);
  // With kClosedPipe no file is made here, so out stays empty.
  outcome.out = readFile(outPath).value_or("");
  outcome.err = readFile(errPath).value_or("");
  return outcome;
}
