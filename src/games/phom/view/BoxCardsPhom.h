#pragma once

#include <memory>
#include <vector>

#include "games/phom/view/BoxCards.h"

namespace u {

class GaPhom;

// One meld on the table: its chicken mark under its cards.
class PhomMC : public runtime::Sprite {
  public:
    PhomMC(double space, double hCard, double wCard, std::shared_ptr<const SeatParts> parts);
    ~PhomMC() override;

    std::shared_ptr<GaPhom> ga;
    std::shared_ptr<runtime::Sprite> Box;
    std::shared_ptr<Phom> phom;
    double Space, WCARD, HCARD;

    void addPhomAn(const std::shared_ptr<Phom>& meld, int seatIndex);
    void addPhomHa(const std::shared_ptr<Phom>& meld);
    void addPhomNoi(const std::shared_ptr<Phom>& meld, int seatIndex, bool raised);
    void showGaOfOwnUser(int count);
    void showGa(int count, int seatIndex);
    void removeAllCard();
    void highlightCards(const Cards& ids);
    void hideHighlightCards();
    // Sent-card records: the choice ring on each listed card the meld holds.
    void highlightCardsGuiNoi(const std::vector<PhomGuiNoi>& sent);
    void changeCardDirection(int seatIndex);
    void changeGaDirection(int seatIndex);
    std::shared_ptr<Card_mc> cardOf(int id) const;
    std::vector<std::shared_ptr<Card_mc>> cards() const;

  private:
    std::shared_ptr<Card_mc> place(int id, int i, bool under);

    std::shared_ptr<const SeatParts> parts_;
};

// A seat's melds (eaten, laid down, with sent cards), drawn meld by meld; also the U winner's
// display in the middle of the table. TotalCard counts melds.
class BoxCardsPhom : public BoxCards {
  public:
    BoxCardsPhom(std::shared_ptr<kit::VTSprite> box, double space,
                 std::shared_ptr<const SeatParts> parts = nullptr);
    ~BoxCardsPhom() override;

    std::vector<std::shared_ptr<Phom>> listPhoms;
    std::vector<std::shared_ptr<PhomMC>> listPhomMC;
    bool IsShowAll = false;
    int verticalSpaceBetweenPhoms = 70;
    int horizonSpaceBetweenPhoms = 20;
    int horizonSpaceBetweenOwnerCardAndPhoms = 31;

    void AddPhomAnOfAnotherUser(const Phom& meld, int seatIndex);
    void AddPhomAnOfOwnUser(const Phom& meld, int seatIndex);
    void AddPhomHaOfAnotherUser(const Phom& meld, int seatIndex);
    void AddPhomNoiOfAnotherUser(const Phom& meld, int seatIndex, bool raised);
    void AddPhomAnsOfOwnUser(const std::vector<Phom>& melds, int seatIndex);
    void AddPhomAnsOfAnotherUser(const std::vector<Phom>& melds, int seatIndex);
    void showGaOfOwnUser(const Phom& meld, int count, bool raised = false);
    void showGa(const Phom& meld, int count, int seatIndex);
    // Marks after a rebuild: only melds holding an eaten card, the k-th of them count k.
    void showAllGaOfOwnUser();
    void showAllGa(int seatIndex);
    // The provisional meld (id -1) sharing a card, else the first sharing one, takes it.
    void updatePhom(const Phom& meld);
    Cards getListCardsAn() const;
    int GetPhomSpace(double space) const;
    static bool checkCardExistInPhom(int card, const Phom& meld);
    void highlightCards(const Cards& ids);
    void hideHighlightCards();
    void highlightCardsGuiNoi(const std::vector<PhomGuiNoi>& sent);
    void highlightCardsGuiNoiFromUserKhac(const std::vector<PhomGuiNoi>& sent);
    void changeCardDirection(int seatIndex) override;
    void RemoveAll() override;
    // Drops the last meld and its view (a returned eat).
    void removeLastPhom();
    void AddBaiU(const std::vector<Cards>& melds);
    void AddBaiUKhan(const std::vector<Cards>& groups);
    void effectOwnerHaPhom();
    // The other player's melds turned face up (seatIndex: the seat's, counted from the own).
    void effectAnotherUserHaPhom(int seatIndex);
    // The displayed width of the melds (the container's content).
    double areaWidth() const;

  private:
    std::shared_ptr<PhomMC> addView(const Phom& meld, double x, double y);
    void placeUCard(int id, double x);
};

}  // namespace u
