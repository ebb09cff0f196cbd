// Tài xỉu rounds at one board of the game-server stand-in (a test and demo server): a board runs
// one round after another by itself while a person is there. A round opens betting
// (START_GAME), takes bets, closes betting with the dice (WAITING_BET_TIME_OUT) and, a second
// later, settles: the end of the match "em" with every bettor's record and the gold moved. The
// settlement rules are the stand-in's own (README.md).
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "GameServerState.h"
#include "games/taixiu/protocol/TaiXiuWireReader.h"
#include "games/taixiu/protocol/TaiXiuWireWriter.h"
#include "games/taixiu/rules/BetCells.h"
#include "games/taixiu/rules/ResultTexts.h"
#include "runtime/net/Codec.h"
#include "runtime/net/WireValue.h"

namespace standin {

namespace {

namespace wire = runtime::wire;
using taixiu::BetCells;
using taixiu::DiceFaces;

// Command ids in the players' messages that this match handles or sends itself.
constexpr int DAT_CUOC = 0, GET_LIST_CUOC = 1, SET_MAX_BET = 7, LIST_USER_IN_ROOM = 10;
constexpr double SYSTEM_BOARD_LIMIT = 2000000000;
constexpr double DEFAULT_ROOM_LIMIT = 50000000;
constexpr int RECENT_RESULTS = 5;
// After betting closes the client shows the result at about 7.4 s: the end comes well before.
constexpr double END_AFTER_CLOSE_MS = 1500;
constexpr double NEXT_ROUND_AFTER_END_MS = 12000;  // the result stays some seconds in view

// The board kind is read from the room's name, whatever its case, so "My DEFAULT 2" counts as
// well. Such a board has no banker and a fixed limit; on the others the owner banks and may set
// the limit. The cast to unsigned char matters because tolower is undefined for negative values,
// which the bytes of accented letters can be.
bool isSystemBoard(const ServerRoom& room) {
    std::string name = room.name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("default") != std::string::npos;
}

// What the cell pays per gold staked on these dice (0: it loses). Small is 4 to 10, big 11 to
// 17, and a triple loses small, big, odd and even; a single number pays once per die showing it.
int payout(int cell, const DiceFaces& d) {
    // Dice 4, 4, 2 make total 10 and win cells 2 (pays 1), 4 (pays 2), 13 (the pair 2-4, pays 5),
    // 28 (total 10, at its table rate), 39 (double 4, pays 8), 48 (small) and 52 (even). The stake
    // itself is not in these figures; settle() returns it separately.
    const int total = d[0] + d[1] + d[2];
    const bool triple = d[0] == d[1] && d[1] == d[2];
    auto count = [&](int n) { return int(d[0] == n) + int(d[1] == n) + int(d[2] == n); };
    if (cell >= 1 && cell <= 6) return count(cell);
    if (cell >= 7 && cell <= 21) {
        // Ordered so that the cell minus 7 is the index: cell 7 is 1-2, cell 12 is 2-3, cell 21 is
        // 5-6. Reordering the list would change what those cells mean.
        static const std::array<std::pair<int, int>, 15> pairs{
            {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 6}, {4, 5}, {4, 6}, {5, 6}}};
        const auto [a, b] = pairs[cell - 7];
        return count(a) && count(b) ? 5 : 0;
    }
    // Cells 22 to 35 stand for totals 4 to 17, so cell 30 wins on 12. Totals 3 and 18 come only
    // from triples and have no cell of their own here.
    if (cell >= 22 && cell <= 35) return total == cell - 18 ? *BetCells::rate(cell) : 0;
    // Three of a kind satisfies the double as well: on 3, 3, 3 both cell 38 and cell 44 win.
    if (cell >= 36 && cell <= 41) return count(cell - 35) >= 2 ? 8 : 0;
    if (cell >= 42 && cell <= 47) return count(cell - 41) == 3 ? 150 : 0;
    if (cell == 48) return !triple && total <= 10 ? 1 : 0;
    if (cell == 49) return !triple && total >= 11 ? 1 : 0;
    if (cell == 50) return triple ? 24 : 0;
    if (cell == 51) return !triple && total % 2 == 1 ? 1 : 0;
    if (cell == 52) return !triple && total % 2 == 0 ? 1 : 0;
    return 0;
}

// One chain of timers drives the board: beginRound() queues closeBetting(), which queues settle(),
// which queues the next beginRound(). Stakes leave the accounts when a bet is taken, so settle()
// only has to credit. The dice are rolled before betting opens and stay in faces_ until the next
// round.
class TaiXiuMatch : public BoardMatch {
  public:
    TaiXiuMatch(MatchHost& host, ServerRoom& room) : host_(host), room_(room) {
        // tableState belongs to the room and outlives this object, so a limit already stored under
        // "roomVars" is kept and the default fills in only when there is none.
        if (!room_.tableState.is_object()) room_.tableState = Json::object();
        if (!isSystemBoard(room_) && !room_.tableState.contains("roomVars"))
            room_.tableState["roomVars"] = {{"mb", DEFAULT_ROOM_LIMIT}};
    }
    ~TaiXiuMatch() override {
        // The queued callbacks capture this, so none may fire after the match is gone. The set
        // keeps the ids of timers that have already fired too.
        for (uint32_t t : timers_) host_.cancel(t);
    }

