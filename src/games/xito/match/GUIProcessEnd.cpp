// The end of a match: the revealed cards, each seat's hand type and coin change, the pots to the
// winner and the win or loss sound at once; the result dialog 1500 ms later, with the host's
// after-match work; then the countdown to the next match.
#include <algorithm>

#include "games/shared/bettingview/BoxTo.h"
#include "games/shared/bettingview/GroupPhinh_mc.h"
#include "games/shared/bettingview/HUPhinh.h"
#include "games/xito/match/GUIProcess.h"
#include "games/xito/protocol/XiToConstants.h"
#include "games/xito/rules/MoreInfo.h"
#include "games/xito/rules/XiToRule.h"
#include "games/xito/view/SoundControler.h"
#include "games/xito/view/UserSeat_mc.h"
#include "games/xito/view/XiToTable.h"
#include "host/api/SeatPanel.h"
#include "host/api/StringUtils.h"
#include "kit/events/KickUserEvent.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/WireValue.h"

namespace xito {

namespace wire = runtime::wire;

namespace {
// The gap between two steps. The first step runs inside the playAnimation call itself, so it is
// the second that waits this long.
constexpr double STEP_MS = 1500;
constexpr double BLACK_LIST_MS = 1000;

// A nickname in the result text: its delimiters would split the row.
std::string rowSafe(std::string nick) {
    // One character for one: "a,b;c" becomes "a b c". Commas part the fields of a row and
    // semicolons part the rows.
    for (char& c : nick)
        if (c == ',' || c == ';') c = ' ';
    return nick;
}

// The five kinds of end-of-match effect.

// A seat panel's coin change.
IAnimation HUCongTruTien(std::weak_ptr<host::SeatPanel> panel, double coin) {
    // Held weakly, so a waiting effect does not keep a seat panel alive. If the panel has gone by
    // then, nothing happens.
    return [panel = std::move(panel), coin] {
        if (auto p = panel.lock()) p->showEffectCoin(coin);
    };
}

// The pots fly to the winner's card row (the target in the table's space), where a pile of
// their sum stays; the winner's win picture shows.
IAnimation HUTienBayVeNguoiThang(XiToTable& table, runtime::Point target,
                                 std::map<int, double> wins, double sum,
                                 std::weak_ptr<UserSeat_mc> view) {
    return [table = &table, target, wins = std::move(wins), sum, view = std::move(view)] {
        // The chips move inside huPhinh, so the target goes from the table's space to global and
        // from there into huPhinh's own space.
        const auto local = table->bets.huPhinh->globalToLocal(table->localToGlobal(target));
        table->bets.huPhinh->moveWinPhinhFromGroupsToUser(
            local.x, local.y, wins, [table, sum, view] {
                if (auto v = view.lock()) v->showWinPile(sum, table->bets.huPhinh->betCoin);
            });
        // The picture does not wait for the flight's callback. It is set back to frame 0 so that
        // an earlier match's frame does not stay.
        if (auto v = view.lock()) {
            v->win_mc->setVisible(true);
            v->win_mc->gotoFrame(0);
        }
    };
}

// The win or loss sound.
IAnimation HUAmThanhThangThua(XiToTable& table, int sound) {
    return [table = &table, sound] { table->PLaySound(sound); };
}

// The result list.
IAnimation HUHienBangKetQua(std::function<void()> show) {
    return show;
}

// The end-of-match list, played at once in list order.
IAnimation HUPlayAll(std::vector<IAnimation> list) {
    return [list = std::move(list)] {
        for (const auto& effect : list)
            effect();
    };
}

}  // namespace

// Rows "a", "b", "c" with coins -5, 10, -5 give "b;a;c": the best row moves to the front and the
// others keep their order. On a tie the earlier row wins, because the comparison is strict.
std::string GUIProcess::arrangeReturnStringForOrderWinRank(const std::vector<std::string>& rows,
                                                           const std::vector<double>& coins) {
    if (rows.empty()) return "";
    size_t best = 0;
    for (size_t i = 1; i < coins.size() && i < rows.size(); ++i)
        if (coins[i] > coins[best]) best = i;
    std::string out = rows[best];
    for (size_t i = 0; i < rows.size(); ++i)
        if (i != best) out += ";" + rows[i];
    return out;
}

void GUIProcess::handleLatTay(const std::string& reveal) {
    // Two characters or fewer, such as an empty string or "{}", hold no cards to show.
    if (reveal.size() <= 2) return;
    const auto parsed = runtime::wire::parse(reveal);
    if (!parsed || !parsed->is_object()) return;
    // Malformed card data is swallowed here, so that the rest of the settlement, with its coins,
    // sounds and result text, still runs.
    try {
        ReceiveFaceCard(*parsed);
    } catch (const std::exception&) {
    }
}

// Settles the table in one pass, then queues two steps: the collected effects, and the result
// dialog. Each row of rd is read as user id at index 0, coin change at 1 and nickname at 5; a
// missing field counts as 0 or empty text.
std::string GUIProcess::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json& rd,
                                                                      const std::string& rmi) {
    const bool s = hasSession();
    // receiveGameData sets this flag when a reconnect finds the match already over, and rebuilds
    // nothing itself. The seats and card rows are therefore set up here, before the code below
    // looks them up.
    if (isReconectedWhenEndMatch) {
        clearUI();
        if (s)
            if (auto room = services_.board.joinedRoom())
                services_.seats.updatePosition(room, false);
        table_.initBoxCards(false);
    }
    isReconectedWhenEndMatch = false;
    moveCoinInBoard();
    if (table_.xemTay_btn()->visible()) {
        table_.xemTay_btn()->setVisible(false);
        if (CardOwner) CardOwner->XemTay();
    }
    // Must be read before the next line hides the button; read afterwards it would be true in
    // every match.
    const bool revealed = !table_.latTay_btn()->visible();
    table_.latTay_btn()->setVisible(false);
    cancelCountDown();
    table_.StopSoundCountDown();
    hideAllClock();
    table_.panelOut();

    // The text has up to three parts: "r1|r2#7#{...}" gives two records, winner id 7 and the cards
    // to reveal. Within a record the fields are parted by commas. Missing parts leave no records,
    // winner id 0 and no reveal.
    const auto parts = host::StringUtils::split(rmi, '#');
    std::vector<MoreInfo> records;
    if (!parts.empty() && !parts[0].empty())
        for (const auto& record : host::StringUtils::split(parts[0], '|'))
            records.emplace_back(host::StringUtils::split(record, ','), 0);
    const double winnerId = parts.size() > 1 ? wire::numberFromAny(nlohmann::json(parts[1])) : 0;
    // Comes before the loop over the rows, because the loop picks each combination from the cards
    // then lying in the card rows.
    if (parts.size() > 2) handleLatTay(parts[2]);

    std::vector<std::string> rows;
    std::vector<double> coins;
    std::vector<IAnimation> effects;
    // Points into records, so that vector must not grow or be reordered from here on.
    const MoreInfo* winner = nullptr;
    const double me = table_.myId();
    const double bet = roomBet();
    if (rd.is_array())
        for (const auto& row : rd) {
            if (!row.is_array()) continue;
            const double uid = row.size() > 0 ? wire::numberFromAny(row[0]) : 0;
            const double coin = row.size() > 1 ? wire::numberFromAny(row[1]) : 0;
            const std::string nick = row.size() > 5 ? rowSafe(wire::textFromAny(row[5])) : "";
            std::string text = nick + "," + wire::numberText(coin) + ",";
            const MoreInfo* record = nullptr;
            for (const auto& r : records)
                if (wire::sameId(r.userId, uid)) {
                    record = &r;
                    break;
                }
            // The winner is known only when his id has both a result row and a record. Otherwise
            // there is no border, no flight of the pots and no win or loss sound.
            if (record && wire::sameId(record->userId, winnerId)) winner = record;
            // May be null for a user without a seat panel. His row still goes into the result text
            // below.
            auto panel = table_.getCompoUserInfoPlayByUserId(uid);
            if (panel) {
                effects.push_back(HUCongTruTien(panel, coin));
                auto view = table_.seatViewOf(*panel);
                if (view && record) {
                    table_.icon_First_Raise()->setVisible(false);
                    const int code = record->result;
                    if (auto* row = view->getBoxCards()) {
                        const auto compo = XiToRule::getCompoCardlist(row->cards(), code);
                        // An empty combination leaves the row as it is, with no result picture.
                        // The picture number is one above the code, so code 0 shows as 1.
                        if (!compo.empty()) {
                            row->EffectFlyCard(compo);
                            view->showResult(code + 1);
                        }
                    }
                    // The own hand lies in CardOwner, apart from the seat's row. With code 0 it
                    // gets in here only if revealed is true, and then just the sound can play,
                    // since the fly effect asks for a code above 0. The sound also needs all five
                    // cards.
                    if (panel->IsMe() && MPlayerNo > 0 && CardOwner && (code > 0 || revealed)) {
                        if (CardOwner->cards().size() == 5 && table_.soundControler)
                            table_.soundControler->playSoundLoaiBai(code);
                        const auto compo = XiToRule::getCompoCardlist(CardOwner->cards(), code);
                        if (code > 0 && !compo.empty()) {
                            CardOwner->EffectFlyCard(compo);
                            view->showResult(code + 1);
                        }
                    }
                }
                if (record) {
                    // NaN is the one value not equal to itself, so a record without a usable coin
                    // number leaves the panel's amount alone.
                    if (record->result != XiToRule::SANH && record->userCoin == record->userCoin)
                        panel->setCoin(record->userCoin);
                    // Less than one room bet left to the local player: remembered here, and used
                    // up by ShowCompoMatchResult for the top-up offer.
                    if (record->userCoin < bet && panel->IsMe()) transferMoney = true;
                }
                // Caps the own panel at the session's balance: a panel showing 900 with 700 in the
                // session is set to 700.
                if (s && wire::sameId(panel->UserId, me) &&
                    panel->Coin() > services_.session.MyInfo().coin())
                    panel->setCoin(services_.session.MyInfo().coin());
            }
            const std::string name =
                record && handTypeName ? handTypeName(record->result) : std::string();
            // Rows and coins are pushed together, so an index means the same player in both when
            // the best row is sought.
            rows.push_back(text + name + " ");
            coins.push_back(coin);
        }
    if (winner) {
        auto panel = table_.getCompoUserInfoPlayByUserId(winner->userId);
        auto view = panel ? table_.seatViewOf(*panel) : nullptr;
        if (panel && view) {
            const bool mine = wire::sameId(winner->userId, me);
            view->mWinBoder->setVisible(true);
            // Round the five cards of the hand or the row, a little clear of them.
            view->mWinBoder->setWidth(mine ? 340 : 286);
            view->mWinBoder->setHeight(mine ? 192 : 169);
            view->mWinBoder->gotoAndStop(1);
            // The pile's point is brought from the seat view into the table's space. With the
            // panel at 100, scale 0.5, the view at 20 and the pile at 60, x is 100 + 0.5 * 80 =
            // 140. The horizontal scale serves for y as well.
            const double ps = panel->scaleX();
            const auto pile = view->winPilePoint();
            const double x = panel->x() + ps * (view->x() + pile.x);
            const double y = panel->y() + ps * (view->y() + pile.y);
            // Every pot flies; what lands at the winner is their sum.
            std::map<int, double> wins;
            double sum = 0;
            // Pots count from 1 on the board but from 0 in wins. Pots 1 to 3 holding 300, 0 and
            // 200 give the entries 0: 300 and 2: 200, and a sum of 500; empty pots are left out.
            for (int pot = 1; pot <= XiToBoard::POTS; ++pot)
                if (const double total = mainBoard.GroupCoin(pot); total > 0) {
                    wins[pot - 1] = total;
                    sum += total;
                }
            effects.push_back(HUTienBayVeNguoiThang(table_, {x, y}, std::move(wins), sum, view));
        }
        // The win or loss sound whenever the winner has his record.
        if (wire::sameId(winner->userId, me))
            effects.push_back(HUAmThanhThangThua(table_, XiToConstants::SOUND_WIN));
        else if (MPlayerNo > 0)
            effects.push_back(HUAmThanhThangThua(table_, XiToConstants::SOUND_LOSE));
    }
    const std::string result = arrangeReturnStringForOrderWinRank(rows, coins);
    // Drops steps left from an earlier end of match, so that they do not run ahead of the two
    // queued next.
    stopSteps();
    steps_.push_back({HUPlayAll(std::move(effects)), false});
    steps_.push_back({HUHienBangKetQua([this] { ShowCompoMatchResult(); }), true});
    // Handed over before the steps start, because the later call that shows the dialog carries no
    // text.
    if (s) services_.dialogs.setMatchResult(result);
    playAnimation();
    return "";
}

