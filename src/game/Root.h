#pragma once

#include "brio/Root.h"
#include "game/constants.h"
#include "game/events.h"
#include "game/keys.h"
#include "game/utils/StorePrices.h"
#include "game/utils/TrackHelp.h"
#include "useCases/Context.h"

namespace plugins {
class Admob;
class GameAnalytics;
class Leaderboards;
class Stage;
class Store;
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

    useCases::Context context;
    TrackHelp trackHelp;

    plugins::Admob& Admob() const;
    plugins::GameAnalytics& GameAnalytics() const;
    plugins::Leaderboards& Leaderboards() const;
    plugins::Stage& Stage() const;
    plugins::Store& Store() const;

    /// Constructs a view, a popup or a play object from this root and `arguments`, at the front of the stage.
    template <class T, class... Arguments>
    Ref<T> make(Arguments&&... arguments) {
        return display.make<T>(*this, std::forward<Arguments>(arguments)...);
    }

    void renderScene(std::string_view name, bool force = false, SceneParameters parameters = {}) const;

    /// "data/gameLevel.json", read on first use.
    const Campaign& campaign();
    /// Asks the store on first use.
    const StorePrices& storePrices();

private:
    std::optional<StorePrices> storePrices_;
};

} // namespace game
