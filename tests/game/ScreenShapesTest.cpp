/*
 * Lays out two popups on screens of three shapes and checks that their parts don't cover each
 * other or leave the screen. Each shape gets a new session, which the shared `title` script brings
 * to the title scene with a chosen avatar. Further commands open the popup, and the checks then
 * compare the content bounds of the objects shown.
 */
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/inspect.h"
#include "game/App.h"
#include "game/view/popups/TriviaPopup.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sstream>

using engine::DisplayObject;
using engine::Rect;
using engine::Size;

namespace {

// Heights of 1.78, 1.33 and 2.33 times the width, so one screen is squatter and one is taller than
// the first.
constexpr Size shapes[] = {{750, 1334}, {1536, 2048}, {1080, 2520}};

std::string nameOf(Size shape) {
    return fmt::format("{} x {}", shape.width, shape.height);
}

void run(drive::Session& session, std::string_view script) {
    std::ostringstream out;
    drive::runScript(session, script, out);
}

// Throws for a missing object, because an empty rectangle could pass a check for overlap without a
// word.
Rect boundsOf(drive::Session& session, std::string_view name) {
    const DisplayObject* object = drive::findShown(session, name);
    if (!object)
        throw std::runtime_error(fmt::format("nothing named {} is shown", name));
    return object->contentBounds();
}

// Returns an empty list when nothing has that name, so a caller has to check the count.
std::vector<Rect> allBounds(drive::Session& session, std::string_view name) {
    std::vector<Rect> found;
    for (const DisplayObject* object : drive::shownObjects(session))
        if (object->name == name)
            found.push_back(object->contentBounds());
    return found;
}

// Ends with a line break, so that a caller can put its next command straight after it.
const char* const title = R"(
    until scene logoSplash
    set chosenAvatar "olaf_quillby"
    set unlockedAvatars ["olaf_quillby"]
    set forceTutorial 2
    set ratePrompt -1
    until button electionButton
    wait 500
)";

} // namespace

TEST(ElectionCentral, ItsLinksStandBetweenTheHeaderAndTheRemindersNoLargerThanTheirOwnWidthsAtEveryShape) {
    for (const Size shape : shapes) {
        drive::Session session({.host = {.size = shape}});
        run(session, fmt::format("{}tap electionButton\nwait 500", title));
        const Rect header = boundsOf(session, "header"), reminders = boundsOf(session, "notifyButton");
        // The first visit's coins stand over the top of the popup; the header may touch them.
        EXPECT_GE(header.top + 0.01f, boundsOf(session, "coinPanel").bottom) << nameOf(shape);
        std::vector<Rect> links = allBounds(session, "linkButton");
        ASSERT_EQ(links.size(), 8u) << nameOf(shape);
        // The two wide ones first.
        std::ranges::sort(links, std::greater{}, &Rect::width);
        const game::Root& root = session.app().root;
        for (std::size_t link = 0; link < links.size(); ++link) {
            const Rect& bounds = links[link];
            EXPECT_FALSE(bounds.overlaps(header)) << nameOf(shape);
            EXPECT_FALSE(bounds.overlaps(reminders)) << nameOf(shape);
            EXPECT_TRUE(root.screenLeft < bounds.left && bounds.right < root.screenRight) << nameOf(shape);
            // With a content width of 750, the two wide links may take 300 and the other six
            // 187.5. The 0.01 allows for rounding.
            EXPECT_LE(bounds.width(), (link < 2 ? 0.4f : 0.25f) * root.screenWidth + 0.01f) << nameOf(shape);
        }
    }
}

TEST(QuizBook, StandsClearOfTheCoinsAtEveryShape) {
    for (const Size shape : shapes) {
        drive::Session session({.host = {.size = shape}});
        // fmt reads this text as a format string, so the braces of the scene's arguments are
        // doubled, while the first pair takes in `title`.
        run(session, fmt::format(R"({}set coins 1000
            set triggerTrivia 1
            set tutorialStep 2
            render gameScene {{"us_state": "vermont"}}
            wait 2000
            tap 375 600
            until button skipButton
            tap skipButton
            until button answer
            wait 500)",
                                 title));
        // The book is taken to be the tallest image directly inside the popup. Without any image
        // this stays empty, which the ASSERT catches before it is used.
        std::optional<Rect> book;
        for (const DisplayObject* object : drive::shownObjects(session))
            if (dynamic_cast<const engine::Image*>(object) && dynamic_cast<const game::TriviaPopup*>(object->parent()))
                if (const Rect bounds = object->contentBounds(); !book || bounds.height() > book->height())
                    book = bounds;
        ASSERT_TRUE(book) << nameOf(shape);
        EXPECT_FALSE(book->overlaps(boundsOf(session, "coinPanel"))) << nameOf(shape);
        const game::Root& root = session.app().root;
        EXPECT_TRUE(root.screenLeft < book->left && book->right < root.screenRight) << nameOf(shape);
    }
}
