/*
 * Starts a child with its output sent to a log file, waits for it to end and hands that text back,
 * or fails with it.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace gloop::bake {

std::string run_program(const Words& command, const fs::path& log) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Comes after the opening of the log, so that errors land in it too.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) fail("cannot run {}: {}", command[0], std::generic_category().message(error));

  int status = 0;
  const bool ended = waitpid(child, &status, 0) == child;
  std::string printed = read_file(log);
  // For a text that is empty or all newlines the search gives npos, and npos + 1 is 0, which
  // clears it.
  printed.erase(printed.find_last_not_of('\n') + 1);
  // The status is nonzero for a failing exit code and for a death by signal.
  if (!ended || status != 0) fail("{} failed: {}", command[0], printed);
  return printed;
}

}  // namespace gloop::bake
