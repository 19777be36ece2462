/*
 * Compares the jobs' keys with the ledger of the last run and works through those that are due on
 * several threads. A due result is found in the cache or made in a scratch folder, and is linked
 * into the output from there. The order of steps guards against interruption: stale files and keys
 * go first, and the ledger that vouches for new files is written last. The threads share the
 * ledger and the outcome under one mutex.
 */
#include "oven.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace gloop::bake {
namespace {

constexpr char kCatalogFile[] = "catalog.tsv";
constexpr char kLedgerFile[] = ".ledger";
constexpr char kEntriesFile[] = "entries";  // a result's catalog lines, beside its files
constexpr auto kCacheLife = std::chrono::days(30);

// What an output folder holds of one job.
struct Record {
  Words files;
  std::string entries;
};
using Ledger = std::map<std::string, Record>;  // by key

// The ledger has a line "=KEY<tab>FILE<tab>FILE..." for each job, followed by its catalog lines.
Ledger read_ledger(const fs::path& path) {
  Ledger ledger;
  if (!fs::exists(path)) return ledger;
  Record* record = nullptr;
  for (const std::string& line : split(read_file(path), "\n")) {
    if (line.starts_with('=')) {
      const Words fields = split(line, "\t");
      record = &ledger[fields[0].substr(1)];
      record->files.assign(fields.begin() + 1, fields.end());
    } else if (record) {
      record->entries += line + '\n';
    }
  }
  return ledger;
}

void write_ledger(const fs::path& path, const Ledger& ledger) {
  std::string text;
  for (const auto& [key, record] : ledger) {
    text += '=' + key;
    for (const std::string& file : record.files) text += '\t' + file;
    text += '\n' + record.entries;
  }
  write_file(path, text);
}

bool has_files(const fs::path& folder, const Words& files) {
  std::error_code ignored;
  return std::ranges::all_of(files, [&](auto& file) { return fs::exists(folder / file, ignored); });
}

// Links where both folders are on one file system, and copies otherwise.
void place_files(const fs::path& from, const fs::path& to, const Words& files) {
  for (const std::string& file : files) {
    fs::create_directories((to / file).parent_path());
    // Neither a link nor a plain copy replaces an existing file.
    fs::remove(to / file);
    std::error_code not_linked;
    fs::create_hard_link(from / file, to / file, not_linked);
    if (not_linked) fs::copy_file(from / file, to / file);
  }
}

Words result_files(const Job& job) {
  Words files = job.files;
  files.push_back(kEntriesFile);
  return files;
}

// The result appears in one step, as other builds may be reading or storing the same key.
void store_in_cache(const Job& job, const fs::path& result, const fs::path& cache) {
  const fs::path draft = cache / fmt::format("{}.{}", job.key, getpid());
  try {
    place_files(result, draft, result_files(job));
    // Draft and target share a folder, so the rename is a single step. If another build has stored
    // this key first, the rename fails on its filled folder and the draft is dropped.
    fs::rename(draft, cache / job.key);
  } catch (const fs::filesystem_error&) {
    std::error_code ignored;  // the cache only saves time
    fs::remove_all(draft, ignored);
  }
}

void prune_cache(const fs::path& cache) {
  constexpr size_t kKeyLength = 40;
  const auto oldest = fs::file_time_type::clock::now() - kCacheLife;
  std::error_code ignored;
  for (const auto& result : fs::directory_iterator(cache, ignored)) {
    // The stem drops the suffix of a draft, so a complete one left by an interrupted build ages
    // out as well. Age counts from when the folder was filled, as linking files out of it does not
    // touch its time.
    if (result.path().stem().string().size() == kKeyLength &&
        result.last_write_time(ignored) < oldest &&
        fs::exists(result.path() / kEntriesFile, ignored)) {
      fs::remove_all(result, ignored);
    }
  }
}

template <typename Work>
void on_threads(unsigned count, const std::vector<const Job*>& jobs, Work work) {
  std::atomic<size_t> next = 0;
  // Declared after the counter, so the threads are joined before it goes away, and the call
  // returns only when the work is done. The work must catch its own exceptions, since one that
  // leaves a thread ends the program.
  std::vector<std::jthread> threads(std::max(1u, count));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (size_t i = next++; i < jobs.size(); i = next++) work(*jobs[i]);
    });
  }
}

}  // namespace

Outcome bake_all(const std::vector<Job>& jobs, const fs::path& output, const fs::path& cache,
                 unsigned threads) {
  fs::create_directories(output);
  Outcome outcome;
  Ledger before = read_ledger(output / kLedgerFile);
  Ledger ledger;
  std::vector<const Job*> due;
  std::set<std::string> claimed;
  for (const Job& job : jobs) {
    // Two jobs with the same first file would overwrite each other, so the later one is refused.
    if (!claimed.insert(job.files[0]).second) {
      outcome.errors.push_back(job.name + ": is defined twice");
    } else if (before.contains(job.key) && has_files(output, job.files)) {
      // Moved, not copied, so that what stays behind is exactly the stale part.
      ledger.insert(before.extract(job.key));
      ++outcome.unchanged;
    } else {
      due.push_back(&job);
    }
  }

  // What is left of the old ledger is stale. It is forgotten before anything new is written, so
  // that an interrupted run cannot leave new files under an old key.
  for (const auto& [key, record] : before) {
    for (const std::string& file : record.files) fs::remove(output / file);
  }
  if (!before.empty()) write_ledger(output / kLedgerFile, ledger);

  // Inside the output folder, so that results can be linked into place; the process number keeps
  // parallel builds apart.
  const fs::path scratch = fs::absolute(output) / fmt::format(".scratch.{}", getpid());
  std::mutex mutex;
  on_threads(threads, due, [&](const Job& job) {
    try {
      const bool cached = !cache.empty() && has_files(cache / job.key, result_files(job));
      const fs::path result = (cached ? cache : scratch) / job.key;
      if (!cached) {
        fs::create_directories((result / job.files[0]).parent_path());
        write_file(result / kEntriesFile, job.make(result));
        if (!cache.empty()) store_in_cache(job, result, cache);
      }
      place_files(result, output, job.files);
      Record record{job.files, read_file(result / kEntriesFile)};
      const std::lock_guard lock(mutex);
      // Recorded only after the files are in place, so a failed job has no entry and is due again
      // next time.
      ledger[job.key] = std::move(record);
      ++(cached ? outcome.from_cache : outcome.baked);
    } catch (const std::exception& error) {
      const std::lock_guard lock(mutex);
      outcome.errors.push_back(job.name + ": " + error.what());
    }
  });
  fs::remove_all(scratch);
  if (outcome.baked > 0 && !cache.empty()) prune_cache(cache);

  std::string catalog;
  // Follows the order of the jobs, not that in which threads finish, so equal results give an
  // equal catalog.
  for (const Job& job : jobs) {
    if (ledger.contains(job.key)) catalog += ledger[job.key].entries;
  }
  if (!fs::exists(output / kCatalogFile) || read_file(output / kCatalogFile) != catalog) {
    write_file(output / kCatalogFile, catalog);
  }
  // With nothing due, the ledger on disk is already right: it was rewritten above if anything was
  // stale.
  if (!due.empty()) write_ledger(output / kLedgerFile, ledger);
  return outcome;
}

}  // namespace gloop::bake
