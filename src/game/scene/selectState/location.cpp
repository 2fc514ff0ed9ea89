/*
 * Gets a position from the host, looks up its nearest address and logs city and region. Where
 * Android asks the player, this waits for the permission.
 */
#include "game/scene/selectState/location.h"

#include "engine/host/Location.h"
#include "engine/host/Services.h"
#include "game/utils/CheckAccess.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

namespace {

/// From this version on, Android asks the player.
constexpr int firstApiWithPermissions = 23;

void reportLocation(Root& root) {
    // Both answers are guarded by `root.scope`, so they still count after the calling scene has
    // gone.
    root.services.location.requestFix(root.scope.guard([&root](const engine::LocationFix& fix) {
        if (!fix.error.empty())
            return root.print("Location Error: " + fix.error);
        root.services.location.nearestAddress(fix, root.scope.guard([&root](const engine::Address& address) {
            root.GameAnalytics().log({.event_id = "Player Location", .area = address.city + "|" + address.region});
        }));
    }));
}

} // namespace

void checkLocationOnce(Root& root, Scope& scope) {
    if (root.data.get(keys::checkedLoc))
        return;
    // Saved before the request, so that quitting halfway doesn't lead to a second try.
    root.data.set(keys::checkedLoc, true);
    root.data.save();

    if (!root.platform.android || root.runtime.facts.androidApiLevel < firstApiWithPermissions)
        return reportLocation(root);
    // Subscribed before asking, so that an immediate answer isn't missed.
    root.dispatcher.subscribe(scope, ACCESS.location, [&root] { reportLocation(root); });
    CheckAccess::checkPermission(root, Permission::location);
}

} // namespace game