void GUIProcess::stopSteps() {
    if (stepTimer_) stepTimer_->stop();
    steps_.clear();
}

// Runs one step per call, first called directly and then by the timer. With two steps queued, the
// first call plays the effects and returns; the second shows the result, finds the queue empty,
// stops the timer and starts the countdown. Called with no steps, it goes straight to the
// countdown.
void GUIProcess::playAnimation() {
    if (!steps_.empty()) {
        // Moved out of the queue before it runs, so a step that clears steps_ does not destroy the
        // function being executed.
        auto step = std::move(steps_.front());
        steps_.erase(steps_.begin());
        if (!stepTimer_) {
            stepTimer_ = std::make_unique<runtime::Timer>(STEP_MS);
            std::weak_ptr<bool> alive = alive_;
            stepTimer_->addEventListener(runtime::TimerEvent::TIMER,
                                         [this, alive](runtime::Event&) {
                                             if (!alive.expired()) playAnimation();
                                         });
        }
        // Restarted before the step runs, so the gap counts from the step's start and a stop made
        // within the step holds.
        stepTimer_->reset();
        stepTimer_->start();
        step.run();
        if (!steps_.empty()) return;
    }
    if (stepTimer_) stepTimer_->stop();
    CountDownForNewMatch();
}

void GUIProcess::CountDownForNewMatch() {
    auto panel = table_.getCompoUserInfoPlayByPlayerNo(MPlayerNo);
    if (!panel) return;
    // Clears the other clocks first, so that the countdown is not shown beside a leftover turn
    // clock.
    hideAllClock();
    panel->StartClock(XiToConstants::START_MATCH_COUNTDOWN, false);
    table_.StartTimerCountStartMatch(XiToConstants::START_MATCH_COUNTDOWN);
}

