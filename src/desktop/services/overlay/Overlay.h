#pragma once

#include "desktop/services/overlay/Card.h"
#include "engine/host/Dialogs.h"

#include <deque>

namespace engine {
class Runtime;
}

namespace desktop {

/// All that the desktop shows in front of the game: modal cards, the activity indicator and passing notes.
class Overlay : public engine::Dialogs {
public:
    explicit Overlay(engine::Runtime& runtime);
    ~Overlay() override;

    void showAlert(const engine::Alert& alert, Reply onReply = {}) override;
    void setActivityIndicator(bool shown) override;

    /// Opens in front of any other, until a button is pressed, Esc dismisses it or its `lifetime` is over.
    void showCard(const Card& card, Reply onReply = {}, std::optional<engine::Duration> lifetime = {});
    /// Slides down from the top edge for a few seconds, after any earlier ones, and takes no touches. The heading may
    /// be empty.
    void showNote(std::string heading, std::string message);
    /// For what a service keeps in front of the game but behind all of the above.
    engine::Group& backdrop() const { return *backdrop_; }

    /// The labels of the frontmost card.
    std::vector<std::string> openButtons() const;
    /// Presses a button of the frontmost card. False when it has no such button.
    bool answer(std::string_view label);

private:
    struct Modal {
        engine::Group* view;
        std::vector<std::string> buttons;
        Reply onReply;
    };
    struct Note {
        std::string heading;
        std::string message;
    };

    void close(engine::Group& view, std::optional<int> button);
    bool onKey(const engine::KeyEvent& event);
    void slideNextNote();
    void leave(engine::Group& note);

    engine::Display& display_;
    /// From back to front.
    engine::Ref<engine::Group> backdrop_, indicator_, cards_, noteLayer_;
    std::vector<Modal> modals_;
    std::deque<Note> notes_;
    engine::Scope scope_;
};

} // namespace desktop
