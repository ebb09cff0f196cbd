#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/phom/rules/Phom.h"

namespace u {

// A Phỏm match as the game-server stand-in runs it (its own rules, kept simple; the client
// never calls this). Player numbers are 1 to players(); turns go 1, 2, ..., players(), 1.
//
// Nine cards each, ten to the first player, who starts by discarding; the rest is the pile.
// A turn: eat the last discard (two hand cards and it make a whole meld, any two under rule
// "7"; not after laying down) or draw, then discard. The discard that brings a player's own
// discard row to four cards is his chốt: he then lays down (his eaten melds and any of the
// melds of his best split), then, unless rule "8", sends hand cards that fit other laid-down
// players' melds, or skips. An eat takes the card off the discarder's row and moves the last
// discard of the star holder onto that row; the eater takes the star. A player whose row is
// short of four plays on (a laid-down player only draws); the match ends when every player
// still in has four discards, when fewer than two are left, or by a U. U: after a take (or the
// first player's first turn), all the hand's cards but at most one form whole melds and the
// eaten melds are whole (U tròn with none left over, U thường with one); a U right after an
// eat makes the player eaten from pay for everyone (Đền). U khan: a dealt hand without a meld
// or two cards that could share one, claimed before the first move. A player who has not laid
// down may change an eaten meld: it keeps its eaten card and becomes another whole meld of that
// card, its own cards and hand cards; the cards it gives up go back to the hand.
//
// Scores: an eat pays the eater one bet from the player eaten from, one more for a chốt and one
// more for a K under rule "2" (which then counts as a K, not a chicken). The points are the ranks
// left in hand. Places: the U first; then players with melds, móm (laid down without one), Đền
// (an eaten meld that is none, or paying for a U), left; then fewer points; then who laid down
// first. At the end each place below the first pays the first one bet per place, a móm, Đền or
// leaver four; after a U everyone pays five, or the Đền player all of it.
class U9LaMatch {
  public:
    static constexpr int MIN_PLAYERS = 2;
    static constexpr int MAX_PLAYERS = 4;
    static constexpr int HAND_SIZE = 9;
    static constexpr int DISCARDS = 4;

    // Kinds of U ("ty" of the U message, uType of the records); a Đền pays for a U.
    static constexpr int U_TRON = 1;
    static constexpr int U_THUONG = 2;
    static constexpr int U_KHAN = 4;
    static constexpr int DEN = -1;

    struct Rules {
        bool caK = false;       // "2": an eaten K is a K, not a chicken
        bool anLao = false;     // "7": any discard may be eaten
        bool khongGui = false;  // "8": nothing is sent
        static Rules fromText(std::string_view rules);
    };

    enum class Kind {
        DRAW, EAT, DISCARD, DECLARE_U, AUTO_WIN, LAY_DOWN, SEND, SKIP_SEND, LEAVE, CHANGE_MELD
    };
    struct Action {
        Kind kind = Kind::DRAW;
        int playerNo = 0;
        Cards cards;  // EAT: the two hand cards; DISCARD: the card; LAY_DOWN: the cards laid
        // SEND: target meld id and cards; CHANGE_MELD: one entry, the eaten meld's id and its
        // new cards
        std::vector<PhomGuiNoi> entries;
    };

    enum class Refusal {
        NONE,
        MATCH_OVER,
        NOT_A_PLAYER,   // no such player, or one who left
        NOT_YOUR_TURN,  // or not that move now
        NOT_IN_HAND,
        CANNOT_EAT,
        NO_U,
        CANNOT_SEND,
    };

    // What the last accepted action did: the values of its message.
    struct Move {
        Kind kind = Kind::DRAW;
        int playerNo = 0;           // "pn"
        int card = -1;              // "c": the card drawn, discarded or eaten
        int nextPlayer = 0;         // "np"; 0 when the match ended, or a leave left the turn alone
        int nextAction = 0;         // "na"
        bool end = false;           // "end"
        int pileSize = 0;           // "rct"
        bool layDownRound = false;  // "vhp"
        bool chot = false;          // "nch" of a discard: the discarder's chốt, he lays down next
        // An eat.
        std::optional<Phom> phom;  // "ph": the new meld; its player is the one eaten from
        std::optional<Phom> oldPhom;  // "phc" of a change: the meld before it
        int previousStar = 0;      // "psk"
        int star = 0;              // "sta" (also of a leave)
        int numGa = 0;             // "ag"
        int numK = 0;              // "ak"
        int ankVong = 0;           // "akv"
        bool anChot = false;       // "ich"
        int cardReceiver = 0;      // "crv": whose row got the star holder's discard, or 0
        int64_t coinWin = 0;       // "cwi" of the eater
        int64_t coinLose = 0;      // "clo" of the player eaten from (negative)
        // A lay-down: all the player's melds and where his hand cards may go (a change: his
        // eaten melds after it, "lpa").
        std::vector<Phom> melds;           // "ph"
        std::vector<PhomGuiNoi> sendable;  // "pl"
        // A send: one entry per card.
        std::vector<PhomGuiNoi> sent;  // "pl"
        // A U.
        int uKind = 0;              // "ty"
        std::vector<Cards> groups;  // "pl": the melds, then the cards left over
    };

