/*
 * Runs the bet popup: it builds an amount from button taps or typing, checks it against the
 * player's limits and hands the confirmed bet to the send hook. Clicks inside the clip reach one
 * listener, which passes the target's name to tapped, and that picks the action. Amount buttons go
 * through CoinBet, typing goes through typed, and both write the field with showAmount so that a
 * refused entry can be undone. Closing or sending ends in CoinBet(-1), so the next opening starts
 * from zero. The owner sets cuocId, totalBetCoin and the money before calling show.
 */
#include "games/taixiu/view/PopupCuoc.h"

#include <cmath>

#include "games/taixiu/view/ResourceName.h"
#include "kit/format/Format.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/FitText.h"
#include "runtime/net/WireValue.h"

namespace taixiu {

namespace {

// Five rows of 51 fill the 255 high scroll area made below, so these two and that height change
// together.
constexpr double ROW_HEIGHT = 51;
constexpr int WINDOW_ROWS = 5;

std::string dots(double amount) {
    return kit::Format::Coin(runtime::wire::clampedInt64(amount));
}

void setRowTexts(runtime::MovieClip& row, const std::string& stt, const std::string& name,
                 const std::string& gold) {
    if (auto t = row.getChildByName<runtime::TextField>("txbSTT")) t->setText(stt);
    if (auto t = row.getChildByName<runtime::TextField>("txbUserName")) {
        t->setText(name);
        // A long nick takes smaller type, on the row's one line with the others.
        runtime::fitText(*t, 10, 1);
    }
    if (auto t = row.getChildByName<runtime::TextField>("txbGold")) t->setText(gold);
}

}  // namespace

CompoListUserInBoardCuoc::CompoListUserInBoardCuoc()
    : mcUserInBoardCuoc(runtime::ClipLibrary::create("mcUserInBoardCuoc")) {
    setName("UserInBoardCuoc");
    addChild(mcUserInBoardCuoc);
    mcUserList = mcUserInBoardCuoc->getChildByName<runtime::Sprite>("mcUserList");
    // The list is used without a null check from here on, so a clip drawn without it stops
    // construction.
    if (!mcUserList) throw std::runtime_error("mcUserInBoardCuoc has no mcUserList");
    scroll = std::make_shared<kit::IOSScrollArea>(304, 255, false);
    scroll->setY(43);
    mcUserInBoardCuoc->addChild(scroll);
    scroll->Initialize(kit::IOSScrollArea::VERTICAL, mcUserList);
}

// Makes one row per matching bet, not per user: someone with two bets on the cell gets two
// numbered rows. A reply with no users leaves the list without rows, while one whose users have no
// bet on this cell still gets five hidden blanks.
void CompoListUserInBoardCuoc::setUserList(const ListCuoc& reply, int cuocId) {
    mcUserList->removeChildren();
    mcUserList->setY(43);
    rows.clear();
    if (reply.users.empty()) return;
    for (const auto& user : reply.users)
        for (const auto& bet : user.bets) {
            if (bet.cuocId != cuocId) continue;
            auto row = runtime::ClipLibrary::create("mcUserRowCuoc");
            // NaN is the only value not equal to itself, so an amount that isn't a number is shown
            // as 0.
            setRowTexts(*row, std::to_string(rows.size() + 1) + ".", user.nickName,
                        dots(bet.betCoin == bet.betCoin ? bet.betCoin : 0));
            row->setY(ROW_HEIGHT * rows.size());
            mcUserList->addChild(row);
            rows.push_back(row);
        }
    // With two bets, blanks go in at y 102, 153 and 204, which keeps the content at the full
    // height of the window.
    while (rows.size() < WINDOW_ROWS) {
        auto row = runtime::ClipLibrary::create("mcUserRowCuoc");
        setRowTexts(*row, "", "", "");
        row->setY(ROW_HEIGHT * rows.size());
        row->setVisible(false);
        mcUserList->addChild(row);
        rows.push_back(row);
    }
}

PopupCuoc::PopupCuoc(const host::IScreen& screen, Hooks hooks)
    : popupCuoc_mc(runtime::ClipLibrary::create("PopupCuoc_mc")), hooks_(std::move(hooks)) {
    setName("popupCuoc");
    if (auto bg = ResourceName::picture(screen, ResourceName::BG_BET_POPUP, ResourceName::ATLAS_BOARD))
        addChild(std::make_shared<runtime::Bitmap>(bg, true));
    addChild(popupCuoc_mc);
    betInput_txt = popupCuoc_mc->getChildByName<runtime::TextField>("betInput_txt");
    auto units = popupCuoc_mc->getChildByName<runtime::DisplayObjectContainer>("typeCurrency_mc");
    // These controls and the two unit marks are used without null checks by later calls, so a
    // missing one throws here.
    if (!betInput_txt || !units) throw std::runtime_error("PopupCuoc_mc lacks its amount field or units");
    thounsandRad_mc = units->getChildByName<runtime::MovieClip>("thounsandRad_mc");
    milionRad_mc = units->getChildByName<runtime::MovieClip>("milionRad_mc");
    if (!thounsandRad_mc || !milionRad_mc) throw std::runtime_error("PopupCuoc_mc lacks a unit mark");
    // The marks only display the unit, and taking them out of mouse handling keeps them from being
    // the target of a tap.
    units->setMouseChildren(false);
    units->setMouseEnabled(false);
    betInfo = std::make_shared<CompoBetInfo>();
    // The payout panel and the bettors list stand right under the title, so that the whole
    // popup fits above the screen's edge.
    betInfo->setX(12);
    betInfo->setY(58);
    betInfo->setMouseChildren(false);
    betInfo->hide();
    addChild(betInfo);
    lisUserCuoc_ = std::make_shared<CompoListUserInBoardCuoc>();
    lisUserCuoc_->setX(8);
    lisUserCuoc_->setY(290);
    addChild(lisUserCuoc_);

    // With its children closed to the mouse, a control is itself the target of a tap on any of its
    // parts, and tapped can match its name. Clips named with "betCoin" also switch to frame 2
    // while the pointer is over them.
    for (int i = 0; i < popupCuoc_mc->numChildren(); ++i) {
        auto child = popupCuoc_mc->getChildAt(i);
        auto* container = dynamic_cast<runtime::DisplayObjectContainer*>(child.get());
        if (child->name().find("betCoin") != std::string::npos && container) {
            container->setMouseChildren(false);
            auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(child);
            if (clip) {
                // The listener is stored on the clip itself, so a strong pointer here would form a
                // cycle and the clip would never be freed.
                std::weak_ptr<runtime::MovieClip> weak = clip;
                clip->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::ROLL_OVER, [weak](runtime::MouseEvent&) {
                    if (auto c = weak.lock()) c->gotoAndStop(2);
                });
                clip->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::ROLL_OUT, [weak](runtime::MouseEvent&) {
                    if (auto c = weak.lock()) c->gotoAndStop(1);
                });
            }
        } else if (container) {
            container->setMouseChildren(false);
        }
    }
    popupCuoc_mc->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::CLICK, [this](runtime::MouseEvent& e) {
        auto* target = dynamic_cast<runtime::DisplayObject*>(e.target());
        if (!target) return;
        runtime::log::debug("taixiu popup: " + target->name());
        tapped(target->name());
    });
    betInput_txt->addEventListener(runtime::Event::CHANGE, [this](runtime::Event&) { typed(); });
    // Puts the field, the kept text and the check boxes into their starting state, which needs
    // betInput_txt and popupCuoc_mc to be in place already.
    CoinBet(-1);
    setVisible(false);
}

