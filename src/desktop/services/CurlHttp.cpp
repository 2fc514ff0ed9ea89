/*
 * Runs HTTP requests without blocking, on libcurl's multi interface. `request` rejects broken
 * headers, starts libcurl if needed and adds a Transfer; `poll` then advances all transfers once
 * per frame, passes on the replies of those that ended and stops itself when none are left.
 * Failures reach the same callback as replies, with status 0 and an explanation as the body.
 */
#include "desktop/services/CurlHttp.h"

#include "desktop/services/answerLater.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/core.h>

namespace desktop {

using engine::HttpReply;
using engine::HttpRequest;

/// One request, known to the multi handle for as long as it lives.
class CurlHttp::Transfer {
public:
    // The timeout is raised to at least one millisecond, since libcurl takes 0 to mean no limit.
    // Options that take strings are copied by libcurl, so the request needn't outlive this call.
    Transfer(CURLM* multi, const HttpRequest& request, std::function<void(const HttpReply&)> onReply)
        : onReply(std::move(onReply)), multi_(multi), maxBytes_(request.maxBytes) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout.count())));
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a name lookup that hangs would hold up the step that ends its transfer.
        set(CURLOPT_QUICK_EXIT, 1L);
        // A header may be a key, which a redirect would hand to another host.
        set(CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, 5L);
        // The size goes first: COPYPOSTFIELDS copies that many bytes, and without it would stop at
        // the first zero byte.
        if (!request.body.empty()) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Changing the method's name alone would leave libcurl waiting for a body that a HEAD
        // reply doesn't have.
        if (request.method == "HEAD")
            set(CURLOPT_NOBODY, 1L);
        for (const auto& [name, value] : request.headers)
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }
    // libcurl holds `this` for writing, so a transfer must stay at one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle leaves the multi handle before it is freed, and the header list goes last
        // because libcurl uses it without copying it.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    CURL* handle() const { return easy_; }

    HttpReply takeReply(CURLcode result) {
        if (result != CURLE_OK)
            return {.body = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(body_)};
    }

    std::function<void(const HttpReply&)> onReply;

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Taking fewer bytes than offered makes libcurl end the transfer with a write error, which
        // `takeReply` words as too long. With a limit of 100 and 90 stored, a chunk of 11 fails
        // and one of 10 fits.
        if (self.body_.size() + count > self.maxBytes_)
            return 0;
        self.body_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::size_t maxBytes_;
    std::string body_;
};

namespace {

bool holdsAControlCharacter(std::string_view text) {
    // As unsigned char, the bytes of UTF-8 text are above the control range; signed, they would
    // count as below a space. Tabs are allowed in headers.
    return std::ranges::any_of(text, [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7f; });
}

/// The name of the first header whose name or value could break out of its line.
const std::string* brokenHeader(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers)
        if (holdsAControlCharacter(name) || name.find(':') != name.npos || holdsAControlCharacter(value))
            return &name;
    return nullptr;
}

} // namespace

CurlHttp::CurlHttp(engine::Scheduler& scheduler, const engine::Log& log)
    : log_(log), multi_(nullptr,
                        [](void* multi) {
                            // The reverse of the order in `request`. With a null pointer this
                            // doesn't run, so a run without requests cleans up nothing.
                            curl_multi_cleanup(multi);
                            curl_global_cleanup();
                        }),
      scope_(scheduler) {}

// Members go in reverse order, so the transfers leave the multi handle while it still exists.
CurlHttp::~CurlHttp() = default;

void CurlHttp::request(const HttpRequest& request, std::function<void(const HttpReply&)> onReply) {
    if (const std::string* header = brokenHeader(request)) {
        log_.write(fmt::format("The request to {} isn't sent: its header {:?} holds a control character", request.url,
                               *header));
        return answerLater(scope_, std::move(onReply), HttpReply{.body = "A header holds a control character"});
    }
    if (!multi_ && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        multi_.reset(curl_multi_init());
    if (!multi_)
        return answerLater(scope_, std::move(onReply), HttpReply{.body = "libcurl can't be started"});
    transfers_.push_back(std::make_unique<Transfer>(multi_.get(), request, std::move(onReply)));
    // One timer serves all transfers.
    if (!polling_.isActive())
        polling_ = scope_.every(engine::frameTime, [this] { poll(); });
}

void CurlHttp::poll() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) {
        const auto transfer = std::ranges::find(transfers_, done->easy_handle, &Transfer::handle);
        // The result is read before the erase, since removing the handle invalidates the message.
        answerLater(scope_, std::move((*transfer)->onReply), (*transfer)->takeReply(done->data.result));
        transfers_.erase(transfer);
    }
    if (transfers_.empty())
        polling_.cancel();
}

} // namespace desktop
