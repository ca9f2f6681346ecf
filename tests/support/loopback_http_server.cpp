#include "tests/support/loopback_http_server.h"

#include <ws2tcpip.h>

#include <algorithm>

namespace testing_support {

namespace {

// Receive and send timeout for each accepted connection, so a client that never sends or never
// reads stalls the serving thread for at most this long per wait.
constexpr DWORD kSocketWaitMs = 5000;

// As a function-local static it starts Winsock on first use and cleans up at program exit.
struct WinsockUser {
  WinsockUser() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  }
  ~WinsockUser() { WSACleanup(); }
};

// A socket bound to 127.0.0.1 on a free port.
SOCKET BoundLoopbackSocket(unsigned short& port) {
  static WinsockUser winsock;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname reads back the one chosen.
  address.sin_port = 0;
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  int length = sizeof(address);
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return s;
}

std::string ReadRequestHead(SOCKET connection) {
  std::string head;
  char block[4096];
  // Stops at the blank line ending the head, at the 64 KiB cap, on a timeout or on a closed
  // connection; whatever arrived is returned, possibly with body bytes after the head.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    const int got = recv(connection, block, sizeof(block), 0);
    if (got <= 0) break;
    head.append(block, static_cast<std::size_t>(got));
  }
  return head;
}

// "GET /x?y HTTP/1.1" gives "/x?y".
std::string TargetOf(const std::string& head) {
  const auto first = head.find(' ');
  const auto second = head.find(' ', first + 1);
  // A head without two spaces, such as an empty one after a timeout, gives an empty target.
  if (first == std::string::npos || second == std::string::npos) return {};
  return head.substr(first + 1, second - first - 1);
}

void SendAll(SOCKET connection, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // At most 64 KiB per call keeps the count within send's int; a 10 MiB body takes at least 160
    // calls.
    const int chunk = static_cast<int>(std::min<std::size_t>(bytes.size() - sent, 1 << 16));
    const int done = send(connection, bytes.data() + sent, chunk, 0);
    if (done <= 0) return;  // the client stopped reading
    sent += static_cast<std::size_t>(done);
  }
}

}  // namespace

HttpReply OkReply(std::string body) {
  HttpReply reply;
  reply.head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n";
  reply.body = std::move(body);
  return reply;
}

HttpReply RedirectReply(const std::string& location) {
  HttpReply reply;
  reply.head = "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n";
  return reply;
}

LoopbackHttpServer::LoopbackHttpServer(Responder responder) : responder_(std::move(responder)) {
  listener_ = BoundLoopbackSocket(port_);
  // Listening before the thread starts lets connections made right after construction wait in the
  // backlog of 8 instead of being refused.
  listen(listener_, 8);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_ = true;
  thread_.join();
  closesocket(listener_);
  // Held connections close only after the thread has ended, so a client of a silent reply sees its
  // read time out while the server lives.
  for (SOCKET s : held_) closesocket(s);
}

std::string LoopbackHttpServer::address() const { return "127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LoopbackHttpServer::targets() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return targets_;
}

void LoopbackHttpServer::Serve() {
  while (!stopping_) {
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(listener_, &ready);
    timeval tick{0, 50000};
    // The 50 ms timeout lets the loop notice stopping_ within that time; Winsock ignores select's
    // first argument.
    if (select(0, &ready, nullptr, nullptr, &tick) != 1) continue;
    const SOCKET connection = accept(listener_, nullptr, nullptr);
    if (connection != INVALID_SOCKET) Answer(connection);
  }
}

void LoopbackHttpServer::Answer(SOCKET connection) {
  const DWORD wait = kSocketWaitMs;
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&wait), sizeof(wait));
  setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&wait), sizeof(wait));
  const std::string target = TargetOf(ReadRequestHead(connection));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    targets_.push_back(target);
  }
  const HttpReply reply = responder_(target);
  if (reply.silent) {
    held_.push_back(connection);
    return;
  }
  // The head's last header already ends in CR LF; this extra CR LF forms the blank line before the
  // body.
  SendAll(connection, reply.head + "\r\n");
  SendAll(connection, reply.body);
  // Shutting down the send side tells the client the reply is complete, so its read loop ends.
  shutdown(connection, SD_SEND);
  closesocket(connection);
}

unsigned short RefusingPort() {
  unsigned short port = 0;
  // The socket is bound only to learn a free port, then closed without listening, so connections
  // to that port are refused.
  closesocket(BoundLoopbackSocket(port));
  return port;
}

}  // namespace testing_support
