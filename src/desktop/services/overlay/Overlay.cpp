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

/// From the screen's bottom. Above lie the coins, the headings and whatever is falling; below, the buttons.
constexpr float noteClearance = 176;

engine::Ref<Group> newLayer(engine::Display& display) {
    return std::static_pointer_cast<Group>(group(display.overlay()).shared_from_this());
}

} // namespace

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
    indicator_->removeChildren();
    if (!shown)
        return;
    const Rect& screen = display_.screen();
    blocker(*indicator_, screen, ink.withAlpha(0.3f));
    solid(*indicator_, Rect::around(screen.center(), {170, 170}), cream, 32);
    Group& wheel = group(*indicator_, screen.center());
    wheel.name = "activityIndicator";
    for (int i = 0; i < 7; ++i) {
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
    view.scope().from(panel, {.time = 150ms, .easing = easing::outQuad, .scale = 0.85f * panel.xScale});
    if (lifetime)
        view.scope().after(*lifetime, [this, &view] { close(view, std::nullopt); });
    modals_.push_back({&view, card.buttons, std::move(onReply)});
}

void Overlay::close(Group& view, std::optional<int> button) {
    const auto modal = std::ranges::find(modals_, &view, &Modal::view);
    answerLater(scope_, std::move(modal->onReply), button);
    modals_.erase(modal);
    view.remove();
}

bool Overlay::onKey(const KeyEvent& event) {
    if (event.key != KeyEvent::Key::back)
        return false;
    if (modals_.empty())
        return indicator_->numChildren() > 0;
    if (event.phase == KeyEvent::Phase::up)
        close(*modals_.back().view, std::nullopt);
    return true;
}

std::vector<std::string> Overlay::openButtons() const {
    return modals_.empty() ? std::vector<std::string>() : modals_.back().buttons;
}

bool Overlay::answer(std::string_view label) {
    const auto buttons = openButtons();
    const auto found = std::ranges::find(buttons, label);
    if (found == buttons.end())
        return false;
    close(*modals_.back().view, static_cast<int>(found - buttons.begin()));
    return true;
}

void Overlay::showNote(std::string heading, std::string message) {
    notes_.push_back({std::move(heading), std::move(message)});
    if (notes_.size() == 1)
        slideNextNote();
}

void Overlay::slideNextNote() {
    const Rect plate = Rect::around({}, {560, 112});
    const Rect& screen = display_.screen();
    Group& note = group(*noteLayer_, {screen.right + plate.width(), screen.bottom - noteClearance - plate.bottom});
    solid(note, plate, navy, 28);
    star(note, {plate.left + 58, 3}, 36, gold);
    const auto line = [&](float y, const std::string& words, float size, Color color) {
        shrinkToWidth(
            text(note, {plate.left + 112, y}, words, {.size = size, .color = color, .align = engine::Align::left}),
            plate.width() - 136);
    };
    line(-24, notes_.front().heading, 32, gold);
    line(18, notes_.front().message, 42, white);

    scope_.to(note, {.time = 250ms, .easing = easing::outQuad, .x = screen.center().x});
    scope_.to(note, {.time = 250ms, .delay = 3s, .easing = easing::inOutQuad, .x = screen.left - plate.width()},
              [this, &note] {
                  note.remove();
                  notes_.pop_front();
                  if (!notes_.empty())
                      slideNextNote();
              });
}

} // namespace desktop
