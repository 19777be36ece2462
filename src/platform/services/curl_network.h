#pragma once

#include <list>

#include "engine/services/network.h"

namespace gloop {

// Downloads through libcurl, which is not even set up before the first request.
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

  void* multi_ = nullptr;
  std::list<Transfer> transfers_;
};

}  // namespace gloop
