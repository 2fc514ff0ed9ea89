/*
 * Checks the root object and the helpers around it, mostly through a fresh TestFramework per test
 * so that constants, plugins and log text don't carry over. Constants are written, overridden and
 * released, and plugins are offered before they are published by name. Name lookup, screen
 * measures and log output are compared for different device facts. The last test needs no
 * framework, as it calls the string, math and table functions directly.
 */
#include "brio/bus/namespaces.h"
#include "brio/math.h"
#include "brio/strings.h"
#include "brio/table.h"
#include "support/TestFramework.h"

#include <gmock/gmock.h>

namespace {

using namespace brio;
using namespace testing;
using support::TestFramework;

auto throwsText(const std::string& text) {
    return ThrowsMessage<std::exception>(StrEq(text));
}

TEST(Constants, AreWrittenOnceUnlessFalseAndOverriddenFreely) {
    Constants constants;
    constants.write("hitter_active", 200.0);
    // Names are stored in capitals, so the lower-case name that was written finds nothing, while a
    // second write in capitals collides with it.
    EXPECT_EQ(constants.find("hitter_active"), nullptr);
    EXPECT_THAT([&] { constants.write("HITTER_ACTIVE", 300.0); },
                throwsText("Attempting to change constant HITTER_ACTIVE from 200 to 300"));
    // False counts as not yet written: it may become true once, but true may not go back to false.
    constants.write("BUILD", false);
    constants.write("BUILD", true);
    EXPECT_ANY_THROW(constants.write("BUILD", false));

    const Tunable active{"HITTER_ACTIVE", 0};
    constants.override(active, 1.4);
    // While an override is in place, a write changes the override and neither throws nor touches
    // the 200 beneath it. Lifting the override with `nullopt` brings the 200 back.
    constants.write("HITTER_ACTIVE", 7.0);
    EXPECT_EQ(constants[active], 7);
    constants.override(active.key, std::nullopt);
    EXPECT_EQ(constants[active], 200);
}

struct CounterNamespace {
    Phase<> tick{"counter_event", "tick"};
};

struct Counter : Plugin {
    static constexpr std::string_view name = "Counter";
    struct Parameters {
        int start = 0;
    };
    static constexpr CounterNamespace events{};

