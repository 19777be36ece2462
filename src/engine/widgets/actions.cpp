/*
 * Stores a widget's reactions as closures and runs them in order. Sent messages are also listed
 * separately, for inspection only.
 */
#include "engine/widgets/actions.h"

#include "engine/core/world.h"

namespace gloop {

void Actions::send(Object target, std::string message, int number) {
  // Copies the text, which the next line moves away.
  messages_.push_back({target, message});
  add([target, message = std::move(message), number] { target.send(message, number); });
}

void Actions::run(const Component& source) const {
  // So additions wait for the next run, and a clear() does not stop this one.
  const auto actions = actions_;  // an action may change the list
  for (const auto& action : actions) World::current().guard(&source, action);
}

}  // namespace gloop
