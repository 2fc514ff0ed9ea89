/*
 * Builds the desktop's services for one runtime and hands them to the game as a single set of
 * interfaces. They share one overlay for what they show, one launcher for other programs and one
 * background writer for their records. The remaining methods pass straight through to these shared
 * parts, which lets a caller press dialog buttons, see recorded commands and wait for the disk.
 */
#include "desktop/services/Services.h"

#include "desktop/services/AnalyticsFile.h"
#include "desktop/services/BrowserPanels.h"
#include "desktop/services/CurlHttp.h"
#include "desktop/services/HouseAds.h"
#include "desktop/services/LocalGameServices.h"
#include "desktop/services/LocalNotifications.h"
#include "desktop/services/LocalPurchases.h"
#include "desktop/services/PhoneOnly.h"
#include "desktop/services/PhotoFolder.h"
#include "desktop/services/SystemApps.h"
#include "desktop/services/overlay/Overlay.h"
#include "engine/Runtime.h"

namespace desktop {

// The order of the members matters: they are made from top to bottom and destroyed in reverse.
// Each one must therefore stand below those it is given, so that they exist before it and outlast
// it.
struct Services::Parts {
    Parts(engine::Runtime& runtime, const ServiceOptions& options) : runtime(runtime), options(options) {}

    engine::Runtime& runtime;
    // A copy, as the caller's options may be a temporary. It stands above the launcher and the
    // photos, which read it while they are made.
    ServiceOptions options;
    Overlay overlay{runtime};
    Launcher launcher{runtime.scheduler, options.startsPrograms};
    SystemApps apps{runtime, launcher, overlay};
    BrowserPanels panels{overlay, apps};
    PhoneOnly phoneOnly{runtime.scheduler};
    PhotoFolder photos{runtime, overlay, options.usesPicturesFolder};
    HouseAds ads{runtime, overlay};
    /// What the services keep goes to the disk without holding up a frame.
    engine::BackgroundWriter writer;
    // This and the next service load their records while they are made, so the records are there
    // before the game gets the interfaces.
    LocalPurchases purchases{runtime, overlay, writer};
    LocalGameServices gameServices{runtime, overlay, writer};
    AnalyticsFile analytics{runtime};
    LocalNotifications notifications{runtime, overlay, writer};
    CurlHttp http{runtime.scheduler, runtime.log};

    // It comes last because it is made from the parts above. Some stand in for several interfaces:
    // apps for links and mail, phoneOnly for sharing, permissions and location.
    engine::Services interfaces{.dialogs = overlay,
                                .links = apps,
                                .mail = apps,
                                .webViews = panels,
                                .share = phoneOnly,
                                .photos = photos,
                                .ads = ads,
                                .purchases = purchases,
                                .gameServices = gameServices,
                                .analytics = analytics,
                                .notifications = notifications,
                                .permissions = phoneOnly,
                                .location = phoneOnly,
                                .http = http};
};

Services::Services(engine::Runtime& runtime, const ServiceOptions& options)
    : parts_(std::make_unique<Parts>(runtime, options)) {}

// Defined here, where Parts is complete, because the unique_ptr can't delete an incomplete type.
Services::~Services() = default;

engine::Services& Services::interfaces() const {
    return parts_->interfaces;
}

std::vector<std::string> Services::openButtons() const {
    return parts_->overlay.openButtons();
}

bool Services::answer(std::string_view label) {
    return parts_->overlay.answer(label);
}

void Services::settle() {
    // This covers the purchases, game services and notifications, which were given this writer.
    parts_->writer.wait();
}

const std::vector<Command>& Services::recordedCommands() const {
    return parts_->launcher.recorded();
}

} // namespace desktop
