#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Gives the child the default action of the signals that a failed write
// raises, which the test's own parent may have set to be ignored.
void defaultWriteSignals(posix_spawnattr_t &attributes) {
  sigset_t writeSignals;
  sigemptyset(&writeSignals);
  sigaddset(&writeSignals, SIGPIPE);
  sigaddset(&writeSignals, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &writeSignals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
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

  const int pipeEnd = output == Output::kClosedPipe ? closedPipe() : -1;
  const int writeFlags = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (pipeEnd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, pipeEnd, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), writeFlags,
                                     0600);
  }
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), writeFlags,
                                   0600);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  defaultWriteSignals(attributes);
  pid_t pid = 0;
  const int spawnError =
      posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (pipeEnd >= 0) {
    close(pipeEnd);
  }

  int status = 0;
  EXPECT_EQ(0, spawnError) << "cannot run " << argv[0];
  if (spawnError == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    return WEXITSTATUS(status);
  }
  return -1;
}