// Without a limits hook, only the player's money is filled in and the other limits keep their
// defaults.
BetLimits PopupCuoc::currentLimits() const {
    if (hooks_.limits) return hooks_.limits();
    BetLimits l;
    l.money = money_;
    return l;
}

void PopupCuoc::setMoney(double money) {
    money_ = money;
    const auto units = BetAmount::unitsFor(money);
    thounsandRad_mc->setVisible(units.thousandShown);
    milionRad_mc->setVisible(units.millionShown);
    setRate(units.rate);
}

// A box drawn without a "checker" counts as unticked, and setSelected leaves it alone.
bool PopupCuoc::CheckBox::selected() const {
    auto checker = box->getChildByName<runtime::MovieClip>("checker");
    return checker && checker->currentFrame() == 2;
}

void PopupCuoc::CheckBox::setSelected(bool on) const {
    if (auto checker = box->getChildByName<runtime::MovieClip>("checker")) checker->gotoAndStop(on ? 2 : 1);
}

std::vector<PopupCuoc::CheckBox> PopupCuoc::checkBoxes() const {
    std::vector<CheckBox> out;
    for (int i = 0; i < popupCuoc_mc->numChildren(); ++i) {
        auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(popupCuoc_mc->getChildAt(i));
        if (!clip || clip->name().find("checkBox") == std::string::npos) continue;
        const std::string& name = clip->name();
        // "checkBox1k" gives the thousand and "checkBox1m" the million; any other ending gives 0
        // and the box is left out.
        const double rate = name.ends_with("1k") ? BetAmount::G1Ngan : name.ends_with("1m") ? BetAmount::G1trieu : 0;
        if (rate > 0) out.push_back({clip, rate});
    }
    return out;
}

