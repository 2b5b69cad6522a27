/*
 * Fetches from a loopback server through the installed curl transport and checks that a reply
 * arrives whole, or else as an error with an empty body.
 */
#include "platform/curl_transport.h"

#include <gmock/gmock.h>

#include "engine/net/http.h"
#include "support/frames.h"
#include "support/loopback_server.h"

namespace kivo {
namespace {

// Starts the request as a routine and steps frames until it ends, so the caller gets a finished
// response.
HttpResponse Fetch(const std::string& url) {
  HttpResponse response;
  const RoutineHandle request = StartRoutine(Forever(), HttpGet(url, response));
  while (request.IsRunning()) StepFrames();
  return response;
}

TEST(CurlTransportTest, GivesOnlyWhatAWebServerSendsWholeAndInBounds) {
  LoopbackServer server;
  server.Serve("/", "hello");
  HttpTransport::Install(OpenNetwork({.maxBytes = 10}));
  EXPECT_EQ(Fetch(server.Url()).body, "hello");

  EXPECT_THAT(Fetch("file:///dev/null").error, testing::HasSubstr("protocol"));
  // In turn: a redirect to another protocol, an error status, 5 bytes where 9 were announced, and
  // 19 bytes against the limit of 10.
  const std::pair<std::string, std::string> refused[] = {
      {"302 Found\r\nLocation: ftp://127.0.0.1/\r\n\r\n", "protocol"},
      {"404 Not Found\r\n\r\ngone", "error"},
      {"200 OK\r\nContent-Length: 9\r\n\r\nshort", "partial"},
      {"200 OK\r\n\r\nmore than ten bytes", "writing"},
  };
  for (const auto& [reply, reason] : refused) {
    server.Reply("/", reply);
    const HttpResponse response = Fetch(server.Url());
    EXPECT_THAT(response.error, testing::HasSubstr(reason));
    EXPECT_EQ(response.body, "");
  }
}

}  // namespace
}  // namespace kivo
