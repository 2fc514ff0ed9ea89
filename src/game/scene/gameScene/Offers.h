#pragma once

#include "game/scene/gameScene/OpenPopups.h"

namespace game {

class Sharing;
struct Promotion;
struct TriviaPressed;

/// What opens over the game-over hub by itself every few games: a record to share, a promotion, or the quiz.
class Offers {
public:
    Offers(Visit& visit, OpenPopups& popups, Sharing& sharing)
        : visit_(visit), root_(visit.root), popups_(popups), sharing_(sharing) {}

    /// Counts a game over, without saving, and opens the offer whose turn it is. A new player gets none.
    void chooseOffer(int oldHiScore);
    void openPromotion(const Promotion& promotion);
    /// Closes the promotion, and puts it off if it is the partner's.
    void dismissPromotion();

private:
    void onPopupButton(std::string_view buttonName);
    void accept(const Promotion& promotion);
    void setCounter(const Promotion& promotion, int value);
    void openTrivia();
    void onTriviaButton(const TriviaPressed& pressed);

    Visit& visit_;
    Root& root_;
    OpenPopups& popups_;
    Sharing& sharing_;
};

} // namespace game
