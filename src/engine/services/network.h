#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/pixels.h"

namespace gloop {

struct Request {
  std::string address;  // http or https; anything else fails
  std::size_t max_bytes = 0;
  float max_seconds = 0;
  // Above 0, the answer must be a PNG or JPEG no wider or higher than this, and is decoded.
  int max_picture_side = 0;
};

// Filled in between frames.
struct Download {
  bool finished = false;
  std::string error;  // empty on success
  std::string body;
  Pixels picture;
};

// No call waits for the network. This base is a device that is offline.
class Network {
 public:
  virtual ~Network() = default;

  // Whether the device has a connection of any kind.
  virtual bool reachable() const { return false; }
  // Letting go of the result abandons the download.
  virtual std::shared_ptr<const Download> fetch(const Request& request);
};

Network& network();
void set_network(std::shared_ptr<Network> replacement);

}  // namespace gloop
