#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gloop {

// Shows a web or store address in the browser. Anything else, such as "", opens nothing.
void open_link(const std::string& address);
// The game's own page in the store, if the settings name a store.
void open_store_page();
// What this run has opened, oldest first.
const std::vector<std::string>& opened_links();

// A well-formed http or https address.
bool is_web_address(std::string_view address);

// For the platform: what open_link() hands its checked addresses to.
void set_browser(std::function<void(const std::string&)> browser);

}  // namespace gloop
