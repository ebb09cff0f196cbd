#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/chan/view/BoxCard.h"
#include "runtime/core/EventDispatcher.h"

namespace runtime {
class MouseEvent;
}

namespace danhchan {

// What the own hand asks of the game: the style, the turn, the notice line, the turn flow's
// answers to a selection and the clock at the end of the reveal.
class HandOwner {
  public:
    virtual ~HandOwner() = default;
    virtual int BoBaiID() const = 0;
    virtual int currentPlayer() const = 0;
    virtual int currentAction() const = 0;
    virtual void setCurrentPlayer(int playerNo) = 0;
    virtual int localPlayerNo() const = 0;
    virtual bool isEndMatch() const = 0;
    virtual int betTime() const = 0;
    virtual void ShowPlayingNotice(const std::string& key) = 0;
    virtual void processSelectedCard(CardHaveTimer& card) = 0;
    virtual void processUnSelectedCard() = 0;
    virtual void showHetLuotXepBai(bool showText) = 0;
    virtual void enableTimer(int playerNo, int seconds) = 0;
    virtual void hideAllClock() = 0;
    virtual void HideAllButton() = 0;
};

// The local player's hand of up to 20 cards, face up in a wide fan (or a row): on the own turn
// a press raises one card to act on; off turn a press drags a card to another place; while the
// dealt cards are revealed, clicks pick them one after another into an order of the player's.
class BoxCardsOwner : public BoxCard {
  public:
    static constexpr double FAN_WIDTH = 71;
    static constexpr double FAN_HEIGHT = 260;

    BoxCardsOwner(int playerNo, HandOwner& owner, ChanServices* services);
    ~BoxCardsOwner() override;

    int MPlayerNo;
    std::shared_ptr<CardHaveTimer> selectedCard;
    int selectedCardId = -1;
    double UpSpace = 10;
    std::shared_ptr<CardHaveTimer> cardDrag;
    double curX = 0, curY = 0;
    int countCard = 0;
    int countID = 0;
    bool startSortManually = true;
    bool sortedCardByHand = false;
    std::vector<std::shared_ptr<CardHaveTimer>> cardSortManuallyList;
    std::vector<std::shared_ptr<CardHaveTimer>> cardSortedDisplayList;
    std::vector<double> ArrRotation;

    std::shared_ptr<CardHaveTimer> addCard(int id) override;
    void AddCard(int id) { addCard(id); }
    void CreateArrayRotation(int n);
    // The selection cleared, the container at its place for the style, the hand laid.
    void Defragment();
    void DefragmentXoe();
    void DefragmentNgang();
    void ShowAllCard();
    void SortManually(bool showText = false);
    void SortAfter();
    // The card out of the hand, still placed and turned as it lay; the hand laid again.
    std::shared_ptr<CardHaveTimer> RemoveCard(int id);
    std::shared_ptr<CardHaveTimer> RemoveCardLose(int id) override;
    void RemoveAll() override;
    bool isCanChiu(int cardId) const;
    void RefeshAllCardSelected();
    void SelectCard(const std::shared_ptr<CardHaveTimer>& card);
    void UnSelectCard();
    void SwapCard(const std::shared_ptr<CardHaveTimer>& dragged,
                  const std::shared_ptr<CardHaveTimer>& target);
    // Whether the reveal of the dealt cards is under way.
    bool revealing() const { return revealing_; }

  private:
    bool fanStyle() const;
    void layInStyle();
    void raise(CardHaveTimer& card, bool up);
    void onPress(const std::shared_ptr<CardHaveTimer>& card, runtime::MouseEvent& e);
    void onRelease(runtime::MouseEvent& e);
    void onMove(runtime::MouseEvent& e);
    void onClick(const std::shared_ptr<CardHaveTimer>& card, runtime::MouseEvent& e);
    void sortAfterArrangingByHand();
    void endDrag();
    void onCompleteShowAllCards();
    std::shared_ptr<CardHaveTimer> cardAt(double stageX, double stageY,
                                          const CardHaveTimer* without) const;

    HandOwner& owner_;
    runtime::ListenerGroup cardListeners_;
    runtime::ListenerGroup dragListeners_;
    double dragOffsetX_ = 0, dragOffsetY_ = 0;
    bool revealing_ = false;
};

}  // namespace danhchan
