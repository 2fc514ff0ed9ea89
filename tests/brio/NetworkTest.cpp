/*
 * Sends real requests to loopback servers and checks both the replies and how many requests
 * arrived. The fixture's listener stores a reply, and `next()` steps the runtime until one is
 * there. Each request must therefore be followed by its own `next()` before another is made.
 */
#include "brio/network.h"
#include "support/LoopbackServer.h"
#include "support/TestFramework.h"

#include <gmock/gmock.h>

using namespace brio;
using support::LoopbackServer;

namespace {

class Network : public testing::Test, public support::TestFramework {
protected:
    network::Reply next() {
        support::stepUntil(*this, [&] { return reply.has_value(); });
        // Takes the reply out, so that the following call waits for a new one instead of returning
        // this one again.
        return std::exchange(reply, std::nullopt).value();
    }

    std::optional<network::Reply> reply;
    const network::Listener keep = [this](const network::Reply& received) { reply = received; };
};

} // namespace

TEST_F(Network, AFileIsDownloadedOnceAndAnErrorPageNever) {
    const LoopbackServer server("pixels"), missing("not here", 404);
    network::downloadWithTimeout(root, scope, {.url = missing.url()}, {"a.png"}, keep);
    EXPECT_EQ(next().status, 404);
    EXPECT_EQ(missing.requests().size(), 1u);

    // The first pass fetches the file and the second finds it on disk, yet both report a path; the
    // server sees one request.
    for (const bool fetches : {true, false}) {
        EXPECT_EQ(network::download(root, scope, {.url = server.url()}, {"a.png"}, keep), fetches);
        EXPECT_EQ(engine::readFile(next().fullPath), "pixels");
    }
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Network, AFailureIsReportedAfterTheThirdAttempt) {
    const LoopbackServer server("too long");
    // The body is longer than the one byte allowed, so every attempt fails.
    network::requestWithTimeout(root, scope, {.url = server.url(), .maxBytes = 1}, keep);
    EXPECT_TRUE(next().timedout);
    EXPECT_EQ(server.requests().size(), 3u);

    for (const std::string& page : {server.url(), LoopbackServer::refusingUrl()}) {
        std::optional<bool> connected;
        runtime.settings.override("network.testPage", page);
        network::testConnection(root, scope, [&](bool answer) { connected = answer; });
        support::stepUntil(*this, [&] { return connected.has_value(); });
        EXPECT_EQ(connected, page == server.url());
    }
}
