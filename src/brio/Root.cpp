/*
 * Builds the framework's modules around one engine runtime and ties them together. A plugin is
 * built by plugin(), kept in loaded_ and announced on the dispatcher, where a subscription made in
 * the constructor adds its events file. published(), resolve() and shutDown() work from loaded_.
 * The screen metrics are inherited fields, overwritten from the private screen_.
 */
#include "brio/Root.h"

#include "brio/Inventory.h"
#include "brio/bus/namespaces.h"
#include "brio/debug/Debug.h"
#include "brio/table.h"
#include "engine/Memory.h"

namespace brio {

namespace {

constexpr std::array<std::string_view, 9> extensions{"print", "string",     "table",   "math",   "timer",
                                                     "audio", "transition", "network", "display"};

/// The height of the bar that Amazon's tablets keep at the bottom of the screen.
constexpr float amazonBar = 10;

} // namespace

// Members are built in the header's order, where footprint precedes the modules. It starts at
// minus the memory in use and has the later figure added at the end, which leaves the growth:
// -1000 and then +1400 give 400.
Root::Root(engine::Runtime& runtime, engine::Services& services)
    : runtime(runtime), services(services), random(runtime.random), footprint{{"brio", -engine::memoryInUse()}},
      platform(runtime.facts), print(runtime.log, platform), console(runtime.log, platform, constants), events(console),
      dispatcher(runtime.display, *this, events, print), loop(runtime, events, dispatcher, console),
      data(runtime, dispatcher), displayMethods(runtime.display), display(*this), atlas(*this), fonts(*this),
      audio(*this), scope(runtime.scheduler) {
    dispatcher.subscribe(scope, PLUGIN.ended, [this](const PluginLoad& load) {
        if (load.events)
            events.add({events.files.at("com.plugins." + std::string(load.target) + ".events")});
    });
    // Until here the metrics are zero, so the modules built above can't take sizes from them in
    // their constructors.
    computeScreenMetrics();
    footprint["brio"] += engine::memoryInUse();
}

Root::~Root() {
    shutDown();
}

void Root::shutDown() {
    scope.end();
    runtime.display.stage().removeChildren();
    runtime.scheduler.freeRetired();
    // Newest first, so a plugin ends before those loaded ahead of it. The call below then covers
    // whatever the plugins retired as they ended.
    while (!loaded_.empty())
        loaded_.pop_back();
    runtime.scheduler.freeRetired();
}

Inventory& Root::inventory() {
    if (!inventory_)
        inventory_ = std::make_unique<Inventory>(events, dispatcher);
    return *inventory_;
}

Debug& Root::debug() {
    if (!debug_)
        debug_ = std::make_unique<Debug>(*this);
    return *debug_;
}

void Root::extend(std::vector<std::string_view> names) {
    // "all" counts only in first place: {"audio", "all"} loads audio and then throws at "all".
    // Names are checked one by one, so those before a bad name stay loaded.
    if (names.empty() || names.front() == "all") {
        console.banner("Extending everything");
        names.assign(extensions.begin(), extensions.end());
    }
    for (const std::string_view name : names) {
        if (!indexOf(extensions, name))
            throw std::invalid_argument("Not a valid extend: " + std::string(name));
        // An entry in footprint marks an extension as loaded, so a repeated name does nothing.
        if (footprint.contains(name))
            continue;
        const double before = engine::memoryInUse();
        // The other seven are plain functions, with nothing to set up.
        if (name == "print")
            print.install([this] { fonts.print(); });
        else if (name == "audio")
            audio.install();
        footprint["brio"] += footprint[std::string(name)] = engine::memoryInUse() - before;
    }
}

// The new instance is built while the earlier one still exists, so a factory that throws leaves
// the earlier one loaded. After a reload, references and pointers to the earlier instance dangle.
void Root::plugin(std::string_view name, const std::any& parameters) {
    console.log("PLUGIN:: " + std::string(name));
    PluginDescriptor descriptor = plugins.at("com.plugins." + std::string(name) + ".plugin")(parameters);
    if (!descriptor.interface)
        throw std::runtime_error("Not a valid plugin");
    const bool hasEvents = descriptor.events;
    std::erase_if(loaded_, [&](const PluginDescriptor& earlier) { return earlier.name == descriptor.name; });
    loaded_.push_back(std::move(descriptor));
    // Sent last, so that listeners find the new instance through published().
    dispatcher.send(PLUGIN.ended, {name, hasEvents});
}

Plugin& Root::published(std::string_view name) const {
    const auto found = std::ranges::find(loaded_, name, &PluginDescriptor::name);
    if (found == loaded_.end())
        throw std::logic_error("The plugin " + std::string(name) + " isn't loaded");
    return *found->interface;
}

// The first match wins, so a plugin named "data" is hidden by the module. The table is rebuilt at
// each call: its numbers are copies of the present values, and std::any_cast needs their exact
// type, such as float for "scale".
std::any Root::resolve(std::string_view name) {
    const std::pair<std::string_view, std::any> own[] = {{"_C", &constants},
                                                         {"dispatcher", &dispatcher},
                                                         {"events", &events},
                                                         {"data", &data},
                                                         {"platform", &platform},
                                                         {"console", &console},
                                                         {"loop", &loop},
                                                         {"fonts", &fonts},
                                                         {"filename", &runtime.files},
                                                         {"atlas", &atlas},
                                                         {"displayMethods", &displayMethods},
                                                         {"print", &print},
                                                         {"audio", &audio},
                                                         {"display", &display},
                                                         {"path", path},
                                                         {"centerX", centerX},
                                                         {"centerY", centerY},
                                                         {"screenX", screenX},
                                                         {"screenY", screenY},
                                                         {"screenWidth", screenWidth},
                                                         {"screenHeight", screenHeight},
                                                         {"screenLeft", screenLeft},
                                                         {"screenRight", screenRight},
                                                         {"screenTop", screenTop},
                                                         {"screenBottom", screenBottom},
                                                         {"contentWidth", contentWidth},
                                                         {"contentHeight", contentHeight},
                                                         {"scale", scale},
                                                         {"suffix", suffix},
                                                         {"adjustedScale", adjustedScale}};
    // Kept out of the table, because building the table would create the inventory at any lookup.
    if (name == "inventory")
        return &inventory();
    for (const auto& [key, value] : own)
        if (key == name)
            return value;
    // The result holds a Plugin*, not a pointer to the plugin's own class.
    if (const auto found = std::ranges::find(loaded_, name, &PluginDescriptor::name); found != loaded_.end())
        return found->interface.get();
    if (const Constant* constant = constants.find(name))
        return *constant;
    return hook_ ? hook_(name) : std::any();
}

void Root::hook(std::function<std::any(std::string_view)> resolver) {
    // The type is read before the move, which can leave the resolver empty. Passing an empty
    // resolver turns the hook off.
    print(resolver.target_type().name());
    hook_ = std::move(resolver);
}

// Starts again from the engine's screen, dropping any status bar allowance. From an origin of 0, a
// 320 by 480 screen turned becomes 480 by 320; on "amazon" the bottom then moves to 310, so
// centerY is 155.
void Root::computeScreenMetrics(bool turned) {
    const Rect& screen = runtime.display.screen();
    screen_ = turned ? Rect{screen.top, screen.left, screen.bottom, screen.right} : screen;
    Rect usable = screen_;
    if (platform.model == "amazon")
        usable.bottom -= amazonBar;
    static_cast<ScreenMetrics&>(*this) = ScreenMetrics::of(usable);
}

void Root::setStatusBar(engine::StatusBar mode) {
    runtime.display.statusBar = mode;
    // Other modes leave the metrics alone, along with any height taken off earlier.
    if (mode != engine::StatusBar::normal && mode != engine::StatusBar::dark)
        return;
    // Turns device pixels into content units: a bar of 40 pixels on a screen 960 pixels and 480
    // units high takes 20 units.
    screen_.top +=
        runtime.facts.statusBarPixels * runtime.display.screen().height() / runtime.facts.screenPixels.height;
    static_cast<ScreenMetrics&>(*this) = ScreenMetrics::of(screen_);
}

} // namespace brio
