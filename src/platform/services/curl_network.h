#pragma once

#include <list>
#include <utility>
#include <vector>

#include "engine/services/network.h"

namespace gloop {

// Downloads through libcurl, which is not even set up before the first poll() after a request.
class CurlNetwork : public Network {
 public:
  CurlNetwork();
  ~CurlNetwork() override;

  bool reachable() const override;
  std::shared_ptr<const Download> fetch(const Request& request) override;
  // Moves the downloads on without waiting. Call it once a frame.
  void poll();

 private:
  struct Transfer;
  void start_waiting();

  void* multi_ = nullptr;
  std::vector<std::pair<Request, std::weak_ptr<Download>>> waiting_;
  std::list<Transfer> transfers_;
};

}  // namespace gloop
