#pragma once

#include "game/Root.h"
#include "game/controller/Button.h"
#include "plugins/Stage/Scene.h"
#include "plugins/Stage/SceneGroup.h"

namespace game {

/// A scene of this game. Its layout is "assets/layouts/" + its name + ".json".
class Scene : public plugins::Scene {
public:
    Root& root;
    /// The screen's width and height.
    const float W;
    const float H;

    /// The scene's display group, which finds the layout's elements by name. There from `enter` on.
    plugins::SceneGroup& stage() const { return *stage_; }
    /// Ends as soon as the scene starts to leave, unlike `scope()`, which lasts through its last fade.
    Scope& staying() { return staying_; }

protected:
    explicit Scene(Root& root);

    /// The layout has been built.
    virtual void enter(const SceneParameters& parameters) = 0;
    /// Another scene has been asked for. Called once; `fadeOutWith` makes the change wait.
    virtual void leave() {}

    /// Offers the layout a delegate of that name. Call it in the constructor.
    void bind(std::string name, Button::Delegate delegate);
    /// Holds the change while `cover` fades to opaque.
    void fadeOutWith(DisplayObject& cover, Duration time);

private:
    Scope staying_{scope()};
    plugins::SceneGroup* stage_ = nullptr;
};

} // namespace game