    // The player list is ignored: whoever is at the board may bet, and plays() answers false for
    // everybody. A board that stopped for want of a person resumes only through this call.
    void start(const std::vector<int64_t>&) override {
        running_ = true;
        beginRound();
    }

    void onGameCommand(int64_t userId, const Json& content) override {
        const auto cmd = taixiu::TaiXiuWireReader::command(content);
        if (!cmd) return;
        if (*cmd == DAT_CUOC) {
            const auto m = taixiu::TaiXiuWireReader::datCuoc(content);
            placeBet(userId, m.cuocId, m.betCoin);
        } else if (*cmd == GET_LIST_CUOC) {
            host_.sendMove(userId, {{"cmd", GET_LIST_CUOC}, {"cif", betLists(true)}});
        } else if (*cmd == LIST_USER_IN_ROOM) {
            taixiu::ListUserInRoom list;
            for (int64_t id : room_.users)
                if (const auto* u = host_.user(id)) list.users.push_back({u->name, u->coin});
            host_.sendMove(userId, taixiu::TaiXiuWireWriter::listUserInRoom(list));
        } else if (*cmd == SET_MAX_BET && userId == room_.owner && !isSystemBoard(room_)) {
            const double mb = wire::looseNumber(wire::at(content, "mb"));
            if (mb >= 1000) room_.tableState["roomVars"]["mb"] = std::floor(mb);
        }
    }

    void onEnter(int64_t userId) override {
        // recent_ is kept oldest first, and the reverse iterators send the newest first.
        std::vector<taixiu::RecentResult> recent(recent_.rbegin(), recent_.rend());
        host_.sendMove(userId, taixiu::TaiXiuWireWriter::listRecentResult(recent));
    }
    // Leaving changes nothing here: the bets stay in bets_ under the user's id and are settled
    // with the rest.
    void onLeave(int64_t) override {}
    bool running() const override { return running_; }
    bool plays(int64_t) const override { return false; }
    // What the round's bets could cost the banker stays his to pay until they are settled.
    double heldCoin(int64_t userId) const override { return userId && userId == banker_ ? exposure_ : 0; }
    Json reconnectSnapshot(int64_t userId) const override { return viewerSnapshotFor(userId); }
    Json viewerSnapshot() const override { return viewerSnapshotFor(0); }
    Json viewerSnapshotFor(int64_t userId) const override {
        taixiu::GameData gd;
        const double left = std::max(0.0, closesAt_ - host_.now());
        // Whole seconds, rounded down: 4900 ms left is sent as 4. Once betting has closed it is 0,
        // even while the dice are being shown.
        gd.waitingBetTime = betting_ ? static_cast<int32_t>(left / 1000) : 0;
        gd.ownerId = banker_;
        // The banker is fixed for the round, so he can be missing from the room while his bank
        // still stands; without a banker this stays false.
        gd.isNhaCaiLeave = banker_ && std::find(room_.users.begin(), room_.users.end(), banker_) == room_.users.end();
        gd.userId = userId;
        gd.alreadyBet = stakeOf(userId);
        for (const auto& [uid, bets] : bets_) gd.users.push_back({uid, "", entries(bets)});
        return taixiu::TaiXiuWireWriter::gameData(gd);
    }
    Json state() const override {
        return {{"round", roundId_}, {"betting", betting_}, {"faces", taixiu::ResultTexts::writeFaces(faces_)},
                {"banker", banker_}, {"bets", betLists(false)}};
    }

