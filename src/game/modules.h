#pragma once

namespace game {

class Root;

/// Tells the composer of every scene, and of the views and controllers that layouts may name.
void addModules(Root& root);

} // namespace game
