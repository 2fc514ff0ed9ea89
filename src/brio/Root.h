#pragma once

#include "brio/Console.h"
#include "brio/Constants.h"
#include "brio/Loop.h"
#include "brio/Platform.h"
#include "brio/Print.h"
#include "brio/ScreenMetrics.h"
#include "brio/audio/Audio.h"
#include "brio/bus/Dispatcher.h"
#include "brio/bus/Events.h"
#include "brio/display/DisplayMethods.h"
#include "brio/display/Fonts.h"
#include "brio/store/Data.h"
#include "engine/Runtime.h"

namespace engine {
struct Services;
}

namespace brio {

class Debug;
class Inventory;

/// The interface that a plugin publishes.
class Plugin {
public:
    virtual ~Plugin() = default;
};

struct PluginDescriptor {
    std::string name;
    std::unique_ptr<Plugin> interface;
    /// Whether the plugin has an events file.
    bool events = false;
};

/// The framework's root: it owns the framework's modules, the plugins and the screen metrics, and is passed to
/// everything that uses them.
class Root : public ScreenMetrics {
public:
    static constexpr std::string_view path = "com.brio.";

    Root(engine::Runtime& runtime, engine::Services& services);
    Root(const Root&) = delete;
    Root& operator=(const Root&) = delete;
    ~Root();

    engine::Runtime& runtime;
    engine::Services& services;
    engine::Random& random;
    /// Kilobytes by which memory grew as the root ("brio") and each extension loaded.
    std::map<std::string, double, std::less<>> footprint;

    // The scale facts: sheets are drawn as they are, and come in one resolution.
    const float scale = 1;
    const float adjustedScale = 1;
    const std::string suffix;

    const Platform platform;
    Constants constants;
    Print print;
    Console console;
    Events events;
    Dispatcher dispatcher;
    Loop loop;
    Data data;
    DisplayMethods displayMethods;
    DisplayHelpers display;
    AtlasCache atlas;
    Fonts fonts;
    Audio audio;

    /// Lasts as long as the root.
    Scope scope;

    // Made on first use.
    Inventory& inventory();
    Debug& debug();
    /// Once the developer's print window has been opened: the window, and where it first stood.
    Ref<Group> printWindow;
    float printYpos = 0;

    /// Loads the named library extensions in order, or with none all nine. Throws at a name that is none of them.
    void extend(std::vector<std::string_view> names = {});

    /// What "com.plugins.NAME.plugin" does with the plugin's parameters.
    Registry<std::function<PluginDescriptor(const std::any& parameters)>> plugins;
    /// Makes a plugin class loadable under its `name`. It is constructed from the root and, if it has that type,
    /// its `Parameters`; its `events`, if any, are its events file.
    template <class T>
    void offer();
    /// Loads a plugin afresh and publishes its interface.
    void plugin(std::string_view name, const std::any& parameters = {});
    /// Throws when the plugin hasn't been loaded.
    template <class T>
    T& published() const {
        return static_cast<T&>(published(T::name));
    }

    /// Looks a plain name up: a pointer to a module or a plugin, a field of the root, a `Constant`, or what the
    /// hook makes of it. Empty when it names nothing.
    std::any resolve(std::string_view name);
    void hook(std::function<std::any(std::string_view name)> resolver);

    /// Measures the screen again. `turned` makes its width and its height trade places.
    void computeScreenMetrics(bool turned = false);
    /// The normal and the dark bar take their height off the top of the metrics, at every call.
    void setStatusBar(engine::StatusBar mode);

protected:
    /// Ends the plugins and everything on the stage. A derived root calls it before its own members go.
    void shutDown();

private:
    Plugin& published(std::string_view name) const;

    /// The screen without the allowance for Amazon's bar.
    Rect screen_;
    std::unique_ptr<Inventory> inventory_;
    std::unique_ptr<Debug> debug_;
    std::vector<PluginDescriptor> loaded_;
    std::function<std::any(std::string_view)> hook_;
};

template <class T>
void Root::offer() {
    const std::string folder = "com.plugins." + std::string(T::name);
    constexpr bool hasEvents = requires {
        T::events;
    };
    if constexpr (hasEvents)
        events.files.add(folder + ".events", phasesOf(T::events));
    plugins.add(folder + ".plugin", [this]([[maybe_unused]] const std::any& given) {
        PluginDescriptor descriptor{.name = std::string(T::name), .events = hasEvents};
        if constexpr (requires { typename T::Parameters; }) {
            using Parameters = typename T::Parameters;
            descriptor.interface =
                std::make_unique<T>(*this, given.has_value() ? std::any_cast<Parameters>(given) : Parameters{});
        } else {
            descriptor.interface = std::make_unique<T>(*this);
        }
        return descriptor;
    });
}

} // namespace brio
