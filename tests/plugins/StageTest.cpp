/*
 * Drives the scene stage through scene changes, layouts built from JSON, layer order and live
 * reload. The fixture writes layouts into a temporary resource folder, registers scenes, a view
 * and a controller under their module paths, and turns stage events into a short text. Scenes add
 * to the same text, so one comparison shows how the events and the making of a scene interleave.
 * Reading the text also clears it, and counts of objects, timers and listeners reveal what a scene
 * leaves behind.
 */
#include "plugins/Stage/Stage.h"
#include "brio/display/Paragraph.h"
#include "plugins/Stage/MovieClip.h"
#include "support/TempResources.h"
#include "support/TestFramework.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace plugins;
using namespace testing;

/// Takes 250 ms to leave, and keeps a timer, a loop entry and an object outside its group meanwhile.
class SlowScene : public Scene {
public:
    SlowScene(brio::Root& root, std::string& story) : Scene(root) {
        story += "made ";
        delegates.add("onPress", [](DisplayObject& element) { element.rotation = 45; });
        // The comma expression records the touch and then returns true.
        touchHandlers.add("onTouch", [&story](DisplayObject&, const Touch&) { return story += "touch ", true; });
        scope().every(1s, [] {});
        root.loop.start(
            scope(), [] {}, "game");
        removeWithScene(root.display.newGroup());
        // The scene is made after its own change was announced, so the first change heard here is
        // the one that replaces it.
        root.dispatcher.subscribe(staying_, STAGE.change, [this, &root] {
            // Ends the subscription first, so that a further request during the pause does not
            // pause the change again or start a second timer.
            staying_.end();
            root.published<Stage>().pauseChange();
            scope().after(250ms, [&root] { root.published<Stage>().resumeChange(); });
        });
    }

private:
    // A scope within the scene's own, so the subscription can end early while the timers of the
    // scene go on.
    Scope staying_{scope()};
};

// A base and not a member of the fixture, because bases are built in order and the framework's
// constructor already needs the folder's path.
struct Resources {
    support::TempResources resources;
};

struct Composer : Test, Resources, support::TestFramework {
    Composer() : TestFramework(support::onAndroid(resources.path())) {
        resources.write("layouts/empty.json", "{}");
        resources.write("layouts/other.json", "{}");
        // `button` and `plain` are views, `back` is a primitive told by its fields. They differ in
        // layer, handlers and scales so that several tests can share one layout.
        resources.write("layouts/slow.json", R"({
            "button": {"class": "view.vBox", "xScale": 3, "z": 5, "delegate": "onPress"},
            "plain": "view.vBox",
            "back": {"width": "1W", "height": "0.5H", "_orient": true, "_x": 0.5, "_y": -0.5, "_screenY": "bottom",
                     "y": 3, "xScale": 2, "z": -1, "touch": "onTouch", "_controller": "view.cBox"}})");
        root.offer<Stage>();
        root.plugin("Stage", Stage::Parameters{.defaultOrientation = ScreenShape::portrait, .autoOrient = true});
        Modules& modules = stage().modules;
        modules.scenes.add("com.scene.slow", [this] { return std::make_unique<SlowScene>(root, story); });
        for (const char* path : {"com.scene.empty", "com.scene.other"})
            modules.scenes.add(path, [this] { return std::make_unique<Scene>(root); });
        // With `namesake`, view vBox also gets controller cBox, though the layout does not name it
        // for `button`.
        modules.views.add("com.view.vBox",
                          {[this](const LayoutEntry&) { return root.display.newGroup(); }, {.namesake = true}});
        // Copies the scale as it is at the time of the call, which shows whether the controller
        // ran before or after the fields were set.
        modules.controllers.add("com.view.cBox", [](DisplayObject& object) { object.yScale = object.xScale; });
        for (const auto& phase : {STAGE.change, STAGE.render, STAGE.ready})
            root.dispatcher.subscribe(scope, phase, [this, phase](const SceneNews& news) {
                // Keeps what follows the last dot, so "com.scene.slow" is told as "change:slow".
                // Without a dot, rfind gives npos, and adding 1 wraps to 0, which keeps the whole
                // name.
                story +=
                    std::string(phase.phase) + ':' + std::string(news.target.substr(news.target.rfind('.') + 1)) + ' ';
            });
    }

    Stage& stage() { return root.published<Stage>(); }
    SceneGroup& scene() { return *stage().getCurrentScene(); }
    std::string told() { return std::exchange(story, ""); }
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (const auto& child : scene().children())
            names.push_back(child->name);
        return names;
    }
    std::array<int, 3> alive() {
        // Lets one frame pass before counting, so that work due in the next frame is included.
        step();
        return {runtime.display.objectCount(), runtime.scheduler.active(engine::Task::Kind::timer),
                runtime.scheduler.active(engine::Task::Kind::listener)};
    }
    engine::Ref<SceneGroup> build(const char* layout) {
        return stage().render(parseLayout(engine::Json::parse(layout), root));
    }

    std::string story;
};

