/*
 * Sends HTTP requests, saves downloads to files and retries failures. Replies pass through a guard
 * of the caller's scope, then through the download or retry step, and reach the listener with the
 * request's URL added. The retrying variants wrap the plain ones and set the time limit on their
 * own copy of the request.
 */
#include "brio/network.h"

#include "brio/Root.h"
#include "engine/host/Services.h"

namespace brio::network {

using engine::HttpReply;
using engine::HttpRequest;

namespace {

constexpr auto attemptTime = 10s;
constexpr int attempts = 3;

void send(Root& root, Scope& scope, const HttpRequest& request, Listener listener) {
    root.services.http.request(request,
                               scope.guard([url = request.url, listener = std::move(listener)](const HttpReply& reply) {
                                   listener({reply, url});
                               }));
}

// `attempt` and `listener` arrive as references but are captured by value, since the reply may
// come after this call has returned. Starting with 3 left, errors lead to calls with 2 and 1; the
// third error goes to the listener.
void keepTrying(const std::function<void(Listener)>& attempt, const Listener& listener, int left = attempts) {
    attempt([=](Reply reply) {
        if (reply.isError() && left > 1)
            return keepTrying(attempt, listener, left - 1);
        // Set for an error of any kind on the last attempt, not just for a lapse of time.
        reply.timedout = reply.isError();
        listener(reply);
    });
}

} // namespace

void testConnection(Root& root, Scope& scope, std::function<void(bool)> callback) {
    send(root, scope, {.url = root.runtime.settings["network.testPage"]},
         [callback = std::move(callback)](const Reply& reply) { callback(!reply.isError()); });
}

bool download(Root& root, Scope& scope, const HttpRequest& request, const Destination& destination, Listener listener) {
    const engine::Files& files = root.runtime.files;
    if (files.exists(destination.filename, destination.folder)) {
        // No request is sent here: the status is made up, and the listener runs before this
        // function returns.
        listener({{.status = 200}, request.url, *files.path(destination.filename, destination.folder)});
        return false;
    }
    send(root, scope, request, [&files, destination, listener = std::move(listener)](const Reply& reply) {
        if (!reply.isSuccess())
            return listener(reply);
        if (const std::error_code error = files.write(destination.filename, reply.body, destination.folder))
            return listener({{.body = error.message()}, reply.url});
        listener({{.status = reply.status}, reply.url, *files.path(destination.filename, destination.folder)});
    });
    return true;
}

void downloadWithTimeout(Root& root, Scope& scope, HttpRequest request, const Destination& destination,
                         Listener listener) {
    request.timeout = attemptTime;
    // Each attempt calls `download` anew and so looks for the file again. The scope is held by
    // reference; a retry starts from a guarded reply, while the scope still lasts.
    keepTrying(
        [=, &root, &scope](Listener onReply) { download(root, scope, request, destination, std::move(onReply)); },
        listener);
}

void requestWithTimeout(Root& root, Scope& scope, HttpRequest request, Listener listener) {
    request.timeout = attemptTime;
    keepTrying([=, &root, &scope](Listener onReply) { send(root, scope, request, std::move(onReply)); }, listener);
}

} // namespace brio::network
