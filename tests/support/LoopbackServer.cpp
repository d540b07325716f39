/*
 * Listens on a loopback port and answers from a background thread, one client at a time, until the
 * destructor stops it.
 */
#include "support/LoopbackServer.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

std::string LoopbackServer::Reply(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(),
                       body);
}

LoopbackServer::LoopbackServer(std::string reply) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 in the zeroed address lets the system choose, and getsockname reads the choice back.
    // The destructor does not run after a throwing constructor, hence the close.
    if (bind(_socket, generic, length) != 0 || listen(_socket, 4) != 0 || getsockname(_socket, generic, &length) != 0) {
        close(_socket);
        throw std::runtime_error("there is no port to listen on");
    }
    _port = ntohs(address.sin_port);

    // A connection that is never accepted is open all the same, and hears nothing.
    if (!reply.empty()) _thread = std::thread([this, reply = std::move(reply)] { Serve(reply); });
}

LoopbackServer::~LoopbackServer() {
    // The shutdown makes the waiting accept fail, which ends the loop. The socket is closed only
    // after the join, while no thread uses it.
    shutdown(_socket, SHUT_RDWR);
    if (_thread.joinable()) _thread.join();
    close(_socket);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", _port);
}

void LoopbackServer::Serve(const std::string& reply) const {
    for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
        std::array<char, 4096> request;
        // The request is read once and not looked at. MSG_NOSIGNAL keeps a client that has gone
        // from ending the process with SIGPIPE.
        if (recv(client, request.data(), request.size(), 0) > 0) send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
}

}  // namespace support
