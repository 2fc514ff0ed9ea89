#pragma once

#include "brio/bus/Record.h"
#include "engine/files/Json.h"

/// The framework's own namespaces.
namespace brio {

/// The file, plugin or loop group that a message is about.
struct Target {
    std::string_view target;
};

struct DataSet {
    std::string_view key;
    const engine::Json& value;
};

inline constexpr struct DataNamespace {
    static constexpr std::string_view name = "data_event";
    Phase<Target> save{name, "save"};
    Phase<Target> load{name, "load"};
    Phase<> reset{name, "reset"};
    Phase<DataSet> set{name, "set"};
} DATA;

struct PluginLoad {
    std::string_view target;
    /// Whether the plugin has an events file.
    bool events = false;
};

inline constexpr struct PluginNamespace {
    static constexpr std::string_view name = "plugin_event";
    Phase<PluginLoad> began{name, "began"};
    Phase<PluginLoad> ended{name, "ended"};
} PLUGIN;

/// The two phases of the game's namespace that the bus itself times.
inline constexpr struct GameClockNamespace {
    static constexpr std::string_view name = "game_event";
    Phase<> pause{name, "pause"};
    Phase<> resume{name, "resume"};
} GAME_CLOCK;

inline constexpr struct LoopNamespace {
    static constexpr std::string_view name = "loop_event";
    Phase<> init{name, "init"};
    Phase<> clean{name, "clean"};
    Phase<> add{name, "add"};
    Phase<> remove{name, "remove"};
    Phase<Target> kill{name, "kill"};
} LOOP;

} // namespace brio
