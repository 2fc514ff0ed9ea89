#pragma once

#include "brio/store/Key.h"

#include <functional>
#include <vector>

namespace brio {
class Data;
}

namespace useCases {

namespace keys {
/// The new content of a reward file, carried by the store's save that records the reward, so that a game killed before
/// the file's own save still gets both or neither. An empty table once the file holds it.
inline constexpr brio::Key<brio::Json> giftReceipt{"giftReceipt"};
inline constexpr brio::Key<brio::Json> dayReceipt{"dayReceipt"};
} // namespace keys

/// For `Data::persist`: both are empty at first.
std::vector<brio::Default> receiptDefaults();

/// Records a reward that changes a reward file too: `record` puts it into the store, which is saved with the file's
/// new content as a receipt, and the file follows as `saveRewardFile` saves it.
void recordWithReceipt(brio::Data& data, brio::Key<brio::Json> receipt, const brio::Json& content,
                       std::string_view file, const std::function<void()>& record);

/// Saves a reward file, but only after the store, so that the file never holds a reward that the store lacks. While a
/// receipt waits for its file, the store is saved first with the file's content as the receipt, and again without it
/// once the file is saved: a receipt on the disk is then never older than its file.
void saveRewardFile(brio::Data& data, brio::Key<brio::Json> receipt, const brio::Json& content, std::string_view file);

} // namespace useCases
