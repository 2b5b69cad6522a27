#pragma once

#include <string>

#include "engine/net/http_transport.h"
#include "engine/routines/routine.h"

namespace kivo {

// Fetches `url` into `response`, taking at least one frame; stopping the routine cancels it.
//
//   HttpResponse response;
//   co_await HttpGet(url, response);
//   if (response.error.empty()) Use(response.body);
Routine HttpGet(std::string url, HttpResponse& response);

}  // namespace kivo
