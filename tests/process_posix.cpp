#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Returns true iff `error`, what the posix_spawn call `call` returned, is 0;
// else fails the test, naming the call and its error.
bool succeeded(int error, const std::string &call) {
  EXPECT_EQ(0, error) << call << ": " << std::strerror(error);
  return error == 0;
}

// Gives the child the default action of the signals that a failed write
// raises, which the test's own parent may have set to be ignored.
bool defaultWriteSignals(posix_spawnattr_t &attributes) {
  sigset_t writeSignals;
  sigemptyset(&writeSignals);
  sigaddset(&writeSignals, SIGPIPE);
  sigaddset(&writeSignals, SIGXFSZ);
  return succeeded(posix_spawnattr_setsigdefault(&attributes, &writeSignals),
                   "posix_spawnattr_setsigdefault") &&
         succeeded(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF),
                   "posix_spawnattr_setflags");
}

// Starts the child in `dir` with an empty standard input, its standard
// output to `pipeEnd` if that is open, else to a new file at `outPath`, and
// its standard error to a new file at `errPath`.
bool redirect(posix_spawn_file_actions_t &actions, const fs::path &dir,
              int pipeEnd, const fs::path &outPath, const fs::path &errPath) {
  const int writeFlags = O_WRONLY | O_CREAT | O_TRUNC;
  return succeeded(posix_spawn_file_actions_addopen(&actions, 0, "/dev/null",
                                                    O_RDONLY, 0),
                   "posix_spawn_file_actions_addopen") &&
         (pipeEnd >= 0
              ? succeeded(
                    posix_spawn_file_actions_adddup2(&actions, pipeEnd, 1),
                    "posix_spawn_file_actions_adddup2")
              : succeeded(posix_spawn_file_actions_addopen(
                              &actions, 1, outPath.c_str(), writeFlags, 0600),
                          "posix_spawn_file_actions_addopen")) &&
         succeeded(posix_spawn_file_actions_addopen(
                       &actions, 2, errPath.c_str(), writeFlags, 0600),
                   "posix_spawn_file_actions_addopen") &&
         succeeded(posix_spawn_file_actions_addchdir_np(&actions, dir.c_str()),
                   "posix_spawn_file_actions_addchdir_np");
}

// Returns the writing end of a new pipe whose reading end is closed: every
// write to it fails.
int closedPipe() {
  std::array<int, 2> ends = {-1, -1};
  EXPECT_EQ(0, pipe(ends.data()));
  close(ends[0]);
  return ends[1];
}

} // namespace

int runToFiles(const fs::path &dir, std::vector<std::string> command,
               Output output, const fs::path &outPath,
               const fs::path &errPath) {
  std::vector<char *> argv;
  argv.reserve(command.size() + 1);
  for (std::string &word : command) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (!succeeded(posix_spawn_file_actions_init(&actions),
                 "posix_spawn_file_actions_init")) {
    return -1;
  }
  posix_spawnattr_t attributes;
  if (!succeeded(posix_spawnattr_init(&attributes), "posix_spawnattr_init")) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  const int pipeEnd = output == Output::kClosedPipe ? closedPipe() : -1;
  pid_t pid = 0;
  const bool started =
      redirect(actions, dir, pipeEnd, outPath, errPath) &&
      defaultWriteSignals(attributes) &&
      succeeded(posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(),
                             environ),
                "posix_spawnp " + command[0]);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (pipeEnd >= 0) {
    close(pipeEnd);
  }

  int status = 0;
  if (started && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    return WEXITSTATUS(status);
  }
  return -1;
}
