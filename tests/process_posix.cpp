#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

int runToFiles(const fs::path &dir, std::vector<std::string> command,
               const fs::path &outPath, const fs::path &errPath) {
  std::vector<char *> argv;
  argv.reserve(command.size() + 1);
  for (std::string &word : command) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  const int writeFlags = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), writeFlags,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), writeFlags,
                                   0600);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = 0;
  const int spawnError =
      posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  int status = 0;
  EXPECT_EQ(0, spawnError) << "cannot run " << argv[0];
  if (spawnError == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    return WEXITSTATUS(status);
  }
  return -1;
}
