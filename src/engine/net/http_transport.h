#pragma once

#include <memory>
#include <optional>
#include <string>

namespace kivo {

struct HttpResponse {
  std::string body;
  std::string error;  // Empty on success.
};

// A GET under way; destroying it cancels it.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  // Does what work it can without blocking; gives the response once there is one.
  virtual std::optional<HttpResponse> Poll() = 0;
};

// The network, as the platform provides it.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  virtual std::unique_ptr<HttpTransfer> Get(const std::string& url) = 0;

  // Where requests go from now on; with none, as at the start, they all fail.
  static void Install(std::unique_ptr<HttpTransport> transport);
  static HttpTransport* Installed();
};

}  // namespace kivo
