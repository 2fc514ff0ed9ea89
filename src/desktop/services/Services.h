#pragma once

#include "desktop/services/Launcher.h"
#include "engine/host/Services.h"

#include <memory>

namespace engine {
class Runtime;
}

namespace desktop {

/// By default nothing outside the runtime's own folders is touched, as tests need it.
struct ServiceOptions {
    /// Really opens the browser and the mail program. Otherwise the commands are only recorded.
    bool startsPrograms = false;
    /// Saves photos in the user's pictures folder, not in the documents folder.
    bool usesPicturesFolder = false;
};

/// The native and online services of a desktop. Made after the runtime, and before the game that uses them.
class Services {
public:
    explicit Services(engine::Runtime& runtime, const ServiceOptions& options = {});
    ~Services();

    engine::Services& interfaces() const;

    /// The labels of the frontmost dialog's buttons. Each is also a display object of that name.
    std::vector<std::string> openButtons() const;
    /// Presses one of them. False when there is no such button.
    bool answer(std::string_view label);
    /// The links and mails that weren't really opened.
    const std::vector<Command>& recordedCommands() const;
    /// Waits until the files that the services keep are on the disk.
    void settle();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace desktop
