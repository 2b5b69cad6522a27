/*
 * Polls a transfer once a frame until it answers.
 */
#include "engine/net/http.h"

namespace kivo {

Routine HttpGet(std::string url, HttpResponse& response) {
  HttpTransport* const transport = HttpTransport::Installed();
  const std::unique_ptr<HttpTransfer> transfer = transport ? transport->Get(url) : nullptr;
  std::optional<HttpResponse> answer;
  while (!answer) {
    co_await NextFrame();
    answer = transfer ? transfer->Poll() : HttpResponse{.error = "no network"};
  }
  // Written only at the end, so `response` must outlive the routine.
  response = std::move(*answer);
}

}  // namespace kivo