    // One player's end-of-match record.
    struct Result {
        int uType = 0;       // U_TRON, U_THUONG, U_KHAN, DEN or 0
        int diem = 0;        // the points of the cards left in hand
        int haveDenLao = 0;  // an eaten meld that is no meld was laid down (rule "7")
        int numMom = 0;      // laid down without a meld
        int isLeaver = 0;
        std::vector<int> anK = std::vector<int>(DISCARDS, 0);    // per round: a K eaten
        std::vector<int> biAnK = std::vector<int>(DISCARDS, 0);  // per round: a K lost
        int intGa = 0, intLooseGa = 0, intChot = 0, intLooseChot = 0;
        int winrank = 0;
        int64_t coin = 0;  // the match's coin change: the eats and the end
    };

    // deck: the 52 card ids, shuffled, dealt from the front; first: the first player's number.
    // Throws std::invalid_argument for anything else.
    U9LaMatch(const Cards& deck, int players, int first);
    U9LaMatch(const Cards& deck, int players, int first, Rules rules, int64_t bet = 1);

    int players() const { return static_cast<int>(players_.size()); }
    int firstPlayer() const { return first_; }
    const Rules& rules() const { return rules_; }
    int64_t bet() const { return bet_; }

    int currentPlayer() const { return current_; }
    // 90, 2, 4 or 7 (U9LaConstants); 199 once the match is over.
    int nextAction() const { return nextAction_; }
    int previousPlayer() const { return previousPlayer_; }  // the last discarder, 0 before
    int lastCard() const { return lastCard_; }              // the last discard, -1 before
    bool lastCardEatable() const { return eatable_; }
    const Cards& pile() const { return pile_; }
    int star() const { return star_; }
    // The current player's round, 1 to 4.
    int roundIndex() const;
    bool layDownRound() const { return layDownRound_; }
    bool over() const { return over_; }

    const Cards& hand(int pn) const { return at(pn).hand; }
    const Cards& discards(int pn) const { return at(pn).row; }
    const std::vector<Phom>& melds(int pn) const { return at(pn).melds; }
    bool laidDown(int pn) const { return at(pn).laidDown; }
    bool available(int pn) const { return at(pn).available; }
    // The melds of his hand a player lays down, while he is to lay down.
    std::vector<Cards> layDownList(int pn) const;
    // Where a player's hand cards may be sent, while he is to send.
    std::vector<PhomGuiNoi> sendable(int pn) const;
    // What the player has sent, one entry per card.
    const std::vector<PhomGuiNoi>& sent(int pn) const { return at(pn).sent; }
    bool canDeclareU(int pn) const;
    bool autoWin(int pn) const;

    const Move& lastMove() const { return move_; }
    // By player number - 1, once the match is over.
    const std::vector<Result>& results() const { return results_; }
    // A player's "rmi" record: 17 fields joined by ",", the user id first.
    std::string moreInfo(int pn, int64_t userId) const;

    // Every move the rules allow now (leaving, always allowed, is not among them).
    std::vector<Action> legalActions() const;
    Refusal check(const Action& action) const;
    // Applies an allowed action; otherwise says why not and changes nothing.
    Refusal apply(const Action& action);

  private:
    struct Player {
        Cards hand;
        Cards row;
        std::vector<Phom> melds;
        std::vector<PhomGuiNoi> sent;
        bool laidDown = false;
        bool available = true;
        int layDownOrder = 0;
        Result result;
    };

    const Player& at(int pn) const;
    Player& at(int pn);
    bool isPlayer(int pn) const;
    bool isUp(int pn) const { return isPlayer(pn) && at(pn).available; }
    // The next player after pn still in and short of four discards (pn himself last); 0: none.
    int nextTurn(int pn) const;
    int availableCount() const;
    // Moves the turn on from pn, or ends the match; fills the move's turn fields.
    void advance(int pn);
    void finish(int uPlayer, int uKind, int den);
    Refusal checkSend(const Action& action) const;
    Refusal checkChange(const Action& action) const;
    // Each meld of the others who have laid down that some of pn's hand cards fit.
    std::vector<PhomGuiNoi> sendTargets(int pn) const;

    Rules rules_;
    int64_t bet_;
    int first_;
    std::vector<Player> players_;
    Cards pile_;
    int current_;
    int nextAction_;
    int previousPlayer_ = 0;
    int lastCard_ = -1;
    bool eatable_ = false;
    bool lastIsChot_ = false;
    bool started_ = false;
    bool layDownRound_ = false;
    bool tookByEat_ = false;
    int eatenFrom_ = 0;
    int star_;
    int nextPhomId_ = 1;
    int layDowns_ = 0;
    bool over_ = false;
    Move move_;
    std::vector<Result> results_;
};

}  // namespace u
