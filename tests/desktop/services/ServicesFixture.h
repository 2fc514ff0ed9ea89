/*
 * Gives the service tests a running set of desktop services and the means to use them as a player
 * would. Tests reach the services through services(), read the overlay's texts, and press buttons
 * by name; input goes through the runtime and takes effect as the game steps. Calling restart
 * replaces the services but keeps the runtime and its folder, which imitates a new run.
 */
#pragma once

#include "desktop/services/Services.h"
#include "engine/display/Text.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

/// The desktop's services on an empty stage.
class ServicesFixture : public testing::Test, public support::TestRuntime {
protected:
    // A fault that was logged fails the test even if its own checks hold.
    void TearDown() override { EXPECT_EQ(log.faults(), 0) << logged; }

    engine::Services& services() { return desktop->interfaces(); }
    // The old services are destroyed before the new ones are built, so these find whatever the old
    // ones stored on their way out.
    void restart(const desktop::ServiceOptions& options = {}) { desktop.emplace(runtime, options); }
    std::filesystem::path documents() const { return folder.path() / "documents"; }

    /// Every text in front of the game, one to a line.
    std::string texts() {
        std::string all;
        visit(runtime.display.overlay(), [&](engine::DisplayObject& object) {
            if (const auto* text = dynamic_cast<engine::Text*>(&object))
                all += text->text() + '\n';
        });
        return all;
    }

    /// Taps the frontmost button of that name, and waits for what it sets off.
    void press(std::string_view label) {
        std::optional<engine::Point> center;
        // Later matches overwrite earlier ones, and later children lie further in front, so the
        // frontmost button wins.
        visit(runtime.display.overlay(), [&](engine::DisplayObject& object) {
            if (object.name == label)
                center = object.contentBounds().center();
        });
        // A missing button ends this function but not the test that called it.
        ASSERT_TRUE(center) << label;
        tap(*center);
        step(2);
    }

    void escape() {
        for (const auto phase : {engine::KeyEvent::Phase::down, engine::KeyEvent::Phase::up})
            runtime.input.post(engine::KeyEvent{engine::KeyEvent::Key::back, phase});
        step(3);
    }

    // As a member it is destroyed before the runtime in the base class, which it uses.
    std::optional<desktop::Services> desktop{runtime};

private:
    // Depth first, a group before its children. The visitor must not add or remove children during
    // the walk.
    static void visit(engine::DisplayObject& object, const std::function<void(engine::DisplayObject&)>& visitor) {
        visitor(object);
        if (const auto* group = dynamic_cast<engine::Group*>(&object))
            for (const auto& child : group->children())
                visit(*child, visitor);
    }
};
