#pragma once
// A small HTTP server for tests, on 127.0.0.1 only, in a thread of the test
// program. Each connection carries one request; the responder decides the
// reply from the request target. Bounded in time: every socket wait ends
// after a few seconds, and the server stops with the object.
#include <winsock2.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct HttpReply {
  std::string head;    // status line and header lines, each ending in CR LF
  std::string body;    // sent after the head and a blank line
  bool silent = false; // accept and read the request, then never answer
};

// A 200 reply with the body, or a redirection to `location`.
HttpReply OkReply(std::string body);
HttpReply RedirectReply(const std::string& location);

class LoopbackHttpServer {
 public:
  using Responder = std::function<HttpReply(const std::string& target)>;
  explicit LoopbackHttpServer(Responder responder);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // "127.0.0.1:<port>"
  std::string address() const;
  // The request targets received so far, in order ("/path?query").
  std::vector<std::string> targets() const;

 private:
  void Serve();
  void Answer(SOCKET connection);

  Responder responder_;
  SOCKET listener_ = INVALID_SOCKET;
  unsigned short port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
  std::vector<SOCKET> held_;  // connections left unanswered
  std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens: connections are refused.
unsigned short RefusingPort();

}  // namespace testing_support
