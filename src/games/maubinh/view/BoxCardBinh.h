#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/Cards.h"
#include "games/shared/table/CardDrag.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace binh {

// The cards of one box of the modern arranging board, kept sorted high to low.
class CardChi {
  public:
    CardChi(std::shared_ptr<runtime::Sprite> box, int capacity)
        : box(std::move(box)), capacity(capacity) {}

    std::shared_ptr<runtime::Sprite> box;
    binh::Cards Cards;
    const int capacity;

    int getLen() const { return static_cast<int>(Cards.size()); }
    bool full() const { return getLen() >= capacity; }
    void addCard(const std::shared_ptr<Card_mc>& card);
    void removeCard(const std::shared_ptr<Card_mc>& card);
    void showAll();
    binh::Cards getListIdCard() const { return Cards; }
    std::shared_ptr<Card_mc> getChildByName(const std::string& name) const;
    std::shared_ptr<Card_mc> cardAt(size_t index) const;
    void removeAll();
    // Sorted high to low and laid out 54 apart, each card over the one before.
    void layout();
};

// What the board asks of the table and the match above it.
struct BoardHooks {
    // The local player's arrangement check of 13 ids (0: in order); -1 without a record.
    std::function<int(const binh::Cards&)> checkArrangement;
    std::function<void(const binh::Cards&, bool fromTimeOut)> submit;
    // Cards leave the board for the row, with their flying copies.
    std::function<void(const binh::Cards&, std::vector<std::shared_ptr<Card_mc>>)> returnToRow;
    std::function<void(const std::string&)> report;
    std::function<void(bool)> showSubmit;
    std::function<void()> setStatusChiButtons;
    std::function<void(int chi)> pressChiButton;
    std::function<void(int frame)> playSound;
    // The time-out with incomplete boxes: the hand falls back to the classic box.
    std::function<void()> fallBackToClassic;
    // The point of the table's coordinates for a point of the hand layer.
    std::function<runtime::Point(runtime::Point)> toTable;
    // A line for the developer's log.
    std::function<void(const std::string&)> trace;
};

// The modern arranging board: three boxes above the one-row hand (chi 1 takes 3 cards, chi 2
// and chi 3 take 5), filled by the chi buttons, by dropping a row card on a box or by putting
// all up; a box card can be dragged to a box with room, swapped with a card of a full box, or
// dragged off back to the row. A dragged box card is let go where it is when the pointer
// leaves it, as when it is released.
class BoxCardBinh : public IArrangeBoard {
  public:
    static constexpr double AREA_WIDTH = 320;
    static constexpr double AREA_HEIGHT[4] = {0, 55, 56.5, 140};
    static constexpr double CARD_WIDTH = 105, CARD_HEIGHT = 142, STEP = 54;

    BoxCardBinh(BoxCardsOwner& row, CardPool& pool, BoardHooks hooks);
    ~BoxCardBinh() override;

    std::shared_ptr<runtime::Sprite> Box;
    std::shared_ptr<runtime::MovieClip> binhLung;
    std::shared_ptr<runtime::Sprite> highLight3, highLight5;
    int currentSelectChi = 0;
    int currentIndexCardSwap = 0;
    CardChi controllerChi1, controllerChi2, controllerChi3;

    // --- what the row asks ---
    void onOver(Card_mc& card) override;
    bool AddCard(const std::shared_ptr<Card_mc>& card) override;
    void ResetSelection() override { ResetSelection(true); }
    std::shared_ptr<runtime::Sprite> boardBox() override { return Box; }

    void ResetSelection(bool refresh);
    void AddCardFromBtnChi(const binh::Cards& ids, int chi);
    void AddCardToBox(int id);
    void showAllCardsOfChi(int chi);
    binh::Cards getAllCardsOfChi(int chi) const;
    void ResetAllCard();
    void hideHighLight();
    bool SwapCard(const std::shared_ptr<Card_mc>& card);
    void onUpCard(const std::shared_ptr<Card_mc>& card);
    void ProcessShowHideBtBinhXong();
    void ShowEffectBinhLung();
    // Submit; fromTimeOut when the arranging time ran out.
    void onBinhXong(bool fromTimeOut);
    void UpAll();
    void clearChi(int chi);
    void doiChi();
    std::string getListCardBinh() const;
    void changeCardStype() {}
    bool complete() const;
    CardChi& chi(int n);
    const CardChi& chi(int n) const;
    // Copies of a box's cards at their place on the table, the start of their flight back.
    std::vector<std::shared_ptr<Card_mc>> getListCopyCardMc(int n);

  private:
    void giveHandlers(const std::shared_ptr<Card_mc>& card);
    void lift(const std::shared_ptr<Card_mc>& card, runtime::MouseEvent& e);
    void putBackSwapTargets();
    void liftSwapTarget(int n, const Card_mc& dragged);
    int chiOfContainer(const runtime::DisplayObject* container) const;
    runtime::Point boxOrigin(int n) const;
    void report();

    BoxCardsOwner& row_;
    CardPool& pool_;
    BoardHooks hooks_;
    std::shared_ptr<runtime::Sprite> chiBox_[4], chiBg_[4];
    int chiIndex_[4]{}, bgIndex_[4]{};
    std::map<const Card_mc*, std::shared_ptr<runtime::ListenerGroup>> handlers_;
    games::CardDrag drag_;
    std::shared_ptr<Card_mc> dragged_;
};

}  // namespace binh
