#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace gloop {

// Thrown on the use of something that is missing. The engine catches it (like any other standard
// exception, such as that of `vector::at`) where it called in, counts it and runs on.
class StepFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void log(std::string line);
void log_info(const std::string& line);  // what is as it should be, though it may look amiss
void log_warning(const std::string& line);
void log_error(const std::string& line);

}  // namespace gloop
