#pragma once

#include "game/view/View.h"

namespace game {

/// The mark of one question: blank until it has been answered or skipped.
class vTriviaResult : public View {
public:
    enum class Result { correct, skipped, wrong };

    vTriviaResult(Root& root, const brio::Atlas& sheet);

    void setResult(Result result) { icons_[static_cast<std::size_t>(result)]->isVisible = true; }

private:
    std::vector<Ref<Image>> icons_;
};

} // namespace game
