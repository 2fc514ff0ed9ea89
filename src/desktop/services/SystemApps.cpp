/*
 * Hands links and mail drafts to the player's desktop by running xdg-open and xdg-email. Store
 * pages go through open() too, so their addresses in the settings must begin with one of its
 * schemes.
 */
#include "desktop/services/SystemApps.h"

#include "desktop/services/Launcher.h"
#include "desktop/services/overlay/Overlay.h"
#include "engine/Runtime.h"

namespace desktop {

bool SystemApps::open(const std::string& url) {
    const bool allowed = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    return allowed && launcher_.run({"xdg-open", url});
}

bool SystemApps::openStorePage(const engine::StoreIds& app) {
    if (runtime_.facts.targetAppStore == "apple")
        return open(runtime_.settings["desktop.iosStorePage"] + app.iosAppId);
    return open(runtime_.settings["desktop.androidStorePage"] + app.androidPackage);
}

void SystemApps::compose(const engine::MailDraft& draft) {
    Command command{"xdg-email", "--utf8", "--subject", draft.subject, "--body", draft.body};
    // An attachment that isn't in the temporary folder is left out, and the draft still opens
    // without it.
    if (!draft.attachment.empty() && runtime_.files.exists(draft.attachment, engine::Folder::temporary))
        command.insert(command.end(), {"--attach", *runtime_.files.path(draft.attachment, engine::Folder::temporary)});
    // As a link, an address can't be taken for an option.
    if (!draft.to.empty())
        command.push_back("mailto:" + draft.to);

    const auto apologise = [this] { overlay_.showNote("Mail", "No mail program could be opened"); };
    if (!launcher_.run(std::move(command), apologise))
        apologise();
}

} // namespace desktop