TEST_F(Composer, AHeldChangeEndsInTheLastRequestAndLeavesNothingBehind) {
    stage().renderScene("empty");
    const auto before = alive();
    stage().renderScene("slow");
    EXPECT_EQ(told(), "change:empty render:empty ready:empty change:slow made render:slow ready:slow ");

    // The first request starts the pause of 250 ms and the second only replaces the target. So
    // `other` is announced but never rendered, and the pause is not prolonged.
    stage().renderScene("other");
    stage().renderScene("empty");
    wait(200ms);
    EXPECT_EQ(told(), "change:other change:empty ");
    EXPECT_EQ(scene().sceneName, "slow");
    wait(50ms);
    EXPECT_EQ(told(), "render:empty ready:empty ");
    // The slow scene's timer, loop entry and separate group must all be gone with it.
    EXPECT_EQ(alive(), before);
    EXPECT_EQ(log.faults(), 0);
}

TEST_F(Composer, WiresViewsAndPrimitivesInTheirOwnOrders) {
    stage().renderScene("slow");
    // The controller copied an xScale of 1 before the entry set it to 3. For `back` the entry's 2
    // was set first and then copied.
    EXPECT_EQ(scene().get("button")->yScale, 1) << "a view's controller comes before its entry's fields";
    EXPECT_EQ(scene().get("back")->yScale, 2) << "and a primitive's after them";
    EXPECT_EQ(scene().get("button")->rotation, 45);
    // On 750 x 1334 this is 0.5 * 750 = 375 across and 1334 - 0.5 * 1334 + 3 = 670 down. Turned to
    // 1334 x 750 it becomes 667 and 750 - 375 + 3 = 378.
    EXPECT_EQ(scene().get("back")->position(), Point(375, 670));
    runtime.orientation.emit(engine::Orientation::landscapeLeft);
    EXPECT_EQ(scene().get("back")->position(), Point(667, 378));

    told();
    touch(Touch::Phase::began, {375, 600});
    // Only the beginning may reach the handler, so the same touch is cut off halfway.
    scene().allowTouch = false;
    touch(Touch::Phase::ended, {375, 600});
    EXPECT_EQ(told(), "touch ");
}

TEST_F(Composer, SortsByLayerAndThenByInsertion) {
    stage().renderScene("slow");
    const auto late = root.display.newGroup();
    late->name = "late";
    scene().insert(late);
    // `late` has no layer of its own and shares the one of `plain`, between -1 and 5, where it
    // comes second because it was inserted later.
    EXPECT_THAT(order(), ElementsAre("back", "plain", "late", "button"));
    scene().setZ(*scene().get("plain"), 10);
    EXPECT_EQ(scene().find("late"), late);
    late->remove();
    EXPECT_THAT(order(), ElementsAre("back", "button", "plain"));
    EXPECT_EQ(scene().find("late"), nullptr);
}

