#pragma once

namespace game {

class Root;

enum class Permission { storage, location };

/// Android's runtime permissions. A granted one is announced under `ACCESS`; a refusal is silent.
namespace CheckAccess {

bool hasPermission(const Root& root, Permission permission);
void requestPermission(Root& root, Permission permission);
/// Announces the permission at once when it is held, and else requests it.
void checkPermission(Root& root, Permission permission);

} // namespace CheckAccess

} // namespace game
