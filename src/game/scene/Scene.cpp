/*
 * Turns the stage's events into the life of a scene: `ready` stores the display group and calls
 * `enter`, and `change` ends `staying_` before it calls `leave`. Work tied to `staying_` thus
 * stops at once, while a closing fade, tied to `scope()`, can still run.
 */
#include "game/scene/Scene.h"

#include "engine/host/Dialogs.h"
#include "engine/host/Services.h"
#include "plugins/Stage/Stage.h"

namespace game {

Scene::Scene(Root& root) : plugins::Scene(root), root(root), W(root.screenWidth), H(root.screenHeight) {
    root.dispatcher.subscribe(staying_, plugins::STAGE.ready, [this](const plugins::SceneNews& news) {
        stage_ = news.collection;
        const auto* parameters = std::any_cast<SceneParameters>(&news.parameters);
        try {
            enter(parameters ? *parameters : SceneParameters{});
        } catch (const std::exception& error) {
            // Half a scene can be neither played nor left.
            staying_.end();
            this->root.services.dialogs.showAlert(
                {.title = "The Game's Files Are Damaged", .message = error.what(), .buttons = {"Quit"}},
                [&runtime = this->root.runtime](auto) { runtime.requestExit(); });
            throw;
        }
    });
    root.dispatcher.subscribe(staying_, plugins::STAGE.change, [this] {
        staying_.end();
        leave();
    });
}

void Scene::bind(std::string name, Button::Delegate delegate) {
    delegates.add(std::move(name), [guarded = staying_.guard(std::move(delegate))](DisplayObject& element) {
        buttonOf(element).delegate = guarded;
    });
}

void Scene::fadeOutWith(DisplayObject& cover, Duration time) {
    // Paused before the fade starts and resumed when it ends; without the resume the next scene
    // would not come.
    root.Stage().pauseChange();
    // An entrance fade still running on the cover would pull its alpha the other way.
    cover.cancelTransitions();
    scope().to(cover, {.time = time, .alpha = 1}, [this] { root.Stage().resumeChange(); });
}

} // namespace game
