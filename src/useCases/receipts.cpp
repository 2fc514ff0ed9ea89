/*
 * Carries a reward across two saves, the store's and the file's, with a receipt that is set before
 * the first and emptied after the second.
 */
#include "useCases/receipts.h"

#include "brio/store/Data.h"

#include <nlohmann/json.hpp>

namespace useCases {

std::vector<brio::Default> receiptDefaults() {
    return {{keys::giftReceipt, brio::Json::object()}, {keys::dayReceipt, brio::Json::object()}};
}

void recordWithReceipt(brio::Data& data, brio::Key<brio::Json> receipt, const brio::Json& content,
                       std::string_view file, const std::function<void()>& record) {
    // Set before `saveRewardFile` looks at it: a receipt that isn't empty makes that function save
    // the store first.
    data.set(receipt, content);
    record();
    saveRewardFile(data, receipt, content, file);
}

void saveRewardFile(brio::Data& data, brio::Key<brio::Json> receipt, const brio::Json& content, std::string_view file) {
    const bool awaited = !data.get(receipt).empty();
    if (awaited) {
        data.set(receipt, content);
        data.save();
    }
    // A full disk may refuse the store's save and still have room for the file's.
    if (data.isBehind() || !data.save(content, file))
        return;
    // After a failed save this isn't reached, so the receipt stays for a later call.
    if (awaited) {
        data.set(receipt, brio::Json::object());
        data.save();
    }
}

} // namespace useCases
