/*
 * Keeps one network per run, the offline base class until set_network() replaces it.
 */
#include "engine/services/network.h"

#include "engine/core/scene.h"

namespace gloop {
namespace {

struct Installed {
  std::shared_ptr<Network> network = std::make_shared<Network>();
};

}  // namespace

std::shared_ptr<const Download> Network::fetch(const Request& /*request*/) {
  // Already finished when returned, so a caller that polls `finished` gets its error at once
  // instead of waiting.
  return std::make_shared<Download>(Download{.finished = true, .error = "there is no network"});
}

Network& network() { return *run_state<Installed>().network; }

// Must not be null, since network() dereferences it. References obtained earlier may dangle after
// this.
void set_network(std::shared_ptr<Network> replacement) {
  run_state<Installed>().network = std::move(replacement);
}

}  // namespace gloop
