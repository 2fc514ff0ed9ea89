#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"
#include "tidemark/spineWrapper.h"

namespace game {

/// The instruction card before a tutorial mission. It takes no touches: the play scene closes it on the next one.
class TutorialPopup : public View {
public:
    /// The card of `step`, from 1 to 10, or with 0 that of the stored `tutorialStep`. The atlas has the play objects.
    TutorialPopup(Root& root, const brio::Atlas& atlas, int step = 0);

    const int currentStep;

    void open() { shell_.open(); }
    void close() { shell_.close(); }

private:
    /// Returns the colour of the backdrop.
    Color addParts(const brio::Atlas& atlas);
    void addComfortCard(const brio::Atlas& atlas);
    void addScoreCard(const brio::Atlas& atlas);
    void addTrapCard(const brio::Atlas& atlas);
    void addZoneCard(const brio::Atlas& atlas);
    /// The picture is raised by `lift` times its height.
    void addCatchCard(std::string_view text, int wrap, const Ref<Image>& picture, float lift);

    Ref<Image> addPanel(std::string_view name);
    /// The text stands above `origin` by `lift` times its height.
    void addText(std::string_view text, Point origin, float lift, int wrap = 24, float fontSize = 80);
    void addPicture(const Ref<Image>& picture, Point position);

    void addTapHint();
    void animTap();

    PopupShell shell_{root, *this};
    Ref<Group> content_;
    Ref<tidemark::spineWrapper> tap_;
};

} // namespace game