  private:
    using Bets = std::vector<std::pair<int, double>>;

    static std::vector<taixiu::BetEntry> entries(const Bets& bets) {
        std::vector<taixiu::BetEntry> out;
        for (const auto& [cell, coin] : bets) out.push_back({cell, coin});
        return out;
    }

    // Sums the user's bets over all cells of the round; it is 0 for somebody who has not bet.
    double stakeOf(int64_t userId) const {
        auto it = bets_.find(userId);
        double sum = 0;
        if (it != bets_.end())
            for (const auto& b : it->second) sum += b.second;
        return sum;
    }

    Json betLists(bool byNick) const {
        taixiu::ListCuoc list;
        for (const auto& [uid, bets] : bets_) {
            const auto* u = host_.user(uid);
            list.users.push_back({uid, byNick && u ? u->name : "", entries(bets)});
        }
        return taixiu::TaiXiuWireWriter::listCuoc(list).at("cif");
    }

    // Every delayed step of the match must be queued through here, not through host_ directly, or
    // the destructor could not cancel it.
    uint32_t later(double ms, std::function<void()> fn) {
        const uint32_t id = host_.later(ms, std::move(fn));
        timers_.insert(id);
        return id;
    }

    bool personHere() const {
        return std::any_of(room_.users.begin(), room_.users.end(), [this](int64_t id) {
            const auto* u = host_.user(id);
            return u && !u->computer;
        });
    }

    // The most one user may stake in a round, over all his cells together.
    double limitOf() const {
        if (isSystemBoard(room_)) return SYSTEM_BOARD_LIMIT;
        const Json* mb = room_.tableState.contains("roomVars") ? wire::at(room_.tableState["roomVars"], "mb") : nullptr;
        return mb ? wire::looseNumber(mb) : DEFAULT_ROOM_LIMIT;
    }

    DiceFaces roll() {
        // A test lays out the faces of the next rounds as a "deck" of three numbers.
        const auto laid = host_.nextDeck();
        // Only the first three numbers count, and each must be a die face; otherwise the dice are
        // random.
        if (laid.size() >= 3 && std::all_of(laid.begin(), laid.begin() + 3, [](int f) { return f >= 1 && f <= 6; }))
            return {laid[0], laid[1], laid[2]};
        return {int(host_.random() % 6) + 1, int(host_.random() % 6) + 1, int(host_.random() % 6) + 1};
    }

    void beginRound() {
        if (!personHere()) {
            // Computer players alone do not keep a board rolling.
            running_ = false;
            return;
        }
        // Ids run on from the room's last match; a room without one starts from its own id, so
        // room 7 gets 7001, then 7002.
        roundId_ = room_.matchId ? room_.matchId + 1 : room_.id * 1000 + 1;
        room_.matchId = roundId_;
        bets_.clear();
        nicks_.clear();
        exposure_ = 0;
        faces_ = roll();
        encryptKey_ = std::to_string(host_.random()) + std::to_string(host_.random());
        // Taken once per round: if the room's owner changes during betting, the old one still
        // banks these bets.
        banker_ = isSystemBoard(room_) ? 0 : room_.owner;
        betting_ = true;
        // The board's time ("wbt"), 25 seconds on the boards of make run.
        seconds_ = std::max(3, room_.timeOut);
        closesAt_ = host_.now() + seconds_ * 1000.0;
        // The digest of "faces|key" binds the round to its dice before anyone bets.
        const std::string md5 = runtime::codec::md5Hex(taixiu::ResultTexts::writeFaces(faces_) + "|" + encryptKey_);
        host_.sendMoveToBoard(room_, taixiu::TaiXiuWireWriter::startGame({seconds_, md5, room_.owner}));
        scheduleComputers();
        later(seconds_ * 1000.0, [this] { closeBetting(); });
    }

