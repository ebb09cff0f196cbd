#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace u {

// Card ids: 0..51 a card ((rank - 1) * 4 + suit - 1), 52 a face-down card, -1 no card.
using Cards = std::vector<int>;

// One meld of a player, eaten or laid down. The server's fields are fixed when the record is
// made, but for the cards; a record holds copies of the lists it is given.
class Phom {
  public:
    Phom(int32_t id, int32_t cardAnId, int32_t playerNo, Cards listCards, bool isLAO,
         Cards appendCards, int32_t numGa = 0);

    // Cards other players have sent onto this meld.
    Cards listCardGuiNoiCuaUserKhac;

    int32_t id() const { return id_; }              // -1 for a meld the client built
    int32_t cardAnId() const { return cardAnId_; }  // -1 when the meld holds no eaten card
    int32_t playerNo() const { return playerNo_; }
    const Cards& listCards() const { return listCards_; }
    Cards& listCards() { return listCards_; }
    void setListCards(Cards cards) { listCards_ = std::move(cards); }
    const Cards& appendCards() const { return appendCards_; }
    bool isLAO() const { return isLAO_; }
    int32_t numGa() const { return numGa_; }
    void setNumGa(int32_t n) { numGa_ = n; }

    // Moves the eaten card to the third place (the end of a shorter list); nothing when the
    // meld has no eaten card or does not hold it.
    void changeCardAnToThirdPosition();
    // The cards, descending.
    void sort();
    // The same record with copies of its lists; no cards sent by others.
    Phom clone() const;

  private:
    int32_t id_;
    int32_t cardAnId_;
    Cards listCards_;
    int32_t playerNo_;
    Cards appendCards_;
    bool isLAO_;
    int32_t numGa_;
};

// Cards sent, or that may be sent, onto one meld.
class PhomGuiNoi {
  public:
    PhomGuiNoi(int32_t id, Cards listCards) : id_(id), listCards_(std::move(listCards)) {}
    int32_t id() const { return id_; }  // the target meld's id
    const Cards& listCards() const { return listCards_; }
    bool operator==(const PhomGuiNoi&) const = default;

  private:
    int32_t id_;
    Cards listCards_;
};

}  // namespace u
