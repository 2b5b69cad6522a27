#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kivo {

// A real web server on the loopback address. A path that it has no reply for is left hanging.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  // "http://127.0.0.1:<port>".
  const std::string& Url() const { return url_; }
  // Answers the path, whatever the query, with "200 OK" and this body.
  void Serve(const std::string& path, const std::string& body);
  // The same with a reply of the test's own, from its status code on.
  void Reply(const std::string& path, const std::string& reply);
  // The path and query of each request so far.
  std::vector<std::string> Requests();

 private:
  void AnswerAll();

  int socket_ = -1;
  std::string url_;
  std::mutex mutex_;
  std::map<std::string, std::string> replies_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace kivo
