/*
 * Serves canned replies from a thread of its own, one connection at a time. The mutex guards the
 * replies and the request log, which the test and that thread share.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace kivo {
namespace {

std::string ReadRequestTarget(int client) {
  std::string head;
  // Reading single bytes stops right after the blank line that ends the headers, or when the
  // client closes.
  for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) head += byte;
  std::string method, target;
  std::istringstream(head) >> method >> target;
  return target;
}

}  // namespace

LoopbackServer::LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // Keeps HTTP clients that honour this variable from sending loopback requests to a proxy.
  setenv("no_proxy", "*", /*overwrite=*/1);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* const any_address = reinterpret_cast<sockaddr*>(&address);
  // The port was left at zero, so the system picks a free one and getsockname reads it back.
  if (bind(socket_, any_address, size) != 0 || getsockname(socket_, any_address, &size) != 0 ||
      listen(socket_, SOMAXCONN) != 0) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  thread_ = std::thread([this] { AnswerAll(); });
}

LoopbackServer::~LoopbackServer() {
  // Wakes the thread from accept with an error, which ends its loop. The socket is closed only
  // after the join, when nothing uses it.
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  close(socket_);
}

void LoopbackServer::Serve(const std::string& path, const std::string& body) {
  Reply(path, "200 OK\r\n\r\n" + body);
}

void LoopbackServer::Reply(const std::string& path, const std::string& reply) {
  const std::lock_guard lock(mutex_);
  replies_[path] = "HTTP/1.0 " + reply;
}

std::vector<std::string> LoopbackServer::Requests() {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::AnswerAll() {
  std::vector<int> hanging;
  for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
    const std::string target = ReadRequestTarget(client);
    const std::lock_guard lock(mutex_);
    requests_.push_back(target);
    // "/a?x=1" is looked up as "/a", while the log keeps the query.
    const auto reply = replies_.find(target.substr(0, target.find('?')));
    if (reply == replies_.end()) {
      hanging.push_back(client);
    } else {
      // MSG_NOSIGNAL keeps a client that has hung up from killing the process with SIGPIPE.
      send(client, reply->second.data(), reply->second.size(), MSG_NOSIGNAL);
      close(client);
    }
  }
  for (const int client : hanging) close(client);
}

}  // namespace kivo