    void scheduleComputers() {
        for (int64_t id : room_.users) {
            const auto* u = host_.user(id);
            if (!u || !u->computer || id == banker_) continue;
            const int count = 1 + host_.random() % 3;
            for (int i = 0; i < count; ++i) {
                // The last possible bet falls before the close: with 25 seconds the range is 500
                // to 23499 ms. The minimum of 3 seconds in beginRound() keeps the divisor above
                // zero.
                const double at = 500 + host_.random() % ((seconds_ - 2) * 1000);
                later(at, [this, id] {
                    // The user is looked up again by id because he may be gone by the time the
                    // timer fires.
                    const auto* bot = host_.user(id);
                    if (!bot || !betting_) return;
                    const int cell = 1 + host_.random() % BetCells::LAST_ID;
                    const double most = std::min(host_.spendable(id), 200000.0);
                    if (most < 1000) return;
                    // Whole thousands up to what he can spend: with 5400 he bets 1000 to 5000. The
                    // check above keeps the divisor at 1 or more.
                    const double amount = 1000.0 * (1 + host_.random() % static_cast<uint32_t>(most / 1000));
                    placeBet(id, cell, amount);
                });
            }
        }
    }

    void refuse(int64_t userId, const std::string& text) {
        host_.sendToUser(userId, "err", {{"ec", DAT_CUOC}, {"msg", text}});
    }

    // People and computers both bet through here. All checks come before the first change, so a
    // refused bet leaves coins, bets and exposure as they were.
    void placeBet(int64_t userId, int cell, double amount) {
        auto* u = host_.user(userId);
        if (!u) return;
        if (!betting_) return refuse(userId, "Đã hết thời gian đặt cược, vui lòng đặt ván sau!");
        if (!BetCells::isCell(cell)) return refuse(userId, "Cửa cược không hợp lệ.");
        // Written as a negation so that a NaN amount is refused too, since every comparison with
        // NaN is false.
        if (!(amount >= 1000) || std::floor(amount) != amount) return refuse(userId, "Tiền cược ít nhất là 1.000");
        if (userId == banker_) return refuse(userId, "Bạn là nhà cái, không thể đặt cược!");
        if (amount > host_.spendable(userId)) return refuse(userId, "Bạn không đủ tiền để đặt cược.");
        // Earlier bets of the round count: with a limit of 50000, somebody who has staked 40000
        // may add exactly 10000 but no more.
        if (stakeOf(userId) + amount > limitOf())
            return refuse(userId, "Bạn không thể đặt cược được vì trong 1 ván chỉ được cược Max " +
                                      std::to_string(static_cast<int64_t>(limitOf())) + " gold");
        if (banker_) {
            // The most this bet could win. A single number pays once per die, so its rate is taken
            // three times.
            const double pays = amount * *BetCells::rate(cell) * (cell <= 6 ? 3 : 1);
            if (!host_.user(banker_) || host_.spendable(banker_) < pays)
                return refuse(userId, "Hiện tại Gold trả cược nhà cái = 0 Gold sẽ không đủ để trả cho bạn. Vui lòng đặt cược lần sau");
            // Added up as if every bet won, although small and big, for example, cannot win
            // together. The sum is what heldCoin() reports until settle() clears it.
            exposure_ += pays;
        }
        bets_[userId].push_back({cell, amount});
        nicks_[userId] = u->name;
        host_.addCoin(room_, userId, -amount);
        host_.sendMoveToBoard(room_, taixiu::TaiXiuWireWriter::datCuoc({cell, userId, amount}));
    }

