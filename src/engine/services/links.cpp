/*
 * Checks addresses and hands the good ones to whatever browser the platform has installed. Every
 * opening goes through open_link(), the store page included, so nothing reaches the browser or the
 * list of opened links unchecked.
 */
#include "engine/services/links.h"

#include <algorithm>
#include <cctype>

#include "engine/core/failure.h"
#include "engine/core/scene.h"
#include "engine/services/settings.h"

namespace gloop {
namespace {

constexpr std::size_t kLongestAddress = 2048;

struct Links {
  std::function<void(const std::string&)> browser;
  std::vector<std::string> opened;
};

// Taking an unsigned char matters, as std::isalnum() is undefined for negative values. The bound
// of 128 keeps out non-ASCII letters that a locale might accept.
bool is_alphanumeric(unsigned char c) { return c < 128 && std::isalnum(c) != 0; }

bool may_stand_in_address(char c) {
  return is_alphanumeric(c) ||
         std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

// Whether it is `scheme` (given in lower case), then a host, and holds only what an address may.
bool has_scheme(std::string_view address, std::string_view scheme) {
  if (address.size() <= scheme.size() || address.size() > kLongestAddress) return false;
  const char host = address[scheme.size()];
  return (is_alphanumeric(host) || host == '[') &&
         std::ranges::all_of(address, may_stand_in_address) &&
         std::ranges::equal(address.substr(0, scheme.size()), scheme,
                            [](unsigned char a, char b) { return std::tolower(a) == b; });
}

bool is_store_address(std::string_view address) {
  return has_scheme(address, "market://") || has_scheme(address, "itms-apps://");
}

}  // namespace

bool is_web_address(std::string_view address) {
  return has_scheme(address, "http://") || has_scheme(address, "https://");
}

void open_link(const std::string& address) {
  if (address.empty()) return;
  if (!is_web_address(address) && !is_store_address(address)) {
    log_warning("A link was not opened: it is neither a web nor a store address");
    return;
  }
  Links& links = run_state<Links>();
  // Recorded before the browser is called, and also when none is set, so opened_links() works
  // without a platform.
  links.opened.push_back(address);
  if (links.browser) links.browser(address);
}

void open_store_page() {
  if (!settings().store_prefix.empty())
    open_link(settings().store_prefix + settings().application_id);
}

const std::vector<std::string>& opened_links() { return run_state<Links>().opened; }

void set_browser(std::function<void(const std::string&)> browser) {
  run_state<Links>().browser = std::move(browser);
}

}  // namespace gloop
