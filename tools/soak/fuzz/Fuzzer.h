#pragma once

#include "drive/Session.h"
#include "soak/Round.h"

namespace soak {

/// Damages one file again and again, in a copy of the resources.
class Fuzzer {
public:
    explicit Fuzzer(Round& round);

    engine::Random random;

    const std::filesystem::path& resources() const { return resources_.path(); }
    /// One of the files in a folder of the resources or below it, whose name has that ending from its first dot on.
    std::string pickResource(std::string_view folder, std::string_view ending);
    /// A game on these resources. Its log is silent unless it is asked for.
    drive::Session newSession(desktop::Options host = {}, engine::Log log = engine::Log([](std::string_view) {}));

    /// Hands `use` one mutation of the text after another; it returns whether the game took it. One that keeps the
    /// processor busy for too long aborts the program.
    void feed(const std::string& original, const std::function<bool(const std::string& text)>& use);
    /// The same, with each written over a resource and given a new game, which may throw or report faults.
    /// With the undamaged file it must do neither.
    void feedResource(const std::string& name, const std::function<void(drive::Session&)>& use);
    /// The same, and faster: one game's empty stage takes them all, each under a name of its own.
    void feedStage(const std::string& name, const std::function<void(drive::Session&, const std::string& file)>& use);

private:
    Round& round_;
    support::TempFolder resources_;
};

/// Replaces the file, also one that is a link, without waiting for the disk.
void overwrite(const std::filesystem::path& file, std::string_view text);
/// Steps the game, and draws it to a list now and then.
void show(drive::Session& session, engine::Duration time);

} // namespace soak
