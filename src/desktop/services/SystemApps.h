#pragma once

#include "engine/host/Links.h"
#include "engine/host/Mail.h"

namespace engine {
class Runtime;
}

namespace desktop {

class Launcher;
class Overlay;

/// The player's own browser and mail program.
class SystemApps : public engine::Links, public engine::Mail {
public:
    SystemApps(engine::Runtime& runtime, Launcher& launcher, Overlay& overlay)
        : runtime_(runtime), launcher_(launcher), overlay_(overlay) {}

    /// Only http, https and mailto.
    bool open(const std::string& url) override;
    bool openStorePage(const engine::StoreIds& app) override;
    void compose(const engine::MailDraft& draft) override;

private:
    engine::Runtime& runtime_;
    Launcher& launcher_;
    Overlay& overlay_;
};

} // namespace desktop
