#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "games/phom/rules/U9LaBoardModel.h"

namespace host {
struct GameServices;
}

namespace u {

class U9LaRequests;
class U9LaTable;

// The match state with the operations that keep it and the table in step: the server's player
// lists and card snapshots, the star, a discard moved by an eat, the client side of an eat, the
// change-meld request and the cards to lay down highlighted. The match made it and attached it
// to the table it drives, the host's services and the requests before any of these runs.
class U9LaBoard : public U9LaBoardModel {
  public:
    U9LaBoard() = default;
    void attach(U9LaTable& table, const host::GameServices& services, U9LaRequests& requests);

    // A player list ("upi"): records, panels' player numbers, seat views left by leavers.
    void updatePlayerInfo(const nlohmann::json& list);
    // A card snapshot ("upi" of "gd" and "mt"): rows, melds, hands, and the records.
    void addCardsToBoxCard(const nlohmann::json& list);
    void MoveStarUI(int playerNo);
    void MoveCardUI(int fromPlayer, int toPlayer);
    // The local eat of the previous discard with the hand's two cards.
    void anGa();
    void callbackChangePhom(const Cards& newHand, const std::vector<Phom>& melds,
                            const Cards& takenOut, const Cards& putIn);
    void highLightCardsFromList();
    void alignBoxCardsPhomAnShowGa(int playerNo);

  private:
    bool localPlays() const;

    U9LaTable* table_ = nullptr;
    const host::GameServices* services_ = nullptr;
    U9LaRequests* requests_ = nullptr;
};

}  // namespace u
