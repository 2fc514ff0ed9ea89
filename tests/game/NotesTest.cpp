#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/inspect.h"
#include "drive/rewardScripts.h"
#include "engine/host/GameServices.h"
#include "engine/host/Notifications.h"
#include "engine/host/Photos.h"
#include "engine/host/Services.h"
#include "game/App.h"
#include "game/view/popups/ContinuePopup.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sstream>

using namespace testing;
using engine::DisplayObject;
using engine::Rect;
using engine::Size;
using namespace std::chrono_literals;

namespace {

constexpr Size shapes[] = {{750, 1334}, {1536, 2048}, {1080, 2520}};

/// With a unit to spare.
bool covers(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left + 1 && outer.top <= inner.top + 1 && outer.right + 1 >= inner.right &&
           outer.bottom + 1 >= inner.bottom;
}

/// Also one that is off the screen.
bool hasNote(const engine::Group& group) {
    return std::ranges::any_of(group.children(), [](const auto& child) {
        const auto* inner = dynamic_cast<const engine::Group*>(child.get());
        return child->name == "note" || (inner && hasNote(*inner));
    });
}

bool isWithin(const DisplayObject& object, const DisplayObject& around) {
    return &object == &around || (object.parent() && isWithin(*object.parent(), around));
}

/// The game on Android, where a share picture is saved as soon as it is drawn. Every tenth of a second that a note
/// is shown, it notes what the note hides: a live button or a text that isn't the note's own, and that lies where it
/// lay a tenth of a second before; what slides past can't be read or pressed yet. A backdrop that takes a tap
/// anywhere is no button to see.
class Watched : public drive::Session {
public:
    explicit Watched(Size shape) : Session({.host = {.size = shape, .device = desktop::Device::android}}, {}) {}

    void step() override {
        Session::step();
        if (++steps_ % 6 == 0)
            look();
    }

    void run(std::string_view script) {
        std::ostringstream unused;
        drive::runScript(*this, script, unused);
    }

    /// Saves a picture, which the desktop announces in a note.
    void savePicture() {
        ASSERT_FALSE(runtime().files.write("note.png", "picture", engine::Folder::temporary));
        services().interfaces().photos.save("note.png");
    }

    /// Waits until no note is left, or a tenth of a second beyond the limit.
    bool notesEnd(engine::Duration limit) {
        return waitUntil([&] { return !hasNote(runtime().display.overlay()); }, limit + 100ms);
    }

    std::set<std::string> hidden;
    int looksAtNotes = 0;

private:
    void look() {
        std::map<const DisplayObject*, Rect> underNote;
        const DisplayObject* note = drive::findShown(*this, "note");
        if (note) {
            const std::string scene = drive::sceneName(*this);
            ++looksAtNotes;
            const Rect area = note->contentBounds();
            const auto check = [&](const DisplayObject& object, const std::string& what) {
                const Rect bounds = object.contentBounds();
                if (!bounds.overlaps(area))
                    return;
                underNote[&object] = bounds;
                if (const auto before = wasUnderNote_.find(&object);
                    before != wasUnderNote_.end() && before->second == bounds)
                    hidden.insert(fmt::format("{}: {} at {} {} {} {}, under {} {} {} {}", scene, what, bounds.left,
                                              bounds.top, bounds.right, bounds.bottom, area.left, area.top, area.right,
                                              area.bottom));
            };
            for (const DisplayObject* button : drive::liveButtons(*this))
                if (!covers(button->contentBounds(), runtime().display.screen()))
                    check(*button, "the button " + button->name);
            for (const DisplayObject* text : drive::visibleTextObjects(*this))
                if (!isWithin(*text, *note))
                    check(*text, "the text " + *drive::textOf(*text));
        }
        wasUnderNote_ = std::move(underNote);
    }

    int steps_ = 0;
    std::map<const DisplayObject*, Rect> wasUnderNote_;
};

struct Stop {
    // Not an aggregate, so that a list of stops can't run two scripts into one stop.
    Stop(const char* script, const char* meanwhile = "") : script(script), meanwhile(meanwhile) {}

