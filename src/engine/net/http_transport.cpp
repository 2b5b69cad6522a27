/*
 * Owns the one installed transport; installing another destroys the previous one, so earlier
 * pointers die.
 */
#include "engine/net/http_transport.h"

namespace kivo {
namespace {

std::unique_ptr<HttpTransport> installed;

}  // namespace

void HttpTransport::Install(std::unique_ptr<HttpTransport> transport) {
  installed = std::move(transport);
}

HttpTransport* HttpTransport::Installed() { return installed.get(); }

}  // namespace kivo
