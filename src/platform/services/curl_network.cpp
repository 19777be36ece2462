/*
 * Runs downloads on libcurl's multi interface, moved on by poll() and never waited for. fetch()
 * only queues a request; the next poll() turns it into a Transfer, which receives the body, may
 * hand it to a picture decoder, and at last writes the outcome into the caller's Download. The
 * queue and the transfers hold that Download weakly, so a caller cancels by dropping its pointer.
 * A finished transfer stays in the list until the sweep at the start of a later poll().
 */
#include "platform/services/curl_network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/services/links.h"
#include "platform/services/picture_decoder.h"

namespace gloop {
namespace {

constexpr long kMostRedirects = 3;
constexpr long kOk = 200;

}  // namespace

// It is first received (while it has `easy`), then perhaps decoded (while `decoding` is valid).
struct CurlNetwork::Transfer {
  Transfer(CURLM* owner, Request wanted, const std::shared_ptr<Download>& download)
      : multi(owner), request(std::move(wanted)), result(download) {}
  // libcurl keeps this object's address through CURLOPT_WRITEDATA, so a transfer must not move.
  // The std::list that owns them leaves its elements in place.
  Transfer(const Transfer&) = delete;
  ~Transfer() { hang_up(); }

  bool begin() {
    easy = curl_easy_init();
    const auto set = [this](CURLoption option, auto value) {
      return curl_easy_setopt(easy, option, value) == CURLE_OK;
    };
    // The protocol list binds redirects too, so an https address cannot be led on to plain http.
    // The comparison ignores case.
    const bool secure = curl_strnequal(request.address.c_str(), "https:", 6) != 0;
    // A timeout of 0 would mean none at all to libcurl, so a limit that rounds down to 0 ms, such
    // as 0.0004 s, becomes 1 ms. If any step fails, the destructor releases the handle.
    return easy != nullptr && set(CURLOPT_URL, request.address.c_str()) &&
           set(CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https") &&
           set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMostRedirects) &&
           set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.max_seconds * 1000))) &&
           set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.max_bytes)) &&
           set(CURLOPT_PROXY, "") &&       // the game takes nothing from the environment
           set(CURLOPT_QUICK_EXIT, 1L) &&  // never wait for a name look-up that hangs
           set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_WRITEFUNCTION, &Transfer::receive) &&
           set(CURLOPT_WRITEDATA, this) && curl_multi_add_handle(multi, easy) == CURLM_OK;
  }

  // The size limit is kept here too, as an answer need not announce its length.
  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // With a limit of 1000 bytes and 900 received, a block of 200 is refused and the body stays at
    // 900. Returning less than count makes libcurl abort the transfer.
    transfer.too_long = transfer.body.size() + count > transfer.request.max_bytes;
    if (transfer.too_long) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  void end_receiving(CURLcode code) {
    long status = 0;
    // The status has to be read while the handle still exists, so this comes before hang_up().
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    hang_up();
    // A refusal by receive() reaches here as a mere write error, so too_long is tested before the
    // code to give the real reason.
    if (too_long || code == CURLE_FILESIZE_EXCEEDED) {
      finish({.error = "the answer is too long"});
    } else if (code != CURLE_OK) {
      finish({.error = curl_easy_strerror(code)});
    } else if (status != kOk) {
      finish({.error = "the server answered with status " + std::to_string(status)});
    } else if (request.max_picture_side > 0) {
      decoding = decode_picture(std::move(body), request.max_picture_side);
    } else {
      finish({.body = std::move(body)});
    }
  }

  void collect_picture() {
    if (!decoding.valid() ||
        decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return;
    // get() rethrows what the decoder threw. Either way it leaves `decoding` invalid, which is
    // what makes over() true.
    try {
      finish({.picture = decoding.get()});
    } catch (const std::exception& failure) {
      finish({.error = failure.what()});
    }
  }

  void finish(Download outcome) const {
    outcome.finished = true;
    if (const auto download = result.lock()) *download = std::move(outcome);
  }

  void hang_up() {
    if (easy == nullptr) return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
  }

  // A download let go of is abandoned, whether it is still received or already decoded.
  bool over() const { return result.expired() || (easy == nullptr && !decoding.valid()); }

  CURLM* multi;
  CURL* easy = nullptr;
  Request request;
  std::weak_ptr<Download> result;
  std::string body;
  bool too_long = false;
  std::future<Pixels> decoding;
};

CurlNetwork::CurlNetwork() = default;

CurlNetwork::~CurlNetwork() {
  // Each transfer takes its handle out of multi_ as it is destroyed, so they have to go before
  // multi_ does.
  transfers_.clear();  // nothing here waits, not even a picture's decode
  if (multi_ == nullptr) return;
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

bool CurlNetwork::reachable() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool connected = false;
  for (const ifaddrs* at = interfaces; at != nullptr; at = at->ifa_next) {
    const int family = at->ifa_addr != nullptr ? at->ifa_addr->sa_family : AF_UNSPEC;
    // Both flags are masked but only IFF_RUNNING may remain, which rules out the loopback
    // interface. An address on a running interface is enough; no server is tried.
    connected |= (family == AF_INET || family == AF_INET6) &&
                 (at->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return connected;
}

std::shared_ptr<const Download> CurlNetwork::fetch(const Request& request) {
  const auto download = std::make_shared<Download>();
  if (!is_web_address(request.address)) {
    *download = {.finished = true, .error = "it is not an http or https address"};
    return download;
  }
  waiting_.emplace_back(request, download);
  return download;
}

// Set up here rather than in fetch(), which may come before the game's first picture.
void CurlNetwork::start_waiting() {
  // If this fails, multi_ stays null, begin() fails for each request below, and their downloads
  // end with an error. The next request tries again.
  if (multi_ == nullptr && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
    multi_ = curl_multi_init();
  for (auto& [request, result] : std::exchange(waiting_, {})) {
    if (result.expired()) continue;
    if (!transfers_.emplace_back(multi_, std::move(request), result.lock()).begin()) {
      transfers_.pop_back();
      if (const auto download = result.lock())
        *download = {.finished = true, .error = "the download could not be set up"};
    }
  }
}

void CurlNetwork::poll() {
  if (!waiting_.empty()) start_waiting();
  transfers_.remove_if([](const Transfer& transfer) { return transfer.over(); });
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  // end_receiving() frees the handle and the message with it, so the result is passed by value and
  // the message is not used afterwards.
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto transfer = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
    if (transfer != transfers_.end()) transfer->end_receiving(message->data.result);
  }
  // Runs after the messages, so a picture whose decode began just above can be collected at once
  // if it is ready.
  for (Transfer& transfer : transfers_) transfer.collect_picture();
}

}  // namespace gloop
