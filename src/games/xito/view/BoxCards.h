#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "games/shared/table/BoxCards.h"

namespace runtime {
class MovieClip;
class Sprite;
}

namespace xito {

// Another player's row of cards at a Xì tố seat: face-down cards kept under the placeholder of
// their place in the row (520 to 524: 521 the hole card, 524 a hidden fifth card), the hole
// card moved to the front after the deal, a placeholder turned into the real card when the
// server shows it, the fold cover, and at the end the combination raised and the rest darkened.
class BoxCards : public games::BoxCards {
  public:
    // Row cards on the modern board, and on any other.
    static constexpr double WCARD_MODERN = 118, HCARD_MODERN = 157;
    static constexpr double WCARD_CLASSIC = 90, HCARD_CLASSIC = 120;

    BoxCards(std::shared_ptr<kit::VTSprite> box, double space, int boBaiID, games::CardPool* pool);
    ~BoxCards() override;

    int CardType = 1;

    void addCard(int id) override;
    void HideCards();
    // The first card is face down or the hole card stands at the front already.
    bool ChangedCard() const;
    virtual void ChangePos2Cards(bool animate = true);
    void Lattay(int index, int id);
    virtual void UpBo();
    // ids: the combination; none covers every card.
    void EffectFlyCard(const std::optional<std::vector<int>>& ids);
    virtual void UpdateUI(int boardType);
    void updateUpBoPosition(int boardType);
    void RemoveAll() override;

    std::shared_ptr<games::Card_mc> spriteOf(int storedId) const;
    const std::shared_ptr<runtime::MovieClip>& upBo() const { return upBo_; }

  protected:
    std::shared_ptr<runtime::MovieClip> upBo_;
};

// The local player's own hand: larger cards, every id stored as the server sends it, the first
// two piled up until the hand is opened, and the button that shows the hole card to the table
// once the hand holds three cards.
class BoxCardsOwner : public BoxCards {
  public:
    static constexpr double WCARD_ADDED = 136, WCARD_LAID = 140, HCARD_OWN = 180;

    // What the hand reaches of the table: the reveal and peek buttons and what their presses do.
    struct Links {
        std::function<void()> showLatTay;    // the reveal button shown, its press wired
        std::function<void()> detachLatTay;  // its press no longer wired
        std::function<void()> showXemTay;    // the peek offered
        std::function<void()> hideXemTay;
    };

    BoxCardsOwner(std::shared_ptr<kit::VTSprite> box, double space, int playerNo,
                  games::CardPool* pool, int boBaiID, Links links);
    ~BoxCardsOwner() override;

    int MPlayerNo;
    bool isOpened = false;

    void addCard(int id) override;
    void ChangePos2Cards(bool animate = true) override;
    void UpdateUI(int boardType) override;
    void UpBo() override;
    void RemoveAll() override;
    void HieuUngNanTay();
    void XemTay();
    void defragment();
    // The tag on the hole card, the one the others do not see; null before the hand is laid out.
    const std::shared_ptr<runtime::Sprite>& holeMark() const { return holeMark_; }

  private:
    // The tag put on the visible edge of the first card, over every card.
    void markHoleCard();

    Links links_;
    std::shared_ptr<runtime::Sprite> holeMark_;
};

}  // namespace xito
