#pragma once

#include "brio/vocabulary.h"

namespace brio {

class Root;

/// A place for a developer's texts, empty at first. It can be dragged up and down, but not out of reach.
class PrintWindow : public Group {
public:
    explicit PrintWindow(Root& root);

private:
    void drag(const Touch& touch);
    void settle();

    Root& root_;
    float restingY_;
};

} // namespace brio
