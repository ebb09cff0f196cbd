#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/ui/UIComponent.h"

namespace host {
class IScreen;
}

namespace binh {

// The deal: card backs fly from the deck in the middle of the table to every seat, card number
// after card number, the bottom seat's landing in rows of 3, 5 and 5. Each landing raises
// DealCardEvent FINISH {CurrentNumCard, UserIndex} with the flying card, the last one
// FINISH_ALL (both bubble). The instant form places every card at once inside DealCards.
// Its coordinates are the stage's: it is not scaled itself, its cards and deck are.
// Not the shared deal (shared/table): the own seat's cards land in the three chi rows of a
// hand (Style 1), a watched deal starts every card at the deck, another seat's card starts at
// that seat, the instant form lays a resumed match's cards out within the call, and a stopped
// deal deals nothing until its next layout.
// Make it with UIComponent::create<CompoChiaBai>().
class CompoChiaBai : public runtime::UIComponent {
  public:
    static constexpr const char* FLYING = "LaBai_mc";

    CompoChiaBai() : UIComponent(0, 0) {}
    ~CompoChiaBai() override;

    std::vector<std::string> userPositions;
    int currentIndex = 0;
    int currentNumCard = 0;
    std::shared_ptr<runtime::MovieClip> mainMovie;
    double Speed = 0.2;
    double ListCardsX = 547, ListCardsY = 290;
    int CardType = 1;
    int Style = 1;
    std::shared_ptr<runtime::MovieClip> soundDealCard_mc;
    bool isStop = false;
    int numUser = 0;
    int numUserFinish = 0;
    double appRealWidth = 1280, appRealHeight = 720;
    double appScaleSize = 1;
    bool isViewer = false;
    // The host's screen, whose surface the design coordinates scale to (none: the stage's).
    const host::IScreen* screen = nullptr;

    void NumCards(int n) { numCards_ = n; }
    int numCards() const { return numCards_; }
    void LoadData(const std::string& text);
    void DealCards(bool animate = true);
    // Ends the deal: the flights under way stop and their cards go, no event follows, and a
    // DealCards before the next LoadData deals nothing.
    void stopDealCard();
    double getScaleHorizontal(double x) const;
    double getScaleVertical(double y) const;
    std::shared_ptr<runtime::DisplayObject> deck() const { return listCards_; }
    int flyingCards() const;

  protected:
    void configUI() override;

  private:
    void land(const std::shared_ptr<runtime::DisplayObject>& card, int playerIndex, int n);
    double stageWidth() const;
    double stageHeight() const;

    int numCards_ = 0;
    std::shared_ptr<runtime::DisplayObject> listCards_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace binh
