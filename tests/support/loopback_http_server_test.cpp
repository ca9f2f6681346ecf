// The loopback HTTP server of the test support, seen from a plain socket client.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <ws2tcpip.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/loopback_http_server.h"

namespace {

using testing_support::HttpReply;
using testing_support::LoopbackHttpServer;
using testing_support::OkReply;
using testing_support::RedirectReply;

unsigned short PortOf(const LoopbackHttpServer& server) {
  const std::string address = server.address();
  return static_cast<unsigned short>(std::stoi(address.substr(address.find(':') + 1)));
}

// Single-use client: each instance starts Winsock for itself and owns one socket, and the
// destructor releases both.
class Client {
 public:
  Client() { WSAStartup(MAKEWORD(2, 2), &data_); }
  ~Client() {
    if (socket_ != INVALID_SOCKET) closesocket(socket_);
    WSACleanup();
  }
  // Connects to 127.0.0.1:port; the last error when it fails. A read that
  // waits `patience` for data ends the reply.
  int Connect(unsigned short port, DWORD patience = 20000) {
    socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // Set before connecting; it decides how long Get waits on a quiet server, and the silent-reply
    // test shortens it to 1.5 s.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&patience), sizeof(patience));
    // 0 on success, otherwise the Winsock error, e.g. WSAECONNREFUSED for a port where nothing
    // listens.
    return connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 ? 0
                                                                                           : WSAGetLastError();
  }
  // Sends a GET for `target` and reads until the server closes or goes quiet.
  std::string Get(const std::string& target) {
    // One request per connection, matching the server, which reads a single head per connection.
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    send(socket_, request.data(), static_cast<int>(request.size()), 0);
    std::string reply;
    char buffer[65536];
    int got;
    while ((got = recv(socket_, buffer, sizeof(buffer), 0)) > 0) reply.append(buffer, static_cast<size_t>(got));
    // Only a timeout counts as quiet; a close by the server (recv returns 0) or another error
    // leaves quiet_ false.
    quiet_ = got < 0 && WSAGetLastError() == WSAETIMEDOUT;
    return reply;
  }
  bool endedQuietly() const { return quiet_; }  // timed out, connection still open

 private:
  WSADATA data_;
  SOCKET socket_ = INVALID_SOCKET;
  bool quiet_ = false;
};

// Everything after the first blank line; an empty string when the reply has no complete head.
std::string Body(const std::string& reply) {
  const size_t end = reply.find("\r\n\r\n");
  return end == std::string::npos ? "" : reply.substr(end + 4);
}

// A fresh client per case, because the server answers one request per connection and then closes
// it.
TEST(LoopbackHttpServer, AnswersEachTargetAsTheTestSays) {
  LoopbackHttpServer server([](const std::string& target) {
    // rfind at position 0 tests for a prefix, so "/version?lang=la&v=1" gets the version reply.
    if (target.rfind("/version", 0) == 0) return OkReply("v1.2.1");
    if (target == "/moved") return RedirectReply("/version");
    if (target == "/loop") return RedirectReply("/loop");
    return OkReply("");
  });
  struct Case { std::string target, statusLine, header, body; };
  const Case cases[] = {
      {"/version?lang=la&v=1", "HTTP/1.1 200 OK", "Content-Length: 6", "v1.2.1"},
      {"/moved", "HTTP/1.1 302 Found", "Location: /version", ""},
      {"/loop", "HTTP/1.1 302 Found", "Location: /loop", ""},
      {"/empty", "HTTP/1.1 200 OK", "Content-Length: 0", ""},
  };
  for (const Case& c : cases) {
    Client client;
    ASSERT_EQ(client.Connect(PortOf(server)), 0);
    const std::string reply = client.Get(c.target);
    EXPECT_EQ(reply.substr(0, reply.find("\r\n")), c.statusLine) << c.target;
    // Searching between CR LFs means only a whole header line matches, not part of another.
    EXPECT_NE(reply.find("\r\n" + c.header + "\r\n"), std::string::npos) << c.target;
    EXPECT_EQ(Body(reply), c.body) << c.target;
  }
  // Targets are recorded with their queries, in the order the requests arrived.
  EXPECT_EQ(server.targets(),
            (std::vector<std::string>{"/version?lang=la&v=1", "/moved", "/loop", "/empty"}));
}

TEST(LoopbackHttpServer, SendsALargeBodyWhole) {
  // 10 MiB is far more than one 64 KiB send, so every byte arriving shows the server's send loop
  // completes.
  LoopbackHttpServer server([](const std::string&) { return OkReply(std::string(10 << 20, 'x')); });
  Client client;
  ASSERT_EQ(client.Connect(PortOf(server)), 0);
  const std::string body = Body(client.Get("/big"));
  EXPECT_EQ(body.size(), 10u << 20);
  EXPECT_EQ(body.find_first_not_of('x'), std::string::npos);
}

TEST(LoopbackHttpServer, ASilentReplyKeepsTheConnectionOpenWithoutAWord) {
  // Held in a unique_ptr so the server can be destroyed mid-test while the client still holds its
  // connection.
  auto server = std::make_unique<LoopbackHttpServer>([](const std::string&) {
    HttpReply reply;
    reply.silent = true;
    return reply;
  });
  Client client;
  ASSERT_EQ(client.Connect(PortOf(*server), 1500), 0);
  // The server reads the request but writes nothing, so the client's read ends on its 1.5 s
  // timeout with nothing received.
  EXPECT_EQ(client.Get("/never"), "");
  EXPECT_TRUE(client.endedQuietly());
  EXPECT_EQ(server->targets().size(), 1u);
  server.reset();  // ends although a connection is still held
}

TEST(LoopbackHttpServer, ARefusingPortRefuses) {
  Client client;
  // The port from RefusingPort must refuse at once, not accept and not time out.
  EXPECT_EQ(client.Connect(testing_support::RefusingPort()), WSAECONNREFUSED);
}

}  // namespace