// The drawn ticks win over rate_, which serves when no box is ticked or the clip has none.
double PopupCuoc::buttonRate() const {
    for (const auto& c : checkBoxes())
        if (c.selected()) return c.rate;
    return rate_;
}

void PopupCuoc::setRate(double rate) {
    rate_ = rate;
    // Exact comparison of doubles works for the two units because both sides come from the same
    // constants. A rate matching neither unticks every box, and buttonRate then falls back to
    // rate_.
    for (const auto& c : checkBoxes()) c.setSelected(c.rate == rate);
    thounsandRad_mc->gotoAndStop(rate == BetAmount::G1Ngan ? 2 : 1);
    milionRad_mc->gotoAndStop(rate == BetAmount::G1trieu ? 2 : 1);
}

// The limits are read afresh at each opening. A refusal hides the popup and turns the board back
// on, since no later close will do that.
void PopupCuoc::show() {
    const BetLimits limits = currentLimits();
    switch (BetAmount::refuseOpen(limits)) {
        case BetAmount::Refusal::LIMIT_REACHED:
            if (hooks_.notify)
                hooks_.notify("Bạn không thể đặt cược được vì trong 1 ván chỉ được cược Max " +
                              dots(*limits.roomMax) + " gold");
            setVisible(false);
            if (hooks_.enableBoard) hooks_.enableBoard(true);
            return;
        case BetAmount::Refusal::BANKER_CANNOT_PAY:
            if (hooks_.notify)
                hooks_.notify("Hiện tại Gold trả cược nhà cái = 0 Gold sẽ không đủ để trả cho bạn. "
                              "Vui lòng đặt cược lần sau");
            setVisible(false);
            if (hooks_.enableBoard) hooks_.enableBoard(true);
            return;
        case BetAmount::Refusal::NONE:
            break;
    }
    // The panel is filled from cuocId and totalBetCoin as they stand now, so both have to be set
    // before show.
    betInfo->show(cuocId, totalBetCoin);
    setVisible(true);
    if (auto* p = parent()) p->setChildIndex(this, p->numChildren() - 1);
}

// Only closeBtn_mc comes this way; close_btn and deny_btn go straight to closeQuietly, which
// doesn't touch the payout panel.
void PopupCuoc::hide() {
    closeQuietly();
    betInfo->hide();
}

// Hides the popup, gives up the keys, frees the board and drops the running amount, returning the
// unit to a thousand.
void PopupCuoc::closeQuietly() {
    setVisible(false);
    releaseField();
    if (hooks_.enableBoard) hooks_.enableBoard(true);
    CoinBet(-1);
}

// Does nothing off the stage, since focus belongs to the stage. Equal selection ends place the
// caret without selecting text.
void PopupCuoc::focusField() {
    auto* on = stage();
    if (!on) return;
    on->setFocus(betInput_txt);
    const int end = static_cast<int>(betInput_txt->length());
    betInput_txt->setSelection(end, end);
}

void PopupCuoc::releaseField() {
    // A hidden field takes no keys: what is typed after a close never fills the next popup.
    auto* on = stage();
    if (on && on->focus() == betInput_txt) on->setFocus(nullptr);
}

// The field and its kept copy change together here. When typed undoes an entry it writes the field
// directly, as shownAmount_ is already right.
void PopupCuoc::showAmount(const std::string& text) {
    betInput_txt->setText(text);
    shownAmount_ = text;
}

