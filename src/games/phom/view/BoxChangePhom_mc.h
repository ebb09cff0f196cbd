#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "games/phom/rules/ChangePhomRules.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Sprite.h"

namespace host {
class SSCard;
}
namespace runtime {
class SimpleButton;
}

namespace u {

class BoxChangePhom_mc;

// One card of the change-meld dialog: raised with its arrow while selected.
class BCPCard_mc : public runtime::Sprite {
  public:
    explicit BCPCard_mc(int id);
    ~BCPCard_mc() override;
    int cardId;
    bool isSelected = false;
    std::shared_ptr<host::SSCard> card;
    std::shared_ptr<runtime::Sprite> arrow;
    void setSelected(bool on);
};

// One eaten meld: the eaten card under a dark cover, the other cards to pick, the change
// button.
class BCPBoxPhom_mc : public runtime::Sprite {
  public:
    BCPBoxPhom_mc();
    ~BCPBoxPhom_mc() override;
    int id = 0;
    ChangePhomRules::Box box;
    std::shared_ptr<runtime::SimpleButton> changePhom_btn;
    std::vector<std::shared_ptr<BCPCard_mc>> cards;
    bool clicked = false;
    std::function<void(BCPCard_mc&)> onCard;
    std::function<void()> onChange;

    void addPhom(int cardAn, const Cards& meld);
    void removeAll();
    void showChange(bool on);
    std::shared_ptr<BCPCard_mc> getCardMCById(int id) const;
    void removeArrows();

  private:
    runtime::ListenerGroup listeners_;
};

// The hand under the boxes.
class BCPMyCards_mc : public runtime::Sprite {
  public:
    ~BCPMyCards_mc() override;
    Cards listCards;
    Cards selectedCards;
    std::vector<std::shared_ptr<BCPCard_mc>> cards;
    std::function<void(BCPCard_mc&)> onCard;
    void addCards(const Cards& hand);
    void removeAll();
    std::shared_ptr<BCPCard_mc> getCardMCById(int id) const;

  private:
    runtime::ListenerGroup listeners_;
};

// The change-meld dialog: the eaten melds in boxes, the hand below, an exchange suggested by
// selected cards, a change button on a box whose exchange is allowed. It only proposes: the
// exchange goes to onChangePhom, the server's answer redraws the table.
class BoxChangePhom_mc : public runtime::Sprite {
  public:
    static constexpr double cardWidth = 91.5;
    static constexpr double cardHeight = 121.9;
    static constexpr double spaceBetween2Cards = 26.55;
    static constexpr double WIDTH = 880;
    static constexpr double HEIGHT = 640;

    // One meld: its cards and eaten card.
    struct Meld {
        Cards arr;
        int cardAn = -1;
    };

    explicit BoxChangePhom_mc(double appScale);
    ~BoxChangePhom_mc() override;

    double appScale;
    std::vector<std::shared_ptr<BCPBoxPhom_mc>> listBoxPhom;
    std::shared_ptr<BCPMyCards_mc> myCards;
    std::shared_ptr<runtime::Sprite> BCPBackground;
    std::shared_ptr<runtime::SimpleButton> BCPClose_btn;
    bool handClicked = false;
    std::function<void(const ChangePhomRules::Exchange&)> onChangePhom;

    void show(const std::vector<Meld>& melds, const Cards& hand);
    void hide() { setVisible(false); }
    // Whether the first and the second box may exchange with the present selections.
    std::pair<bool, bool> canChangePhom() const;
    void showHideButtonChangePhom();
    void removeArrowPlaying();
    // The change button of a box pressed.
    void onChangePhomOf(int boxId);

  private:
    void reset();
    void clickCard(BCPCard_mc& card, Cards& selection);
    void processChangePhomUI(BCPBoxPhom_mc& box);
    runtime::ListenerGroup listeners_;
};

}  // namespace u
