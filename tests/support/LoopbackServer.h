#pragma once

#include <string>
#include <thread>

namespace support {

/// A real HTTP server on this machine that gives every request the same answer.
class LoopbackServer {
public:
    /// A whole reply, with its status line and headers.
    static std::string Reply(int status, const std::string& body);

    /// With an empty reply it takes requests and stays silent.
    explicit LoopbackServer(std::string reply);
    ~LoopbackServer();

    std::string Url() const;

private:
    void Serve(const std::string& reply) const;

    int _socket;
    int _port = 0;
    std::thread _thread;
};

}  // namespace support
