#pragma once

#include "brio/store/Key.h"

#include <vector>

namespace useCases {

namespace keys {
/// The new content of a reward file, carried by the store's save that records the reward, so that a game killed before
/// the file's own save still gets both or neither. An empty table when the file holds it.
inline constexpr brio::Key<brio::Json> giftReceipt{"giftReceipt"};
inline constexpr brio::Key<brio::Json> dayReceipt{"dayReceipt"};
} // namespace keys

/// For `Data::persist`: both are empty at first.
std::vector<brio::Default> receiptDefaults();

} // namespace useCases