void GUIProcess::ShowCompoMatchResult(bool open) {
    const bool s = hasSession();
    table_.ketQua_btn()->setVisible(open);
    if (s && open && !services_.match.matchResultNotShownAgain())
        services_.dialogs.showMatchResultAgain();
    // The offer needs no session, so it comes before the session check. The flag is cleared even
    // when open is false, so it does not carry over to the next match.
    if (transferMoney && open && offerTopUp) offerTopUp();
    transferMoney = false;
    if (!s) return;
    services_.match.setIsPlaying(false);
    if (dealerChanged) dealerChanged(services_.match.dealerId());
    services_.session.refreshMyInfo();
    services_.match.standUpWhoAsked();
    services_.outbox.sendExtCommandRequest();
    // Never cancelled: the host kicks only while no match runs.
    if (auto* loop = runtime::Loop::currentOrNull()) {
        std::weak_ptr<bool> alive = alive_;
        loop->setTimeout(
            [this, alive] {
                // Both are checked again when the delay ends, since the controller or the session
                // may have gone in the meantime.
                if (alive.expired() || !hasSession()) return;
                kit::KickUserEvent e(kit::KickUserEvent::BLACK_LIST);
                services_.events.dispatchEvent(e);
            },
            BLACK_LIST_MS);
    }
}

}  // namespace xito
