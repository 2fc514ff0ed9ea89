#pragma once

#include "engine/display/DrawList.h"
#include "engine/display/GlyphAtlas.h"
#include "engine/display/Group.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"

#include <optional>
#include <utility>

namespace engine {

class Assets;
class Renderer;

enum class StatusBar { hidden, normal, translucent, dark };

/// The display tree and the screen it is shown on.
class Display {
public:
    Display(Scheduler& scheduler, Assets& assets, Renderer& renderer, Size screenPixels);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Constructs an object from `arguments` and puts it at the front of the stage.
    template <class T, class... Arguments>
    Ref<T> make(Arguments&&... arguments) {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        stage_->insert(*object);
        created.emit(*object);
        return object;
    }
    Signal<void(DisplayObject&)> created;

    /// The top display level of the game.
    Group& stage() const { return *stage_; }
    /// In front of the stage, for the host's own dialogs.
    Group& overlay() const { return *overlay_; }

    /// Fits an area of content units into the screen, centred. At first a unit is a pixel.
    void setContentSize(Size size);
    Size contentSize() const { return contentSize_; }
    /// The content that the screen shows, which may reach past the content area. A window that is resized later
    /// shows the same, letter-boxed.
    const Rect& screen() const { return screen_; }

    // How the game wants the system's own bars. A host without any ignores them.
    StatusBar statusBar = StatusBar::normal;
    bool immersive = false;

    /// The whole screen as a draw list, for the renderer's present output size.
    const DrawList& paint();
    /// Pictures a part of the space of the object's parent, with nothing in it but the object.
    Bitmap capture(DisplayObject& object, const Rect& area, float pixelsPerUnit);
    /// Writes all of the object as a PNG, also what lies off the screen. It gets a pixel for each of its own units.
    [[nodiscard]] std::error_code save(DisplayObject& object, std::string_view name, Folder folder);
    /// Announces a `save` of the object as it is now, which then need not wait for its images.
    void prepareSave(DisplayObject& object);

    /// How many objects have been made and not removed.
    int objectCount() const { return objectCount_; }

    Scheduler& scheduler() const { return scheduler_; }
    Assets& assets() const { return assets_; }
    Input& input() { return input_; }

private:
    struct Picture {
        DrawList list;
        int width = 0;
        int height = 0;
    };
    /// Where `save` pictures the object, and at how many pixels to its parent's unit. Nothing for an empty object.
    static std::optional<std::pair<Rect, float>> savedArea(const DisplayObject& object);
    Picture paintPicture(DisplayObject& object, const Rect& area, float pixelsPerUnit);

    friend DisplayObject;

    float screenPixelsPerUnit() const;

    Scheduler& scheduler_;
    Assets& assets_;
    Renderer& renderer_;
    Size screenPixels_;
    Size contentSize_;
    Rect screen_;
    int objectCount_ = 0;
    Input input_{*this};
    GlyphAtlas glyphs_;
    DrawList list_;
    Ref<Group> stage_;
    Ref<Group> overlay_;
};

} // namespace engine
