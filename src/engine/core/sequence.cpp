/*
 * Advances the innermost awaited sequence first and, once that has ended, resumes the outer one in
 * the same call.
 */
#include "engine/core/sequence.h"

namespace gloop {

bool Sequence::advance(Handle handle) {
  promise_type& promise = handle.promise();
  if (promise.inner) {
    if (advance(promise.inner)) {
      promise.wait = promise.inner.promise().wait;
      return true;
    }
    // Cleared before resuming, because the resumed code may destroy the inner sequence or await a
    // new one.
    promise.inner = {};
  }
  handle.resume();
  if (promise.failure) std::rethrow_exception(promise.failure);
  return !handle.done();
}

}  // namespace gloop
