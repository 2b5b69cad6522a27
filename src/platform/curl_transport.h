#pragma once

#include <chrono>
#include <memory>

#include "engine/net/http_transport.h"

namespace kivo {

struct HttpLimits {
  std::chrono::milliseconds timeout{5'000};
  size_t maxBytes = 4 << 20;
};

// The real network: http and https only, also when redirected. An error status is a failure.
std::unique_ptr<HttpTransport> OpenNetwork(HttpLimits limits = {});

}  // namespace kivo