    void closeBetting() {
        betting_ = false;
        taixiu::WaitingBetTimeOut m;
        m.faces = faces_;
        m.encryptKey = encryptKey_;
        host_.sendMoveToBoard(room_, taixiu::TaiXiuWireWriter::waitingBetTimeOut(m));
        later(END_AFTER_CLOSE_MS, [this] { settle(); });
    }

    void settle() {
        taixiu::MatchResult result;
        result.status = taixiu::TextStatus::OK;
        result.faces = faces_;
        result.matchId = roundId_;
        for (int cell = BetCells::FIRST_ID; cell <= BetCells::LAST_ID; ++cell)
            if (payout(cell, faces_) > 0) result.cuocIds.push_back(cell);
        double bankerResult = 0;
        for (const auto& [uid, bets] : bets_) {
            taixiu::UserRecord r;
            r.userId = uid;
            double returned = 0, won = 0, lost = 0;
            for (const auto& [cell, coin] : bets) {
                r.bets.push_back({cell, coin});
                // The stake was taken when the bet was placed, so a winner gets it back on top of
                // the winnings: 1000 on number 4 with dice 4, 4, 2 wins 2000 and credits 3000, and
                // his result is +2000. A losing stake needs no further booking.
                if (const int pays = payout(cell, faces_)) {
                    won += coin * pays;
                    returned += coin;
                } else {
                    lost += coin;
                }
            }
            // Field 3: the gold the match moved for him; field 4: his stakes that came back.
            r.result = won - lost;
            r.bonus = returned;
            // The banker's result mirrors the bettors': what they win he pays, what they lose he
            // gains.
            bankerResult -= r.result;
            // Paid to his account should his session have ended since the bet.
            r.nickName = nicks_[uid];
            host_.addCoin(room_, uid, won + returned);
            result.records.push_back(std::move(r));
        }
        if (banker_) {
            taixiu::UserRecord b;
            b.userId = banker_;
            b.isBanker = true;
            b.result = bankerResult;
            if (const auto* u = host_.user(banker_)) b.nickName = u->name;
            // His exposure was held: he pays the whole of it.
            host_.addCoin(room_, banker_, bankerResult);
            result.records.push_back(std::move(b));
        }
        // Released only after the banker has been booked, so the held gold stays reserved until
        // the payment is made.
        exposure_ = 0;
        recent_.push_back({result.cuocIds, faces_, roundId_});
        if (recent_.size() > RECENT_RESULTS) recent_.erase(recent_.begin());
        const std::string rmi = taixiu::ResultTexts::writeMatchResult(result);
        const Json end = {{"suc", true}, {"rd", Json::array()}, {"rmi", rmi}, {"pl", Json::array()}, {"du", room_.owner}};
        room_.lastResult = end;
        for (int64_t id : room_.users)
            if (const auto* u = host_.user(id); u && !u->computer) host_.sendToUser(id, "em", end);
        // running_ stays true through this pause; beginRound() clears it when no person is left at
        // the board.
        later(NEXT_ROUND_AFTER_END_MS, [this] { beginRound(); });
    }

    MatchHost& host_;
    ServerRoom& room_;
    std::set<uint32_t> timers_;
    bool running_ = false;
    bool betting_ = false;
    int64_t roundId_ = 0;
    int64_t banker_ = 0;
    double closesAt_ = 0;
    int seconds_ = 25;  // of the running round's betting
    double exposure_ = 0;
    DiceFaces faces_{1, 1, 1};
    std::string encryptKey_;
    std::map<int64_t, Bets> bets_;
    // Saved with each bet, so the result can still name a bettor whom the host no longer knows.
    std::map<int64_t, std::string> nicks_;  // of the bettors, as the result names them
    std::vector<taixiu::RecentResult> recent_;
};

}  // namespace

std::unique_ptr<BoardMatch> makeTaiXiuMatch(MatchHost& host, ServerRoom& room) {
    return std::make_unique<TaiXiuMatch>(host, room);
}

}  // namespace standin