TEST_F(Composer, TellsPrimitivesByTheirFields) {
    // The images are 1 and 2 pixels wide, so the width of the clip tells which frame is showing.
    resources.write("run-a.png", engine::encodePng({1, 1}));
    resources.write("run-b.png", engine::encodePng({2, 2}));
    const auto group = build(R"({
        "ball": {"radius": 4, "color": [255, 0, 0], "group": "box", "z": 2, "bodyType": "static"},
        "words": {"text": "a b c", "width": 2, "fontSize": 10, "group": "box"},
        "label": {"text": "a", "group": "nowhere"},
        "box": {"isGroup": true},
        "run": {"path": "run", "frames": ["a", "b"], "loop": 1, "delay": 100, "isGroup": true},
        "half": {"width": 5},
        "nothing": {"x": 1}})");
    EXPECT_EQ(group->get<Shape>("ball")->fillColor, "f00"_rgb);
    // `words` is in the same box, but the layer 2 of `ball` puts it last.
    EXPECT_EQ(group->get<Group>("box")->children().back(), group->get("ball"));
    EXPECT_EQ(runtime.physics.bodyCount(), 1);
    // A width of 2 is too narrow for two words, so each gets a line of its own.
    EXPECT_EQ(group->get<brio::Paragraph>("words")->numChildren(), 3);
    // The entry names a group that does not exist, and its label ends up removed.
    EXPECT_TRUE(group->get<engine::Text>("label")->isRemoved());
    EXPECT_EQ(group->find("half"), nullptr);
    // The whole log is compared, so `half`, which has a width but no height, is left out without a
    // message.
    EXPECT_EQ(logged, "No type detected for {\"x\":1}\n");
    wait(100ms);
    EXPECT_EQ(group->get<MovieClip>("run")->width(), 1);
    wait(100ms);
    EXPECT_EQ(group->get<MovieClip>("run")->width(), 2);
}

TEST_F(Composer, TheLiveReloadFollowsEditsAndOutlastsBrokenOnes) {
    root.constants.write("LAYOUT", true);
    stage().renderScene("other");
    stage().renderScene("slow");
    wait(500ms);
    // While layouts are watched, requests wait for the next check and the last one wins, so
    // `other` is not even announced. Asking again for the shown scene changes nothing.
    EXPECT_EQ(told(), "change:slow made render:slow ready:slow ");
    stage().renderScene("slow");
    wait(500ms);
    EXPECT_EQ(told(), "");

    // One text that is not JSON, one unknown view and one misspelt field beside a valid one. Each
    // must give a single line in the log and leave the scene standing.
    for (const char* broken : {"{", R"({"a": "view.vNone"})", R"({"a": {"radius": 1, "alhpa": 0}})"}) {
        logged.clear();
        resources.write("layouts/slow.json", broken);
        wait(500ms);
        EXPECT_THAT(logged, StartsWith("layouts/slow.json: "));
        EXPECT_EQ(std::ranges::count(logged, '\n'), 1);
    }
    EXPECT_EQ(told(), "");

    resources.write("layouts/slow.json", R"({"edited": "view.vBox"})");
    // Long enough for a check of the file and for the 250 ms that the old scene takes to leave.
    wait(500ms);
    EXPECT_EQ(told(), "change:slow made render:slow ready:slow ");
    EXPECT_THAT(order(), ElementsAre("edited"));

    // The flag forces a render though neither the scene nor its file has changed.
    stage().renderScene("slow", true);
    wait(500ms);
    EXPECT_THAT(told(), EndsWith("change:slow made render:slow ready:slow "));
    stage().setRefreshInterval(1s);
    wait(1500ms);
    // The text was emptied just before and no file was edited, so a further render must have taken
    // place since.
    EXPECT_THAT(told(), EndsWith("ready:slow "));
}

} // namespace
