#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/chan/rules/DanhChanUser.h"

namespace danhchan {

// One Chắn match as the game server runs it: the deal, whose turn it is and what that player is
// offered, which moves are legal, and the win. Pure and copyable; the server's messages come
// out as steps in the keys of their commands. Player numbers run 1..players in turn order.
class ChanMatch {
  public:
    using Cards = std::vector<int>;

    enum class Phase { Playing, WaitingForU, Won, Drawn };

    struct Seat {
        Cards hand;
        std::vector<Cards> eaten;  // a pair (own card, card eaten) or a chíu (card taken, three)
        Cards lane;                // the cards lying before this player
        DanhChanUser record;       // the player's black lists
        Cards eatenCards;          // the eats as the checks read them, two by two
        bool operator==(const Seat&) const = default;
    };

    struct Move {
        enum class Kind { Danh, An, BocNoc, Duoi, TraCua, Chiu, BoChiu, ClaimU, EndWithoutU };
        Kind kind = Kind::Danh;
        int playerNo = 0;
        int card = -1;  // the hand card of a discard, a give-back or an eat
        bool operator==(const Move&) const = default;
    };

    // One message to everybody; keys as the command's message has them (unused ones stay 0).
    struct Step {
        int cmd = 0;
        int pn = 0;
        int c = -1;
        Cards lc;
        int np = 0, na = 0, prp = 0, nbc = 0, crv = 0, b = 0, rct = 0;
        bool end = false;
        Cards cbu;
        bool operator==(const Step&) const = default;
    };

    struct Result {
        bool accepted = false;
        std::string em;  // why a move was refused, for the player
        std::vector<Step> steps;
    };

    struct Dealt;

    // Out of line, so that copies and comparisons run optimised like the rest of the rules.
    ChanMatch();
    ChanMatch(const ChanMatch&);
    ChanMatch(ChanMatch&&) noexcept;
    ChanMatch& operator=(const ChanMatch&);
    ChanMatch& operator=(ChanMatch&&) noexcept;
    ~ChanMatch();

    // The deck in dealing order (the 100 ids once each): the first player takes 20, the last of
    // them the card turned up, the others 19 each in turn, the rest is the pile, drawn from its
    // end. rules: the board's rule codes ("1" bao, "2" bỏ ù).
    static Dealt deal(const Cards& deck, int players, int firstPlayer, std::string_view rules);

    int players() const { return static_cast<int>(seats_.size()); }
    int firstPlayer() const { return firstPlayer_; }
    int cardFirstPlay() const { return cardFirstPlay_; }
    bool bao() const { return bao_; }
    bool boU() const { return boU_; }
    Phase phase() const { return phase_; }
    int winner() const { return winner_; }
    // The player offered something and the next-action code; 0 and 0 when nobody is.
    int currentPlayer() const { return current_; }
    int currentAction() const { return action_; }
    // The card that can be eaten, chíu'd, passed on or won on, and whose lane holds it.
    int cardInPlay() const { return inPlay_; }
    int laneOwner() const { return laneOwner_; }
    const Seat& seat(int playerNo) const { return seats_.at(static_cast<size_t>(playerNo - 1)); }
    const Cards& pile() const { return pile_; }

    // Every move some player may make now (claims of ù included); empty when the match is over.
    std::vector<Move> legalMoves() const;
    // The reason a move is refused, or "" when it is legal.
    std::string refusal(const Move& m) const;
    // Applies a legal move; a refused one changes nothing.
    Result play(const Move& m);
    // The player's cards with the card in play make a winning hand.
    bool canWin(int playerNo) const;
    // The player may claim ù now (the card in play is one he may win on).
    bool mayClaim(int playerNo) const;

    bool operator==(const ChanMatch&) const;

  private:
    Seat& seatOf(int playerNo) { return seats_.at(static_cast<size_t>(playerNo - 1)); }
    int next(int playerNo) const { return playerNo % players() + 1; }
    bool holdsChiu(int playerNo) const;
    bool mayEatWith(int playerNo, int card) const;
    bool mayDiscard(int playerNo, int card) const;
    bool fits(Move::Kind kind) const;
    const char* whyNot(const Move& m) const;  // null when legal
    void putInPlay(int card, int laneOwner, int mover, bool drawn, Step& step, Result& r);
    void offer(int playerNo, int action, Step& step);
    // The step of a card discarded or given back, with the bao kind its exemption carries.
    Step laidDown(int cmd, int playerNo, int card) const;
    // The card in play was taken: the taker goes on with action.
    void keepTurn(int playerNo, int action, Step& step, Result& r);
    void win(int playerNo, Result& r);
    int declaredWinner() const;

    std::vector<Seat> seats_;
    Cards pile_;
    int firstPlayer_ = 1;
    int cardFirstPlay_ = -1;
    bool bao_ = false;
    bool boU_ = false;
    Phase phase_ = Phase::Playing;
    int winner_ = 0;
    int current_ = 0;
    int action_ = 0;
    int inPlay_ = -1;
    int laneOwner_ = 0;
    int mover_ = 0;           // who put the card in play
    bool drawn_ = false;      // it came from the pile (and may have been passed on)
    bool discarded_ = false;  // the first discard of the match is made
    int takenFrom_ = 0;       // after a chíu: whose card was taken, the give-back's receiver
    int pendingPlayer_ = 0;   // after a chíu offer (94) is given up
    int pendingAction_ = 0;
};

struct ChanMatch::Dealt {
    ChanMatch match;
    std::vector<Step> steps;  // the ù the server declares on the dealt cards, if any
};

}  // namespace danhchan
