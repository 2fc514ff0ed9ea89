#pragma once

#include "desktop/services/LocalFile.h"
#include "engine/host/Purchases.h"
#include "engine/time/Scope.h"

#include <set>

namespace desktop {

class Overlay;

/// A store that takes no money, and keeps a ledger of what the player owns.
class LocalPurchases : public engine::Purchases {
public:
    LocalPurchases(engine::Runtime& runtime, Overlay& overlay, engine::BackgroundWriter& writer);

    void purchase(const std::string& product, Listener onResult) override;
    void consume(const std::string& product) override;
    void restore(Listener onEach) override;
    void loadPrice(const std::string& product, std::function<void(const std::string&)> onPrice) override;

private:
    engine::Transaction book(const std::string& product);

    Overlay& overlay_;
    engine::BackgroundWriter& writer_;
    LocalFile ledger_;
    std::string price_;
    std::set<std::string> owned_;
    engine::Scope scope_;
};

} // namespace desktop
