#pragma once

#include "brio/Root.h"
#include "game/constants.h"
#include "game/events.h"
#include "game/keys.h"

namespace plugins {
class Stage;
} // namespace plugins

namespace game {

using namespace vocabulary;
using engine::Text;

struct Campaign;

/// What a scene is told when it is rendered. Each reads only its own members.
struct SceneParameters {
    /// The play scene: the state's rank and key.
    int gameLevel = 1;
    std::string us_state;
    /// The shop: "title" returns there, anything else to the map.
    std::string prevScreen;
    /// The title: skips the jingle.
    bool noIntro = false;
};

/// The framework's root, with the plugins and the services of this game.
class Root : public brio::Root {
public:
    Root(engine::Runtime& runtime, engine::Services& services);
    ~Root();

    plugins::Stage& Stage() const;

    /// Constructs a view, a popup or a play object from this root and `arguments`, at the front of the stage.
    template <class T, class... Arguments>
    Ref<T> make(Arguments&&... arguments) {
        return display.make<T>(*this, std::forward<Arguments>(arguments)...);
    }

    void renderScene(std::string_view name, bool force = false, SceneParameters parameters = {}) const;

    /// "data/gameLevel.json", read on first use.
    const Campaign& campaign();
};

} // namespace game
