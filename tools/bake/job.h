// The unit of baking: sources are read into jobs, and the oven runs those that are out of date.
#pragma once

#include <functional>

#include "text.h"

namespace gloop::bake {

struct Job {
  std::string name;  // the asset, for messages
  std::string key;   // changes whenever the result would
  Words files;       // what it makes, as paths below the output folder
  // Writes `files` below an empty folder and returns their catalog lines. Runs on any thread.
  std::function<std::string(const fs::path& folder)> make;
};

// A job's key. `method` names the way of baking and carries a number, to be raised with each change
// to that code which alters its results; `source` is everything else that they depend on.
std::string job_key(std::string_view method, std::string_view name, std::string_view source);

// A source file, and the name of the asset that it stands for.
struct Source {
  fs::path root;      // the assets folder
  fs::path relative;  // from there

  fs::path path() const { return root / relative; }
  std::string name() const { return fs::path(relative).replace_extension().generic_string(); }
  // The name of an asset that this file lists.
  std::string name_of(const std::string& entry) const;
};

}  // namespace gloop::bake
