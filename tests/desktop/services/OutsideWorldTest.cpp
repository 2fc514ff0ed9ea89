/*
 * Checks what the services let out of the game: links, mails, started programs and web requests.
 * Links and mails are judged by the commands that the services record, programs by their effects,
 * and requests against small servers on this machine. Replies and exits arrive while the game
 * steps, so the tests step until they are there. Much of the input is hostile in form, such as
 * shell characters, options or line breaks, and must be refused or passed on literally.
 */
#include "ServicesFixture.h"
#include "engine/host/Http.h"
#include "engine/host/Links.h"
#include "engine/host/Mail.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace testing;
using support::LoopbackServer;

namespace {

class OutsideWorld : public ServicesFixture {
protected:
    // The reply must not come from within the request itself, hence the check before stepping. If
    // it never comes, value() throws.
    HttpReply fetch(const HttpRequest& request) {
        std::optional<HttpReply> reply;
        services().http.request(request, [&](const HttpReply& received) { reply = received; });
        EXPECT_FALSE(reply);
        support::stepUntil(*this, [&] { return reply.has_value(); });
        return reply.value();
    }
};

} // namespace

TEST_F(OutsideWorld, OnlyWebAndMailLinksAreOpened) {
    // A local file, a foreign scheme, something a program would take for an option, and nothing at
    // all.
    for (const char* url : {"file:///etc/passwd", "photoapp://library?AssetPath=1", "--help", ""})
        EXPECT_FALSE(services().links.open(url)) << url;
    EXPECT_TRUE(services().links.openStorePage({"1", "org.example.app"}));
    // The store page is the one command recorded, so the refused links started nothing.
    EXPECT_THAT(desktop->recordedCommands(), ElementsAre(ElementsAre("xdg-open", EndsWith("org.example.app"))));
}

TEST_F(OutsideWorld, AMailsTextsReachTheProgramAsTheyAre) {
    ASSERT_FALSE(runtime.files.write("share.png", "pixels", Folder::temporary));
    // Each text stays a single argument, so the semicolon and the $(date) mean nothing. The
    // address follows "mailto:", which keeps "-x" from being read as an option.
    services().mail.compose({.to = "-x", .subject = "a; b", .body = "$(date)", .attachment = "share.png"});
    EXPECT_THAT(desktop->recordedCommands(),
                ElementsAre(ElementsAre("xdg-email", "--utf8", "--subject", "a; b", "--body", "$(date)", "--attach",
                                        EndsWith("temporary/share.png"), "mailto:-x")));
}

TEST_F(OutsideWorld, ProgramsAreStartedWithoutAShellAndTheirFailureIsNoticed) {
    desktop::Launcher launcher(runtime.scheduler, true);
    // A shell would split this name at the space and the semicolon and expand the rest. The file
    // appears under exactly this name only if no shell is involved.
    const auto file = folder.path() / "a b; $(c)";
    bool failed = false;
    // A program that can't be started is reported at once by the return value; one that starts and
    // then fails is reported later by its callback.
    EXPECT_FALSE(launcher.run({"no-such-program-anywhere"}));
    EXPECT_TRUE(launcher.run({"touch", file}, [] { ADD_FAILURE(); }));
    EXPECT_TRUE(launcher.run({"false"}, [&] { failed = true; }));
    // Both programs run side by side and may end in either order, so the wait is for both.
    EXPECT_TRUE(support::stepUntil(*this, [&] { return failed && exists(file); }));
}

TEST_F(OutsideWorld, HttpIsBoundedInTimeSizeAndScheme) {
    // The silent server never replies, which leaves the timeout to end the request.
    const LoopbackServer server("not here", 404), silent(std::nullopt);
    const HttpReply reply = fetch({.url = server.url()});
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, "not here");
    // The body has eight bytes, twice what is allowed.
    EXPECT_TRUE(fetch({.url = server.url(), .maxBytes = 4}).isError());
    EXPECT_TRUE(fetch({.url = silent.url(), .timeout = 30ms}).isError());
    EXPECT_TRUE(fetch({.url = "file://" HAVOC_RESOURCES "/settings.json"}).isError());
}

TEST_F(OutsideWorld, AHeaderThatCouldBreakOutOfItsLineIsNeverSent) {
    const LoopbackServer server("fine");
    using namespace std::string_literals;
    // Line breaks, a null, a delete character and a colon in the name are refused. The null needs
    // the string literal suffix, or the value would end there.
    const std::pair<std::string, std::string> headers[] = {{"x-api-key", "key\r\nX-Injected: 1"},
                                                           {"x-api-key", "key\n"},
                                                           {"x-api-key", "key\0more"s},
                                                           {"x-api-key", "key\x7f"},
                                                           {"x-api\r\nkey", "key"},
                                                           {"x-api:key", "key"}};
    for (const auto& [name, value] : headers) {
        logged.clear();
        EXPECT_TRUE(fetch({.url = server.url(), .headers = {{name, value}}}).isError()) << name;
        EXPECT_THAT(logged, HasSubstr("x-api")) << name;
        // The refusal is logged on one line, so a line break in the header's name can't forge a
        // second entry.
        EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
    }
    // The server saw none of them: they were refused before anything was sent. A tab is allowed in
    // a value, as the next request shows.
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_TRUE(fetch({.url = server.url(), .headers = {{"x-api-key", "key\twith a tab"}}}).isSuccess());
}