    Counter(Root&, const Parameters& parameters) : count(parameters.start) {}
    int count;
};

TEST(Root, PublishesAPluginAfreshAndRegistersItsEvents) {
    TestFramework test;
    Root& root = test.root;
    // Until the plugin is offered and published, both its name and its event are unknown, and
    // using either one throws.
    EXPECT_ANY_THROW(root.plugin("Counter"));
    EXPECT_ANY_THROW(root.dispatcher.send(Counter::events.tick));

    root.offer<Counter>();
    root.plugin("Counter");
    // Publishing again replaces the earlier instance: the count is 5 from these parameters, no
    // longer the default 0.
    root.plugin("Counter", Counter::Parameters{5});
    EXPECT_EQ(root.published<Counter>().count, 5);
    EXPECT_THAT(root.events.find("COUNTER"), Pointee(ElementsAre("tick")));

    root.plugins.add("com.plugins.Empty.plugin", [](const std::any&) { return PluginDescriptor{}; });
    EXPECT_THAT([&] { root.plugin("Empty"); }, throwsText("Not a valid plugin"));
    EXPECT_THAT([&] { root.extend({"table", "tables"}); }, throwsText("Not a valid extend: tables"));
}

TEST(Root, ResolvesModulesThenFieldsThenConstantsThenTheHook) {
    TestFramework test;
    Root& root = test.root;
    // The constants take the names of a module and a field on purpose: `loop` and `screenWidth`
    // must still resolve to those, and only `SPEED` reaches its constant.
    for (const char* name : {"loop", "screenWidth", "SPEED"})
        root.constants.override(name, 1.0);
    EXPECT_FALSE(root.resolve("other").has_value());
    root.hook([](std::string_view) { return 42; });

    EXPECT_EQ(std::any_cast<Loop*>(root.resolve("loop")), &root.loop);
    EXPECT_EQ(std::any_cast<float>(root.resolve("screenWidth")), 750);
    EXPECT_EQ(std::get<double>(std::any_cast<Constant>(root.resolve("SPEED"))), 1);
    EXPECT_EQ(std::any_cast<int>(root.resolve("other")), 42);
}

TEST(Root, MeasuresTheScreenLessAmazonsBarOrTheStatusBar) {
    TestFramework test({.facts = {.platformName = "Android", .model = "Kindle Fire", .statusBarPixels = 40}});
    // The bar takes 10 of the 1334 units, and the centre is 1324 / 2 = 662.
    EXPECT_EQ(test.root.screenHeight, 1324);
    EXPECT_EQ(test.root.centerY, 662);
    // With a status bar the area runs from 40 to the full 1334, so the centre moves to (40 + 1334)
    // / 2 = 687.
    test.root.setStatusBar(engine::StatusBar::dark);
    EXPECT_EQ(test.root.screenTop, 40);
    EXPECT_EQ(test.root.screenBottom, 1334);
    EXPECT_EQ(test.root.centerY, 687);
    EXPECT_EQ(Platform({.platformName = "iPhone OS", .model = "iPod touch"}).model, std::nullopt);
}

TEST(Logging, DependsOnThePlatformAndOnVerbose) {
    const auto printed = [](engine::DeviceFacts facts) {
        TestFramework test({.facts = std::move(facts)});
        // Starting the framework may log text of its own, which must not count as printed.
        test.logged.clear();
        test.root.print({"a", "b"});
        return test.logged;
    };
    EXPECT_EQ(printed({.platformName = "Android"}), "a\tb\n");
    EXPECT_EQ(printed({.isSimulator = true}), "\nOutput mutiple: \ta\tb\n");
    EXPECT_EQ(printed({.platformName = "Win"}), "");

    TestFramework test({.facts = {.isSimulator = true}});
    EXPECT_THAT(test.logged, HasSubstr("#                   Extending everything                  #"));
    test.root.console.banner("warning", "x");
    EXPECT_THAT(test.logged, HasSubstr('\t' + std::string(26, '#') + " warning " + std::string(24, '#') + '\n'));
    test.logged.clear();
    // The 56 letters don't fit behind the first `# `, so that line stays empty and they go on the
    // next.
    test.root.console.log(std::string(56, 'w'));
    EXPECT_EQ(test.logged, "\n\t# \n\t# " + std::string(56, 'w') + " \n");
    test.logged.clear();
    test.root.constants.write("VERBOSE", false);
    test.root.console.log();
    EXPECT_EQ(test.logged, "");
}

TEST(Extensions, SplitReadAndMeasure) {
    // Spaces at the ends are dropped, but two in a row enclose an empty part.
    EXPECT_THAT(split(" a  b "), ElementsAre("a", "", "b"));
    EXPECT_THAT(split(""), IsEmpty());
    for (const auto& [text, number] : {std::pair{" -1.5e2 ", -150.0}, {"0x1F", 31}, {"+.5", 0.5}})
        EXPECT_EQ(toNumber(text), number) << text;
    for (const char* text : {"", " ", "inf", "nan", "1e999", "--1", "3 4", "0x"})
        EXPECT_EQ(toNumber(text), std::nullopt) << text;

    EXPECT_EQ(distance({0, 0}, {1, 1}), 2);
    // The y axis points down, so (0, -10) lies straight up: 270 degrees clockwise from the right,
    // or 0 when counted from north.
    EXPECT_EQ(angle({0, 0}, {0, -10}), 270);
    EXPECT_EQ(angle({0, 0}, {0, -10}, Zero::north), 0);

    engine::Random random;
    std::vector list{1, 2, 2, 3, 4, 5};
    EXPECT_THAT(shuffle(list, random),
                AllOf(UnorderedElementsAre(1, 2, 2, 3, 4, 5), Not(ElementsAre(1, 2, 2, 3, 4, 5))));
    EXPECT_EQ(instances(list, 2), 2);
    EXPECT_EQ(search(std::map<char, int>{{'a', 1}, {'b', 2}}, 2), 'b');
}

} // namespace