void PopupCuoc::refuseAboveGold() {
    if (hooks_.notify) hooks_.notify("Tiền cược tối đa của bạn là " + dots(money_));
}

// The hook's money is replaced by money_, so that the buttons are checked against the same sum
// that refuseAboveGold names.
BetLimits PopupCuoc::limitsWithMoney() const {
    BetLimits limits = currentLimits();
    limits.money = money_;
    return limits;
}

// A negative value is the reset signal; anything else is added to the running amount. In
// thousands, betCoin_5x and then betCoin_2x make 7 thousand if the limits allow it. When add
// returns nothing the player is notified, and both the amount and the field stay as they were.
void PopupCuoc::CoinBet(double value) {
    if (value < 0) {
        coinBet_ = 0;
        rate_ = BetAmount::G1Ngan;
        for (const auto& c : checkBoxes()) c.setSelected(c.rate == rate_);
        showAmount("0");
        return;
    }
    const auto amount = BetAmount::add(coinBet_, value, limitsWithMoney());
    if (!amount) return refuseAboveGold();
    coinBet_ = *amount;
    showAmount(dots(coinBet_));
}

void PopupCuoc::allTheGold() {
    // The whole gold in place of the running amount, within the match's limits.
    coinBet_ = BetAmount::add(0, money_, limitsWithMoney()).value_or(0);
    showAmount(dots(coinBet_));
}

// Names match the clip's drawn controls exactly, so renaming one there silently disables it;
// unknown names are ignored. The button's factor is multiplied by the current unit: betCoin_10x in
// millions adds 10 million.
void PopupCuoc::tapped(const std::string& name) {
    static const std::pair<const char*, double> kButtons[] = {
        {"betCoin_1x", 1}, {"betCoin_2x", 2}, {"betCoin_5x", 5}, {"betCoin_10x", 10}, {"betCoin_100x", 100}};
    for (const auto& [button, times] : kButtons)
        if (name == button) return CoinBet(times * buttonRate());
    if (name == "betCoin_maxx") return allTheGold();
    // A tap on the field is for typing in it; the bet button confirms.
    if (name == "betInput_txt") return focusField();
    if (name == "betBtn_mc") return agreeHandler();
    if (name == "closeBtn_mc") return hide();
    if (name == "close_btn" || name == "deny_btn") return closeQuietly();
    if (name == "ckbThousand" || name == "checkBox1k") return setRate(BetAmount::G1Ngan);
    if (name == "ckbMillion" || name == "checkBox1m") return setRate(BetAmount::G1trieu);
}

void PopupCuoc::typed() {
    if (!visible()) {
        // Keys meant for no popup: the field shows what it showed.
        betInput_txt->setText(shownAmount_);
        return;
    }
    const auto t = BetAmount::typed(betInput_txt->text(), money_);
    switch (t.what) {
        case BetAmount::Typing::EMPTY:
            // An emptied field stays empty instead of turning into 0, and the empty text becomes
            // what a later refusal returns to.
            showAmount("");
            return;
        case BetAmount::Typing::ABOVE_GOLD:
            betInput_txt->setText(shownAmount_);
            refuseAboveGold();
            break;
        case BetAmount::Typing::SHOW:
            showAmount(dots(t.amount));
            break;
    }
    // The text has just been rewritten and may differ in length from what was typed, so the caret
    // goes back to the end for the next key.
    const int end = static_cast<int>(betInput_txt->length());
    betInput_txt->setSelection(end, end);
}

// The amount is read from the field's text, not from coinBet_, so typed and tapped amounts are
// confirmed alike. A refusal leaves the popup open with its text; sending hides and resets it. The
// board is turned back on in every case.
void PopupCuoc::agreeHandler() {
    const auto c = BetAmount::confirm(betInput_txt->text(), money_);
    switch (c.verdict) {
        case BetAmount::Verdict::TOO_LOW:
            if (hooks_.notify) hooks_.notify("Tiền cược ít nhất là 1.000");
            break;
        case BetAmount::Verdict::TOO_HIGH:
            refuseAboveGold();
            break;
        case BetAmount::Verdict::SEND:
            if (hooks_.send) hooks_.send(cuocId, c.amount);
            setVisible(false);
            releaseField();
            CoinBet(-1);
            break;
    }
    if (hooks_.enableBoard) hooks_.enableBoard(true);
}

}  // namespace taixiu
