/*
 * Asks Android for storage or location access and announces what is held on the dispatcher. A
 * check first looks at the granted list and makes a request only when the permission isn't there.
 * Both ways end in announceIfHeld, so listeners get the same message whether the permission was
 * old or new.
 */
#include "game/utils/CheckAccess.h"

#include "engine/host/Permissions.h"
#include "engine/host/Services.h"
#include "game/Root.h"

namespace game::CheckAccess {

using engine::PermissionRequest;

namespace {

PermissionRequest requestFor(Permission permission) {
    if (permission == Permission::storage)
        return {.permissions = {"android.permission.WRITE_EXTERNAL_STORAGE"},
                .urgency = PermissionRequest::Urgency::normal,
                .rationaleTitle = "Write to external storage required",
                .rationaleText = "This app needs this to save share images. Re-request now?"};
    return {.permissions = {"android.permission.ACCESS_FINE_LOCATION", "android.permission.ACCESS_COARSE_LOCATION"},
            .urgency = PermissionRequest::Urgency::low};
}

bool announceIfHeld(Root& root, Permission permission) {
    if (!hasPermission(root, permission))
        return false;
    root.dispatcher.send(permission == Permission::storage ? ACCESS.storage : ACCESS.location);
    return true;
}

} // namespace

bool hasPermission(const Root& root, Permission permission) {
    // The granted list is searched for a group name, not for the android.permission strings that a
    // request uses.
    const char* group = permission == Permission::storage ? "Storage" : "Location";
    return std::ranges::count(root.services.permissions.granted(), group) > 0;
}

void requestPermission(Root& root, Permission permission) {
    // The callback gets no answer passed in, so it looks the permission up again; after a refusal
    // it finds nothing and sends nothing.
    root.services.permissions.request(requestFor(permission),
                                      root.scope.guard([&root, permission] { announceIfHeld(root, permission); }));
}

void checkPermission(Root& root, Permission permission) {
    if (!announceIfHeld(root, permission))
        requestPermission(root, permission);
}

} // namespace game::CheckAccess
