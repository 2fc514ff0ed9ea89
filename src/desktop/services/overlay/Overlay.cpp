/*
 * Keeps four layers above the game and runs what appears in them. Cards are listed in modals_ in
 * the order they opened, so the last entry is the frontmost; a button, the back key, a lifetime or
 * answer() all end in close(), which sends the reply. Notes wait in notes_, whose front is the one
 * on screen. showNote() starts the first, and from then on each note starts its successor when it
 * has slid away.
 */
#include "desktop/services/overlay/Overlay.h"

#include "desktop/services/answerLater.h"
#include "desktop/services/overlay/pieces.h"
#include "engine/Runtime.h"

namespace desktop {

using namespace pieces;
using namespace std::chrono_literals;
using engine::KeyEvent;
namespace easing = engine::easing;

namespace {

/// A slim tab hanging from the middle of the top edge, no wider than its words need. The corners hold the return,
/// pause and settings buttons, the banner and a score of up to seven digits; the coins and the headings begin below
/// its lower edge. So it hides nothing to press or to read.
constexpr engine::Size largestNote{280, 26};
constexpr float noteCornerRadius = 12;
constexpr auto noteSlide = 200ms;
/// Shorter when another note waits, so that none waits for long.
constexpr auto noteShown = 2500ms;
constexpr auto noteShownBeforeNext = 1200ms;

/// Where a note waits, out of sight.
float aboveTheTop(const Rect& screen) {
    // A note's plate reaches 26 below its origin. Waiting 38 above the edge, it ends 12 short of
    // the screen, which leaves room for its outline.
    return screen.top - largestNote.height - noteCornerRadius;
}

engine::Ref<Group> newLayer(engine::Display& display) {
    return std::static_pointer_cast<Group>(group(display.overlay()).shared_from_this());
}

} // namespace

// Each new layer goes in front of the one before. Members are built in the order of their
// declaration, so that order in the header decides which layer covers which.
Overlay::Overlay(engine::Runtime& runtime)
    : display_(runtime.display), backdrop_(newLayer(display_)), indicator_(newLayer(display_)),
      cards_(newLayer(display_)), noteLayer_(newLayer(display_)), scope_(runtime.scheduler) {
    runtime.input.overlayKey.connect(scope_, [this](const KeyEvent& event) { return onKey(event); });
}

Overlay::~Overlay() {
    for (const auto& layer : {backdrop_, indicator_, cards_, noteLayer_})
        layer->remove();
}

void Overlay::showAlert(const engine::Alert& alert, Reply onReply) {
    showCard(Card::withMessage(alert.title, alert.message, alert.buttons), std::move(onReply));
}

void Overlay::setActivityIndicator(bool shown) {
    // Clearing first lets a repeated call replace the wheel instead of stacking a second one.
    // onKey() also takes an empty layer to mean that no indicator is shown.
    indicator_->removeChildren();
    if (!shown)
        return;
    const Rect& screen = display_.screen();
    blocker(*indicator_, screen, ink.withAlpha(0.3f));
    solid(*indicator_, Rect::around(screen.center(), {170, 170}), cream, 32);
    Group& wheel = group(*indicator_, screen.center());
    wheel.name = "activityIndicator";
    for (int i = 0; i < 7; ++i) {
        // Seven of eight places on a circle are filled, counter-clockwise from the top, with radii
        // from 20 down to 9.2. As the wheel turns clockwise, the small stars trail behind the big
        // one.
        const Point place = engine::Transform::placed({}, -45.f * i).apply(Point(0, -46));
        star(wheel, place, 20 - 1.8f * i, i % 2 == 0 ? red : blue);
    }
    wheel.scope().every(engine::frameTime, [&wheel] { wheel.rotation += 5; });
}

void Overlay::showCard(const Card& card, Reply onReply, std::optional<engine::Duration> lifetime) {
    Group& view = group(*cards_);
    auto& dimmer = blocker(view, display_.screen(), ink.withAlpha(0.65f));
    Group& panel = card.draw(view, display_.screen(), [this, &view](int button) { close(view, button); });
    view.scope().from(dimmer, {.time = 150ms, .alpha = 0.1f});
    // Starts from a share of the panel's own scale, because draw() may have shrunk it already: one
    // at 0.9 grows from 0.765.
    view.scope().from(panel, {.time = 150ms, .easing = easing::outQuad, .scale = 0.85f * panel.xScale});
    if (lifetime)
        view.scope().after(*lifetime, [this, &view] { close(view, std::nullopt); });
    modals_.push_back({&view, card.buttons, std::move(onReply)});
}

void Overlay::close(Group& view, std::optional<int> button) {
    // The view must still be listed in modals_, as the entry found is used unchecked.
    const auto modal = std::ranges::find(modals_, &view, &Modal::view);
    // The reply is moved out before its entry is erased. It runs in a later step, so it may open
    // another card without disturbing the list here.
    answerLater(scope_, std::move(modal->onReply), button);
    modals_.erase(modal);
    view.remove();
}

bool Overlay::onKey(const KeyEvent& event) {
    if (event.key != KeyEvent::Key::back)
        return false;
    // Without a card, the key is still swallowed while the indicator is shown.
    if (modals_.empty())
        return indicator_->numChildren() > 0;
    // Only the release closes a card, but the press is swallowed as well, so that the game doesn't
    // get half of a keystroke.
    if (event.phase == KeyEvent::Phase::up)
        close(*modals_.back().view, std::nullopt);
    return true;
}

std::vector<std::string> Overlay::openButtons() const {
    return modals_.empty() ? std::vector<std::string>() : modals_.back().buttons;
}

bool Overlay::answer(std::string_view label) {
    const auto buttons = openButtons();
    // Where labels repeat, the first one counts. The position found is the same index that a press
    // would report.
    const auto found = std::ranges::find(buttons, label);
    if (found == buttons.end())
        return false;
    close(*modals_.back().view, static_cast<int>(found - buttons.begin()));
    return true;
}

void Overlay::showNote(std::string heading, std::string message) {
    notes_.push_back({std::move(heading), std::move(message)});
    // A note stays in the queue until it has left the screen, so a size of 1 means that nothing
    // else is showing.
    if (notes_.size() == 1)
        slideNextNote();
}

void Overlay::slideNextNote() {
    const Rect& screen = display_.screen();
    Group& note = group(*noteLayer_, {screen.center().x, aboveTheTop(screen)});
    note.name = "note";
    Group& plate = group(note);

    // The star and the words, smaller if they don't fit.
    constexpr float middle = largestNote.height / 2;
    constexpr float padding = 10;
    constexpr float starWidth = 24;
    Group& line = group(note, {0, middle + 1});
    const auto words = [&](float x, const std::string& said, Color color) -> engine::Text& {
        return text(line, {x, 0}, said, {.size = 23, .color = color, .align = engine::Align::left});
    };
    const std::string& heading = notes_.front().heading;
    // The message starts 8 after the heading, or at 0 if there is none.
    words(heading.empty() ? 0 : words(0, heading, gold).contentWidth() + 8, notes_.front().message, white);
    shrinkToWidth(line, largestNote.width - starWidth - 2 * padding);

    // Words 100 wide give a half width of 72. They then run from -38 to 62, with the star to their
    // left and 10 free on either side.
    const float halfWidth = (line.contentWidth() + starWidth) / 2 + padding;
    line.x = -halfWidth + padding + starWidth;
    // Its upper corners lie beyond the edge.
    solid(plate, {-halfWidth, -2 * noteCornerRadius, halfWidth, largestNote.height}, navy, noteCornerRadius);
    star(plate, {-halfWidth + padding + starWidth / 2 - 2, middle}, 9, gold);

    note.scope().to(note, {.time = noteSlide, .easing = easing::outQuad, .y = screen.top});
    // The queue is looked at once, 1200 ms after the slide begins. A note that arrives later waits
    // until this one has had its full 2500 ms.
    note.scope().after(noteShownBeforeNext, [this, &note] {
        if (notes_.size() > 1)
            return leave(note);
        note.scope().after(noteShown - noteShownBeforeNext, [this, &note] { leave(note); });
    });
}

void Overlay::leave(Group& note) {
    const float y = aboveTheTop(display_.screen());
    note.scope().to(note, {.time = noteSlide, .easing = easing::inOutQuad, .y = y}, [this, &note] {
        // The entry goes only now, after the slide, so a note added meanwhile queues up instead of
        // appearing on top of this one.
        note.remove();
        notes_.pop_front();
        if (!notes_.empty())
            slideNextNote();
    });
}

} // namespace desktop
