#include "useCases/receipts.h"

#include <nlohmann/json.hpp>

namespace useCases {

std::vector<brio::Default> receiptDefaults() {
    return {{keys::giftReceipt, brio::Json::object()}, {keys::dayReceipt, brio::Json::object()}};
}

} // namespace useCases
