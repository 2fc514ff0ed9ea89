#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    std::string body;
    /// Real time, for the whole exchange.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A longer reply is a failure.
    std::size_t maxBytes = std::size_t{16} << 20;
};

struct HttpReply {
    /// Negative when no complete reply came; `body` then says why.
    int status = -1;
    std::string body;

    bool isError() const { return status < 0; }
    bool isSuccess() const { return status >= 200 && status < 300; }
};

class Http {
public:
    virtual ~Http() = default;

    /// Never blocks, and answers exactly once. Only http and https addresses are asked.
    virtual void request(const HttpRequest& request, std::function<void(const HttpReply&)> onReply) = 0;
};

} // namespace engine
