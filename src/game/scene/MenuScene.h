#pragma once

#include "game/scene/Scene.h"

namespace game {

class vAvatar;

inline constexpr std::string_view menuMusic = "music/splash.mp3";

/// A scene that fades in from black and out to it again. Its layout has an opaque element named "black".
class MenuScene : public Scene {
protected:
    explicit MenuScene(Root& root) : Scene(root) {}

    /// Makes whatever the layout doesn't. The fade starts afterwards.
    virtual void build(const SceneParameters& parameters) = 0;
    /// The scene has faded in.
    virtual void revealed() {}
    /// An override must call this one.
    void leave() override;

    DisplayObject& black() const { return *stage().get("black"); }

    /// Makes a view in the scene's group, on the layer that it asks for.
    template <class T, class... Arguments>
    Ref<T> add(Arguments&&... arguments) {
        auto view = root.make<T>(std::forward<Arguments>(arguments)...);
        stage().insert(view);
        return view;
    }
    /// Puts an object into the scene's group, on that layer.
    void place(const Ref<DisplayObject>& object, float z) const;
    /// The menus' blue backdrop, on layer 1.
    void addBackground() const;
    /// The player's hero, in the middle, standing that share of the way down the screen.
    Ref<vAvatar> addHero(float down, float z) const;

    /// A delegate that answers a tap with the button sound and `action`, until the scene starts to leave.
    Button::Delegate onClick(Callback action);
    /// Back to the title, without its jingle.
    void returnToTitle() const { root.renderScene("title", true, {.noIntro = true}); }

private:
    void enter(const SceneParameters& parameters) final;
};

} // namespace game
