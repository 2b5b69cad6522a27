#include "platform/curl_transport.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/net/http.h"
#include "support/frames.h"

namespace kivo {
namespace {

// Answers one request on the loopback address with a fixed reply.
class OneReplyServer {
 public:
  explicit OneReplyServer(std::string reply) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    listen(socket_, 1);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    thread_ = std::jthread([listening = socket_, reply] {
      const int client = accept(listening, nullptr, nullptr);
      char request[1024];
      recv(client, request, sizeof request, 0);
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
    });
  }
  ~OneReplyServer() {
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
  }

  std::string url;

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::jthread thread_;
};

HttpResponse Fetch(const std::string& url) {
  HttpResponse response;
  const RoutineHandle request = StartRoutine(Forever(), HttpGet(url, response));
  while (request.IsRunning()) StepFrames();
  return response;
}

TEST(CurlTransportTest, GivesOnlyWhatAWebServerSendsWholeAndInBounds) {
  setenv("no_proxy", "*", /*overwrite=*/1);
  HttpTransport::Install(OpenNetwork({.maxBytes = 10}));
  EXPECT_EQ(Fetch(OneReplyServer("HTTP/1.0 200 OK\r\n\r\nhello").url).body, "hello");

  EXPECT_THAT(Fetch("file:///dev/null").error, testing::HasSubstr("protocol"));
  const std::pair<std::string, std::string> refused[] = {
      {"302 Found\r\nLocation: ftp://127.0.0.1/\r\n\r\n", "protocol"},
      {"404 Not Found\r\n\r\ngone", "error"},
      {"200 OK\r\nContent-Length: 9\r\n\r\nshort", "partial"},
      {"200 OK\r\n\r\nmore than ten bytes", "writing"},
  };
  for (const auto& [reply, reason] : refused) {
    const HttpResponse response = Fetch(OneReplyServer("HTTP/1.0 " + reply).url);
    EXPECT_THAT(response.error, testing::HasSubstr(reason));
    EXPECT_EQ(response.body, "");
  }
}

}  // namespace
}  // namespace kivo
