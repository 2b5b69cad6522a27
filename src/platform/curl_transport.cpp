/*
 * Fetches a URL piece by piece: each transfer owns one curl easy handle in a multi handle of its
 * own, and moves forward only when polled. Poll answers nullopt while the transfer is under way,
 * then a body or an error text. The limits given to OpenNetwork are copied into the transport and
 * apply to each transfer by itself.
 */
#include "platform/curl_transport.h"

#include <curl/curl.h>

namespace kivo {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirects = 5;

class CurlTransfer final : public HttpTransfer {
 public:
  CurlTransfer(const std::string& url, HttpLimits limits) : maxBytes_(limits.maxBytes) {
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Makes a status of 400 or more a failed result, so Poll answers an error and not the error
    // page as a body.
    curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Or else giving up on a slow name look-up would block the frame until it returns.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    // curl keeps this pointer for Receive, so the object must stay at its address while the
    // transfer exists.
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_, easy_);
  }

  ~CurlTransfer() override {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_multi_cleanup(multi_);
  }

  std::optional<HttpResponse> Poll() override {
    int pending = 0;
    if (const CURLMcode code = curl_multi_perform(multi_, &pending); code != CURLM_OK) {
      return HttpResponse{.error = curl_multi_strerror(code)};
    }
    // The message that a transfer is done can be read only once, and the body is moved out with
    // it, so a Poll after the result answers nullopt.
    const CURLMsg* done = curl_multi_info_read(multi_, &pending);
    if (!done) return std::nullopt;
    if (done->data.result != CURLE_OK) {
      return HttpResponse{.error = curl_easy_strerror(done->data.result)};
    }
    return HttpResponse{.body = std::move(body_)};
  }

 private:
  // Taking less than was offered fails the transfer.
  static size_t Receive(char* data, size_t, size_t size, void* user) {
    auto& self = *static_cast<CurlTransfer*>(user);
    // The limit holds for the whole body: with maxBytes_ 10 and 8 bytes held, a block of 2 is
    // taken and one of 3 is refused.
    if (self.body_.size() + size > self.maxBytes_) return 0;
    self.body_.append(data, size);
    return size;
  }

  CURLM* multi_ = curl_multi_init();
  CURL* easy_ = curl_easy_init();
  size_t maxBytes_;
  std::string body_;
};

class CurlTransport final : public HttpTransport {
 public:
  explicit CurlTransport(HttpLimits limits) : limits_(limits) {}

  std::unique_ptr<HttpTransfer> Get(const std::string& url) override {
    return std::make_unique<CurlTransfer>(url, limits_);
  }

 private:
  HttpLimits limits_;
};

}  // namespace

std::unique_ptr<HttpTransport> OpenNetwork(HttpLimits limits) {
  return std::make_unique<CurlTransport>(limits);
}

}  // namespace kivo
