#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gloop {

// A real HTTP server on the loopback interface, which answers as well or as badly as it is told to.
class HttpServer {
 public:
  enum class Then { HangUp, Stall, SendForever };
  struct Answer {
    std::string bytes;  // with the status line and the headers
    Then then = Then::HangUp;
  };
  static Answer ok(const std::string& body);

  HttpServer();
  ~HttpServer();

  // Gives the full address of `path`.
  std::string serve(const std::string& path, Answer answer);
  int requests(const std::string& path);

 private:
  void answer(int connection);

  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> requests_;
  std::atomic<bool> stopping_ = false;
  std::vector<std::jthread> connections_;
  std::thread acceptor_;
};

}  // namespace gloop
