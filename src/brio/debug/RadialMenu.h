#pragma once

#include "brio/vocabulary.h"

#include <array>

namespace brio {

class Root;

/// A disc of four sectors over the dimmed screen. Lifting a finger in one chooses it; lifting it in the middle
/// closes the menu, except the first time, which is the end of the press that opened it.
class RadialMenu : public Group {
public:
    /// Clockwise.
    enum class Sector { none, top, right, bottom, left };

    RadialMenu(Root& root, std::function<void(Sector)> onChoice);

    void open();

private:
    struct Highlight {
        Ref<Group> glow;
        bool isOn = false;
    };

    Sector sectorAt(Point point) const;
    void follow(const Touch& touch);
    void release();
    Highlight& highlight(Sector sector) { return highlights_[static_cast<std::size_t>(sector) - 1]; }
    void light(Sector sector, bool on);

    Point center_;
    std::function<void(Sector)> onChoice_;
    std::array<Highlight, 4> highlights_;
    Sector state_ = Sector::none;
    bool canClose_ = false;
};

} // namespace brio
