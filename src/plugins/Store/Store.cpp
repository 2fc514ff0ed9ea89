#include "plugins/Store/Store.h"

#include "engine/host/Dialogs.h"
#include "engine/host/Services.h"

namespace plugins {

using engine::Transaction;
using enum Transaction::State;

namespace {

Store::Result resultOf(const Transaction& transaction) {
    return {transaction.state == purchased || transaction.state == restored, transaction};
}

} // namespace

void Store::purchase(const std::string& productId, Listener callback) {
    if (root_.platform.simulator)
        return callback(resultOf({purchased, productId}));
    const auto onResult = [this, callback = std::move(callback)](const Transaction& transaction) {
        root_.services.dialogs.setActivityIndicator(false);
        if (transaction.state == failed)
            root_.services.dialogs.showAlert({.title = "Transaction failed!", .message = transaction.error});
        callback(resultOf(transaction));
    };
    root_.services.dialogs.setActivityIndicator(true);
    root_.services.purchases.purchase(productId, scope_.guard(onResult));
}

void Store::consumePurchase(const std::string& productId) {
    // Not before the store's save of what was bought is on the disk: a purchase cut short by a kill is left to the
    // next start, and one that couldn't be saved to the next start that can.
    if (root_.platform.android && root_.data.settle())
        root_.services.purchases.consume(productId);
}

void Store::restore(Listener callback) {
    if (root_.platform.simulator)
        return;
    root_.services.purchases.restore(scope_.guard(
        [callback = std::move(callback)](const Transaction& transaction) { callback(resultOf(transaction)); }));
}

} // namespace plugins
