#pragma once

#include "engine/Log.h"
#include "engine/host/Http.h"
#include "engine/time/Scope.h"

namespace desktop {

/// HTTP through libcurl, moved on a little at every step.
class CurlHttp : public engine::Http {
public:
    CurlHttp(engine::Scheduler& scheduler, const engine::Log& log);
    /// Drops the open requests without waiting for anything.
    ~CurlHttp() override;

    /// A header with a line break or another control character would end the header, and start one of its own. Such
    /// a request isn't sent: it is logged, and fails.
    void request(const engine::HttpRequest& request, std::function<void(const engine::HttpReply&)> onReply) override;

private:
    class Transfer;

    void poll();

    const engine::Log& log_;

    /// libcurl's multi handle. Made at the first request, since most runs make none.
    std::unique_ptr<void, void (*)(void*)> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    engine::Handle polling_;
    engine::Scope scope_;
};

} // namespace desktop
