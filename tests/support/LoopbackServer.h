#pragma once

#include <arpa/inet.h>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace support {

/// A real HTTP server on 127.0.0.1 that gives every request the same answer.
class LoopbackServer {
public:
    /// Without a body, it takes connections and never answers.
    explicit LoopbackServer(std::optional<std::string> body, int status = 200) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (::bind(socket_, generic, size) != 0 || ::listen(socket_, 16) != 0 ||
            ::getsockname(socket_, generic, &size) != 0)
            throw std::runtime_error("No loopback port could be opened");
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        if (body)
            thread_ =
                std::thread(&LoopbackServer::serve, this,
                            "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\nContent-Length: " +
                                std::to_string(body->size()) + "\r\n\r\n" + *body);
    }
    ~LoopbackServer() {
        ::shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        ::close(socket_);
    }

    /// An address at which nothing listens.
    static std::string refusingUrl() { return LoopbackServer(std::nullopt).url(); }

    const std::string& url() const { return url_; }
    /// The request line and the headers of each request so far.
    std::vector<std::string> requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void serve(const std::string& reply) {
        for (int client; (client = ::accept(socket_, nullptr, nullptr)) >= 0; ::close(client)) {
            std::string head;
            for (char c; !head.ends_with("\r\n\r\n") && ::read(client, &c, 1) == 1;)
                head += c;
            const std::lock_guard lock(mutex_);
            requests_.push_back(head);
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
    }

    int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string url_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

/// Steps `test` until something outside the game, which takes real time, makes `done` true. False after ten seconds.
template <class Test, class Condition>
bool stepUntil(Test& test, Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        test.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

} // namespace support