    const char* script;
    /// What the player does while the note is shown.
    const char* meanwhile;
};

const std::string toTitle =
    std::string(drive::rewardScripts::pastFirstSteps) + "set visitTitle 3\nrender title\nwait 2500";

/// Each stop leads on from the one before. The game raises notes of its own on Election Central, the share popup and
/// the prize card; at every stop a saved picture raises one more.
const Stop tour[] = {
    "until scene pickCandidate\nwait 1500",
    toTitle.c_str(),
    "tap electionButton\nuntil button notifyButton",
    "back\nwait 800\ntap playButton\nuntil button primaryButton",
    "back\nwait 500\nback\nuntil button noButton",
    "tap noButton\nwait 300\ntap moreButton\nuntil text example.org",
    "back\nwait 300\ntap tshirtButton\nuntil button noShirt",
    "tap noShirt\nwait 500\ntap optionButton\nwait 1500",
    R"(render shop {"prevScreen": "title"}
       wait 1500)",
    "tap olaf_quillby_beach\ntap gachaButton\nwait 800",
    R"(render gameScene {"us_state": "vermont"}
       wait 2000)",
    {"tap 375 600\nwait 500", "play flawless 4"},
    "tap pauseBtn\nwait 800",
    "back\nuntil button skipButton",
    "tap skipButton\nuntil button giftButton",
    "tap giftButton\nuntil button okButton",
    "tap okButton\nwait 800\ntap dailyButton\nwait 1500",
    "back\nwait 800\ntap shareButton\nuntil button share",
    R"(back
       wait 800
       set triggerTrivia 1
       set visitGameOver 2
       tap replayButton
       until button skipButton
       expect button Hide Ad)",
    "tap skipButton\nuntil button answer",
    "tap answer\nuntil button skip\ntap skip\ntap answer\nuntil button election\ntap skip\nuntil button openButton",
    "tap openButton\nuntil button save",
    "tap save\nuntil button replayButton",
    "tap backButton\nuntil scene selectState\nwait 1000",
};

} // namespace

TEST(Notes, ANoteHidesNoLiveButtonAndNoTextOnAnyScreenAtAnyShape) {
    for (const Size shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        Watched game(shape);
        const auto visit = [&](const Stop& stop) {
            SCOPED_TRACE(stop.script);
            game.run(stop.script);
            const int looks = game.looksAtNotes;
            game.savePicture();
            game.run(stop.meanwhile);
            EXPECT_TRUE(game.notesEnd(10s));
            EXPECT_GT(game.looksAtNotes, looks);
        };
        std::ranges::for_each(tour, visit);

        // A game reaches the state's screen only by chance; points enough for the top rank reach it at once.
        visit(R"(set tutorialStep 11
                 set campaignProgress.vermont 4
                 render gameScene {"us_state": "vermont"}
                 wait 2000)");
        game.app()
            .root
            .make<game::ContinuePopup>(game::ContinueArgs{
                .failImg = "mission_failed", .us_state = "vermont", .score = 9'999'999, .total = 9'999'999})
            ->open(false);
        visit("until text YOU'VE WON THE STATE!");
        EXPECT_THAT(game.hidden, IsEmpty());
    }
}

TEST(Notes, ARowOfNotesIsReadInTurnAndSoonGone) {
    Watched game({750, 1334});
    game.run(tour[0].script);
    game.run(tour[1].script);
    for (const char* achievement : {"stop_100", "visit_election", "rank_up_state", "reach_max_state", "unlock_3"})
        game.services().interfaces().gameServices.reportAchievement(std::string("hustings_havoc.") + achievement, 100,
                                                                    {});
    game.savePicture();
    game.services().interfaces().notifications.schedule(1s, "Three new states are ready. Time to play!");

    // A note is read when all of its words lie on its plate and on the screen, at no less than 16 units tall.
    std::vector<std::string> read;
    const Rect& screen = game.runtime().display.screen();
    const auto readNote = [&] {
        const auto* note = dynamic_cast<const engine::Group*>(drive::findShown(game, "note"));
        if (!note)
            return;
        const Rect plate = note->children().front()->contentBounds();
        std::string line;
        bool legible = true;
        for (const DisplayObject* text : drive::visibleTextObjects(game))
            if (const Rect bounds = text->contentBounds(); isWithin(*text, *note)) {
                line += (line.empty() ? "" : " ") + *drive::textOf(*text);
                legible = legible && covers(plate, bounds) && covers(screen, bounds) && bounds.height() >= 16;
            }
        if (legible && !line.empty() && (read.empty() || read.back() != line))
            read.push_back(line);
    };
    EXPECT_TRUE(game.waitUntil([&] { return readNote(), !hasNote(game.runtime().display.overlay()); }, 13s));
    EXPECT_THAT(read,
                ElementsAre("Achievement unlocked! Iron Umbrella", "Achievement unlocked! Informed Voter",
                            "Achievement unlocked! Rising in the Polls", "Achievement unlocked! Landslide",
                            "Achievement unlocked! Dressed for Office", MatchesRegex("Picture saved .+/Hustings Havoc"),
                            "Three new states are ready. Time to play!"));
}
