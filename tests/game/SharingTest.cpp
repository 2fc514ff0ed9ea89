/*
 * Follows a picture from the popup that makes it to the places it ends up in: the temporary file,
 * the photo folder, a mail or a share sheet. Most tests run a whole session through Sharer and
 * look at the files it leaves. The last one builds an App on its own services, with ShareSheet in
 * place of the desktop's sharing, so that the test decides when a sheet closes and whether
 * anything was sent.
 */
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/inspect.h"
#include "engine/host/Share.h"
#include "game/App.h"
#include "game/utils/sharePicture.h"
#include "game/view/popups/RewardPopup.h"
#include "game/view/popups/SharePopup.h"
#include "game/view/popups/SocialPopup.h"
#include "plugins/GameAnalytics/GameAnalytics.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <iostream>

using namespace game;
using namespace testing;
using desktop::Device;
using engine::Folder;

namespace {

struct Sharer {
    explicit Sharer(Device device, Size screen = {750, 1334}) : session({.host = {.size = screen, .device = device}}) {
        run("until scene pickCandidate");
    }

    void run(std::string_view script) { drive::runScript(session, script, std::cout); }
    // Empty as long as no picture has been written, which the tests use to tell when it appears.
    std::optional<Size> pictureSize() const {
        return engine::readPngSize(*root.runtime.files.path(sharePictureFile, Folder::temporary));
    }
    // With an error code, directory_iterator turns into the end iterator for a folder that doesn't
    // exist, so the count is 0 and nothing is thrown.
    long photos() const {
        std::error_code noFolderYet;
        return std::ranges::distance(std::filesystem::directory_iterator(
            *root.runtime.files.path("Hustings Havoc", Folder::documents), noFolderYet));
    }

    drive::Session session;
    Root& root = session.app().root;
};

// Keeps the latest post and its callback, and the test plays the user by calling `close`. That may
// be done only after show(), since calling an empty std::function throws.
struct ShareSheet : engine::Share {
    bool isAvailable(const std::string&) const override { return true; }
    void show(const engine::SharePost& given, std::function<void(bool)> onClosed) override {
        post = given;
        close = std::move(onClosed);
    }

    engine::SharePost post;
    std::function<void(bool sent)> close;
};

} // namespace

TEST(Sharing, TheQuickestTapGetsTheNewPictureAtItsOwnSizeAndAndroidKeepsOneCopy) {
    Sharer player(Device::android, {1536, 2048});
    std::optional<Size> sizeAtAnswer;
    // Measures the file at the moment of the answer. A picture finished only later would leave
    // this empty or wrong, even if it were there by the end of the script.
    player.root.dispatcher.subscribe(player.root.scope, SharePopup::result,
                                     [&] { sizeAtAnswer = player.pictureSize(); });
    const auto popup = player.root.make<SharePopup>(ShareArgs{.bg = "farm",
                                                              .imageID = "baby",
                                                              .costume = "olaf_quillby",
                                                              .doublePoints = true,
                                                              .agents = true,
                                                              .score = 4820});
    popup->open();
    player.run("until button share");
    // No picture exists yet when the button goes live, so the tap really does come first.
    ASSERT_FALSE(player.pictureSize());
    player.run("tap share\nwait 500");
    // The picture keeps its own size, although the screen is 1536 x 2048.
    EXPECT_EQ(sizeAtAnswer, Size(750, 974));
    EXPECT_EQ(player.photos(), 1);

    popup->sendEmail();
    player.run(
        "expect mail Try and beat my score: 4820. Download it for free on iOS & Android. example.org/hustings-havoc\n"
        "expect mail hustingsHavocShareGraphic.png");
}

TEST(Sharing, ThePrizeCardIsThePictureAtOnceButAnswersOnlyWhenItsEnvelopeIsOpen) {
    Sharer player(Device::ios);
    std::vector<std::string> answers;
    player.root.dispatcher.subscribe(player.root.scope, RewardPopup::result,
                                     [&](const Pressed& pressed) { answers.emplace_back(pressed.buttonName); });
    player.root.make<RewardPopup>("liberty.png")->open();
    // Checked with no step of the session after open(), so the file has to be there already.
    EXPECT_EQ(player.pictureSize(),
              engine::readPngSize(*player.root.runtime.files.path("img/promo/liberty.png", Folder::resource)));
    EXPECT_EQ(player.photos(), 0);

    // The tap at 375 1150 comes while the envelope is still opening and must not count as an
    // answer.
    player.run("wait 250\ntap openButton\nwait 200\ntap 375 1150\nexpect no button save\n"
               "until text It's a Card!\nwait 100\ntap save\ntap 10 10");
    // Exactly two answers: the save button, and the tap at 10 10, which comes with an empty button
    // name.
    EXPECT_THAT(answers, ElementsAre("save", ""));
}

