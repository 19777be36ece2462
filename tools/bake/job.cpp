/*
 * Derives the keys that tell results apart and the names of listed assets.
 */
#include "job.h"

#include <glib.h>

#include <memory>

namespace gloop::bake {

std::string job_key(std::string_view method, std::string_view name, std::string_view source) {
  const std::string all = fmt::format("{}\n{}\n{}", method, name, source);
  // 40 hex digits, the length by which prune_cache knows its folders.
  const std::unique_ptr<char, decltype(&g_free)> digest(
      g_compute_checksum_for_string(G_CHECKSUM_SHA1, all.data(), std::ssize(all)), g_free);
  return digest.get();
}

std::string Source::name_of(const std::string& entry) const {
  if (entry.starts_with('/') || entry.find("..") != entry.npos) {
    fail("the name '{}' leads out of its folder", entry);
  }
  // In garden/emoji.txt, leaf becomes garden/leaf.
  return (relative.parent_path() / entry).generic_string();
}

}  // namespace gloop::bake
