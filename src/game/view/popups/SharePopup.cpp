#include "game/view/popups/SharePopup.h"

#include "game/utils/sharePicture.h"
#include "game/view/popups/SharePanel.h"
#include "game/view/popups/crushPicture.h"

namespace game {

SharePopup::SharePopup(Root& root, ShareArgs args) : View(root), args(std::move(args)) {
    // A player who is quicker than the timer below must not get the picture of an earlier game.
    const auto onButton = onTap([this](DisplayObject& button) {
        writePicture();
        this->root.dispatcher.send(result, {button.name});
    });

    shell_.addBackground(shell_.addDimmer(), onButton);
    const auto content = add<SharePanel>(shell_, "SHARE THIS CRUSHING MOMENT", onButton);

    polaroid_ = newCrushPicture(root, this->args);
    insert(polaroid_);
    fitWidth(*polaroid_, 0.85f * SharePanel::columnWidth(root));
    polaroid_->y = -0.25f * polaroid_->contentHeight();
    content->y = polaroid_->y + 0.75f * polaroid_->contentHeight();
    root.runtime.display.prepareSave(*polaroid_);

    setPosition(root.center());
    z = 14;
    scope().after(250ms, [this] { writePicture(); });
}

void SharePopup::sendEmail() {
    mailScore(root, args.score);
}

void SharePopup::writePicture() {
    if (!std::exchange(written_, true))
        writeSharePicture(root, *polaroid_);
}

} // namespace game