TEST(Sharing, ThePrizeCardsTitleSitsOnItsTopEdgeOnEveryShapeOfScreen) {
    for (const Size screen : {Size(750, 1334), Size(1536, 2048), Size(1080, 2520)}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        Sharer player(Device::ios, screen);
        player.root.make<RewardPopup>("liberty.png")->open();
        player.run("wait 250\ntap openButton\nuntil text It's a Card!\nwait 500");

        const Rect title = drive::findShown(player.session, "prizeTitle")->contentBounds();
        const float cardTop = drive::findShown(player.session, "prizeCard")->contentBounds().top;
        // y grows downwards, so the title has to begin above the card's edge and end below it.
        EXPECT_LT(title.top, cardTop);
        EXPECT_GT(title.bottom, cardTop);
    }
}

TEST(Sharing, AServiceThatIsMissingIsExplainedAndThePopupStays) {
    Sharer player(Device::ios);
    player.root.make<RewardPopup>("liberty.png")->remove();
    const auto popup = player.root.make<SocialPopup>(SocialArgs{});
    popup->open();
    // The services are spelt as their messages show them, hence the one capital letter. Waiting
    // for the cancel button after each OK proves that the popup is still open for the next round.
    for (const auto& [send, service] : {std::pair(&SocialPopup::sendTwitter, "twitter"),
                                        {&SocialPopup::sendFacebook, "facebook"},
                                        {&SocialPopup::sendInstagram, "Instagram"}}) {
        (*popup.*send)();
        player.run(std::string("wait 300\nexpect text Cannot send ") + service +
                   " message.\nanswer OK\nuntil button cancel");
    }
    // Three attempts, but only one copy among the photos.
    EXPECT_EQ(player.photos(), 1);
}

TEST(Sharing, TwitterCountsOnlyWhatWasSentAndFacebooksBlockerAlwaysGoes) {
    support::TestRuntime test;
    const desktop::Services desktop(test.runtime);
    const engine::Services& real = desktop.interfaces();
    ShareSheet sheet;
    // The members are filled in order, and `sheet` takes the place of sharing. It is declared
    // before the App, so it is still there when the App is destroyed.
    engine::Services services{real.dialogs,       real.links,       real.mail,      real.webViews,     sheet,
                              real.photos,        real.ads,         real.purchases, real.gameServices, real.analytics,
                              real.notifications, real.permissions, real.location,  real.http};
    App app(test.runtime, services);
    app.root.GameAnalytics().init({});
    const auto logged = [&] {
        // The file may not exist before the first event, and then counts as empty.
        return test.runtime.files.read("services/analytics.jsonl", Folder::documents).value_or("");
    };
    const auto popup = app.root.make<SocialPopup>(SocialArgs{.score = 77});

    popup->sendTwitter();
    EXPECT_THAT(sheet.post.message, EndsWith("score: 77. It's free on iOS & Android. example.org/hustings-havoc"));
    sheet.close(false);
    EXPECT_THAT(logged(), Not(HasSubstr("twitter")));
    popup->sendTwitter();
    sheet.close(true);
    EXPECT_THAT(logged(), HasSubstr("twitter"));

    const std::size_t parts = popup->numChildren();
    // The blocker is the one extra child while the sheet is open. A tap takes it away early, and
    // the close that follows must then change nothing; without a tap, the close itself has to
    // remove it.
    for (const bool tapped : {true, false}) {
        popup->sendFacebook();
        test.wait(250ms);
        if (tapped)
            test.tap(app.root.center());
        test.wait(250ms);
        EXPECT_EQ(popup->numChildren(), tapped ? parts : parts + 1);
        sheet.close(false);
        test.wait(250ms);
        EXPECT_EQ(popup->numChildren(), parts);
    }
    EXPECT_THAT(sheet.post.message, EndsWith(" https://example.org/hustings-havoc"));
    // Both sheets were closed with false, so unlike Twitter, Facebook is logged without anything
    // having been sent.
    EXPECT_THAT(logged(), HasSubstr("facebook"));
}
