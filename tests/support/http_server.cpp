/*
 * Gives canned answers to real connections on the loopback interface. One thread accepts, and each
 * connection gets a thread of its own that reads a request, counts it and sends the answer stored
 * for its path. The test's thread and these threads share the two maps under mutex_, while
 * stopping_ ends the answers that would otherwise go on for ever.
 */
#include "support/http_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

namespace gloop {

HttpServer::Answer HttpServer::ok(const std::string& body) {
  return {fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                      body.size(), body)};
}

HttpServer::HttpServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* plain = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  // The port in `address` is zero, so bind takes any free one, and getsockname writes the chosen
  // port back for port_.
  if (bind(listener_, plain, length) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, plain, &length) != 0) {
    throw std::runtime_error("cannot listen on the loopback interface");
  }
  port_ = ntohs(address.sin_port);
  // Where the loopback interface is down, as in a fresh network namespace, the server can listen
  // and nobody can reach it: the tests would then only see the client fail to connect.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  // This succeeds before anyone calls accept, since the kernel completes connections into the
  // backlog. The acceptor later gets the closed probe, whose first recv ends it uncounted.
  const bool reached = connect(probe, plain, length) == 0;
  close(probe);
  if (!reached) {
    throw std::runtime_error(
        "cannot connect to 127.0.0.1: the loopback interface is missing or down (ip link set lo "
        "up), and the tests of the network need it");
  }
  acceptor_ = std::thread([this] {
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
      connections_.emplace_back([this, connection] {
        answer(connection);
        close(connection);
      });
    }
  });
}

// The flag must come first, so that stalling threads can end, and the shutdown wakes the blocked
// accept, without which the join would hang. The connection threads are joined afterwards, when
// connections_ is destroyed, which is before the maps and the mutex that they use because those
// are declared earlier.
HttpServer::~HttpServer() {
  stopping_ = true;
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  close(listener_);
}

std::string HttpServer::serve(const std::string& path, Answer answer) {
  const std::lock_guard lock(mutex_);
  answers_[path] = std::move(answer);
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

int HttpServer::requests(const std::string& path) {
  const std::lock_guard lock(mutex_);
  return requests_[path];
}

void HttpServer::answer(int connection) {
  // No single recv or send blocks for more than two seconds, so a silent client cannot hold up the
  // destructor.
  const timeval patience{.tv_sec = 2};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  std::string request;
  for (char byte; !request.ends_with("\r\n\r\n"); request += byte) {
    if (recv(connection, &byte, 1, 0) != 1) return;
  }
  std::string method, path;
  std::istringstream(request) >> method >> path;

  Answer reply;
  {
    const std::lock_guard lock(mutex_);
    ++requests_[path];
    // The copy lets the sending go on without the lock. A path that was never served gets an empty
    // Answer: nothing is sent, and the connection closes.
    reply = answers_[path];
  }
  send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
  const std::string filler(4096, ' ');
  while (reply.then != Then::HangUp && !stopping_) {
    if (reply.then == Then::Stall) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } else if (send(connection, filler.data(), filler.size(), MSG_NOSIGNAL) < 0) {
      return;
    }
  }
}

}  // namespace gloop
