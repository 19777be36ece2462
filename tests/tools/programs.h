// Runs the programs of the build folder as a user would, from a shell.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace gloop {

struct Finished {
  int status = -1;     // the exit status, or -1 if the program did not end by itself
  std::string output;  // stdout and stderr together
};

// Where the build keeps a program.
inline std::string built(const std::string& program) { return GLOOP_BUILD_DIR "/" + program; }

// Gives the command to /bin/sh, and waits for it.
inline Finished run_command(const std::string& command) {
  Finished finished;
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return finished;
  std::array<char, 4096> buffer;
  for (std::size_t count; (count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    finished.output.append(buffer.data(), count);
  }
  const int status = pclose(pipe);
  if (WIFEXITED(status)) finished.status = WEXITSTATUS(status);
  return finished;
}

}  // namespace gloop
