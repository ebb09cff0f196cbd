// What the player's arranging buttons do, and the server's answers to them.
#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/protocol/BinhWire.h"
#include "games/maubinh/protocol/XapXamRequests.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/TableLayout.h"
#include "games/maubinh/view/BoxCardBinh.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace binh {

namespace {
// Compared for exact equality with the text of a server refusal, as is ALREADY_SUBMITTED below, so
// both must match the server's wording character for character. A refusal that matches is dropped
// without a dialog.
constexpr const char* NOT_STARTED = "Ván chơi chưa bắt đầu!";
constexpr const char* ALREADY_SUBMITTED = "Người chơi đã binh rồi";
// Local text for the own seat's notice; unlike the two above it is not compared with anything from
// the server.
constexpr const char* SUBMITTED = "Đã binh xong";
}  // namespace

// The click sound comes before the switch, so it is heard even for a number that matches no case
// and does nothing else.
void GUIProcess::onControl(int control) {
    using C = BinhTable::Control;
    gameMovie.playSoundButtonClick();
    switch (static_cast<C>(control)) {
        case C::SapXep:
            onSapXep();
            break;
        case C::DoiChi:
            onDoiChi();
            break;
        case C::BinhXong:
            onBinhXong(false);
            break;
        case C::DoiBai:
            onDoiBai(true);
            break;
        case C::MauBinh:
            onMauBinh();
            break;
        case C::Chi1:
            selectChi(1);
            break;
        case C::Chi2:
            selectChi(2);
            break;
        case C::Chi3:
            selectChi(3);
            break;
        default:
            break;
    }
}

// Each hook captures this as a raw pointer, so the board holding them must not call one after the
// controller is gone.
BoardHooks GUIProcess::boardHooks() {
    BoardHooks hooks;
    // 0 is the one result that ProcessBinhXong accepts for submitting. Without an own record, or
    // with a hand that is not exactly 13 cards, the result is -1, so an incomplete board does not
    // pass as a valid one.
    hooks.checkArrangement = [this](const Cards& ids) {
        auto* user = ownRecord();
        return user && ids.size() == 13 ? user->CheckCHI(ids) : -1;
    };
    // The board's time-out flag arrives as resetPosition. In the modern mode a time-out submit
    // therefore also puts the classic box at resetPositionCardOwner's place, while a pressed
    // submit leaves it where layClassicHand put it.
    hooks.submit = [this](const Cards& ids, bool fromTimeOut) { ProcessBinhXong(ids, fromTimeOut); };
    hooks.returnToRow = [this](const Cards& ids, std::vector<std::shared_ptr<Card_mc>> copies) {
        ReturnCardFromBoxCardBinh(ids, std::move(copies));
    };
    hooks.report = [this](const std::string& text) { reportArrangement(text); };
    hooks.showSubmit = [this](bool shown) { gameMovie.binhXong_btn()->setVisible(shown); };
    hooks.setStatusChiButtons = [this] { setStatusChiButtons(); };
    hooks.pressChiButton = [this](int chi) { selectChi(chi); };
    hooks.playSound = [this](int frame) { playSound(frame); };
    hooks.fallBackToClassic = [this] { fallBackToClassic(); };
    return hooks;
}

// Rebuilds the classic hand from the match record instead of from what the holders contain, so
// cards spread over the row and the chi cannot be lost. The sort works on the record's own
// cardList, which keeps the new order. The row is emptied and the board hidden so that no card is
// seen twice.
void GUIProcess::fallBackToClassic() {
    auto* user = ownRecord();
    if (!user || !CardOwner) return;
    CardOwner->RemoveAll();
    XapXamRule::XepTang(user->cardList);
    CardOwner->BMSpace = 48;
    CardOwner->PosX = CardOwner->PosY = 0;
    CardOwner->AddCards(user->cardList, true);
    CardOwner->Defragment();
    CardOwner->Box->setVisible(true);
    if (HorizontalCardOwner) HorizontalCardOwner->RemoveAll();
    gameMovie.showControlButtons(false);
    if (auto* board = arrangeBoard()) board->Box->setVisible(false);
    CardOwner->ShowAll();
    resetPositionCardOwner();
}

void GUIProcess::setStatusChiButtons() {
    gameMovie.setStatusChiButtons(HorizontalCardOwner.get(), arrangeBoard());
}

// Null when there is no row holder or when its board is of another type, so callers test the
// result before using it. The row holder owns the board; the pointer is good only as long as that
// holder lives.
BoxCardBinh* GUIProcess::arrangeBoard() const {
    return HorizontalCardOwner ? dynamic_cast<BoxCardBinh*>(HorizontalCardOwner->boxCardBinh.get())
                               : nullptr;
}

// Player numbers start at 1. MPlayerNo is -1 until a number is given, and any value of 0 or less
// means there is no own record to look up.
XapXamUser* GUIProcess::ownRecord() {
    return MPlayerNo > 0 ? mainBoard.getUserByPlayerNo(MPlayerNo) : nullptr;
}

std::shared_ptr<host::SeatPanel> GUIProcess::ownPanel() const {
    return MPlayerNo > 0 ? getCompoUserInfoPlayByPlayerNo(MPlayerNo) : nullptr;
}

// --- sort and swap ---

void GUIProcess::onSapXep() {
    // BinhType false is the modern mode, where the cards lie in the one-row holder; true is the
    // classic mode, where they lie in CardOwner. The same test picks the holder in the other
    // actions below.
    if (!gameMovie.BinhType) {
        if (!HorizontalCardOwner) return;
        auto& row = *HorizontalCardOwner;
        // IsSorted is a toggle, not a statement about the hand: true means the next press uses
        // XepGiam, false means it uses SortStyle. Code that lays the hand in XepGiam order sets it
        // to false, so that the next press gives a visible change.
        if (IsSorted)
            XapXamRule::XepGiam(row.Cards);
        else
            row.Cards = XapXamRule::SortStyle(row.Cards, true);
        IsSorted = !IsSorted;
        row.defragmentHorizontal();
        return;
    }
    sortForCardOwner();
}

// Shares the IsSorted toggle with the row's sort above, but also reports the new arrangement,
// because in the classic hand the order of the cards decides which chi each one belongs to.
void GUIProcess::sortForCardOwner() {
    if (!CardOwner) return;
    if (IsSorted)
        XapXamRule::XepGiam(CardOwner->Cards);
    else
        CardOwner->Cards = XapXamRule::SortStyle(CardOwner->Cards, false);
    IsSorted = !IsSorted;
    CardOwner->Defragment();
    reportArrangement(CardOwner->getListCardBinh());
}

void GUIProcess::onDoiChi() {
    // The slices below take positions 0-2, 3-7 and 8-12, so a shorter hand must be turned away
    // before the iterators are formed.
    if (!CardOwner || CardOwner->Cards.size() < 13) return;
    auto& ids = CardOwner->Cards;
    // The three groups are copies, since ids is overwritten while the hand is put together again.
    // With positions 0-12 the new order is 0-2, then the cards of 8-12, then those of 3-7, the two
    // groups of five each sorted on the way. A second press gives each group its cards back,
    // though in sorted order.
    Cards front(ids.begin(), ids.begin() + 3), middle(ids.begin() + 3, ids.begin() + 8),
        back(ids.begin() + 8, ids.begin() + 13);
    XapXamRule::XepGiam(middle);
    XapXamRule::XepGiam(back);
    ids = front;
    ids.insert(ids.end(), back.begin(), back.end());
    ids.insert(ids.end(), middle.begin(), middle.end());
    CardOwner->Defragment();
    reportArrangement(CardOwner->getListCardBinh());
}

// --- submit and take back ---

void GUIProcess::lockSubmitButtons() {
    // Submit and take back are locked together, so a quick second press cannot send the opposite
    // move straight after the first. The timer gives both back whatever the server answers;
    // visibility is left to the callers.
    for (auto* b : {gameMovie.binhXong_btn().get(), gameMovie.doiBai_btn().get()}) {
        b->setMouseEnabled(false);
        b->setMouseChildren(false);
    }
    timers.after(500, [this] {
        for (auto* b : {gameMovie.binhXong_btn().get(), gameMovie.doiBai_btn().get()}) {
            b->setMouseEnabled(true);
            b->setMouseChildren(true);
        }
    });
}

void GUIProcess::onBinhXong(bool fromTimeOut) {
    lockSubmitButtons();
    if (!gameMovie.BinhType) {
        // The modern board decides by itself what to hand in and reaches ProcessBinhXong through
        // the submit hook. In the classic mode the hand goes there directly, and fromTimeOut plays
        // no part.
        if (auto* board = arrangeBoard()) board->onBinhXong(fromTimeOut);
        return;
    }
    if (CardOwner) ProcessBinhXong(CardOwner->Cards, false);
}

// Checks the hand locally, shows it as submitted and then sends it, without waiting for the
// server. If the server refuses, ReceiveBinhXong brings the arranging view back.
void GUIProcess::ProcessBinhXong(Cards ids, bool resetPosition) {
    auto* user = ownRecord();
    if (!user || ids.size() != 13) return;
    // Any result but 0 stops the submit: the warning appears on the board or on the table,
    // depending on the mode, and nothing is sent, so the player can go on arranging.
    if (user->CheckCHI(ids) != 0) {
        if (!gameMovie.BinhType) {
            if (auto* board = arrangeBoard()) board->ShowEffectBinhLung();
        } else {
            gameMovie.showBinhLung();
        }
        playSound(XapXamRule::BINH_LUNG_SOUND);
        return;
    }
    // An earlier refusal's warning would stand over a hand that went.
    if (gameMovie.hasControl("binhLung")) gameMovie.binhLung()->setVisible(false);
    // The submitted hand is shown in the classic box in both modes; the modern board is hidden
    // just below.
    layClassicHand(ids, SUBMITTED_SPACE_X, SUBMITTED_SPACE_Y, SUBMITTED_AT, true,
                   layout::SUBMITTED_SCALE);
    // onDoiBai lays the hand out again from cardsData, so what was submitted must be kept here.
    if (CardOwner) CardOwner->cardsData = ids;
    gameMovie.showControlButtons(false);
    if (auto* board = arrangeBoard()) board->Box->setVisible(false);
    anHetCacButtons();
    if (!gameMovie.BinhType) {
        if (resetPosition) resetPositionCardOwner();
    } else {
        gameMovie.doiBai_btn()->setVisible(true);
    }
    if (CardOwner) CardOwner->enableArrangeCards(false);
    reportArrangement(arrangementText(ids));
    requests_.sendBinhXong(MPlayerNo, ids, mainBoard.StartMatchTime);
}

// Brings the arranging view back at once. pressed is true for the player's own press, which must
// be sent to the server, and false after a refused submit, where the server has no hand to give
// back.
void GUIProcess::onDoiBai(bool pressed) {
    lockSubmitButtons();
    tellSubmitted(false);
    // Once the comparison has begun the hand stays submitted: the button goes away and the return
    // comes before the request is sent.
    if (comparingCardUser) {
        gameMovie.doiBai_btn()->setVisible(false);
        return;
    }
    if (CardOwner) {
        layClassicHand(CardOwner->cardsData, ARRANGE_SPACE_X, ARRANGE_SPACE_Y, ARRANGE_AT, true,
                       layout::ARRANGE_SCALE);
        CardOwner->enableArrangeCards(true);
    }
    if (auto panel = ownPanel()) {
        if (auto seat = BinhTable::seatOf(*panel)) {
            seat->boBaiSapXep->setVisible(false);
            // A kind other than 0 means the hand can be declared as an instant win, so that button
            // is offered again and the mark on the seat is hidden.
            if (kindMauBinh != 0) {
                gameMovie.mauBinh_btn()->setVisible(true);
                seat->mauBinh_mc->setVisible(false);
            }
        }
        gameMovie.doiBai_btn()->setVisible(false);
        gameMovie.binhXong_btn()->setVisible(true);
        gameMovie.sapXep_btn()->setVisible(true);
        if (!gameMovie.BinhType) {
            gameMovie.showControlButtons(true);
            if (CardOwner) {
                // The slide may end after the controller is destroyed. The lambda holds only a
                // weak pointer to alive_, so it can notice this and return before it touches a
                // member.
                std::weak_ptr<bool> alive = alive_;
                gameMovie.slideHandToBoard(*CardOwner->Box, [this, alive] {
                    if (alive.expired()) return;
                    // The classic cards are removed and the board shown only when the slide has
                    // ended; doing it earlier would take away the hand while it is still moving.
                    if (CardOwner) CardOwner->RemoveAll();
                    if (auto* board = arrangeBoard()) board->Box->setVisible(true);
                });
            }
            if (HorizontalCardOwner) {
                HorizontalCardOwner->Box->setVisible(true);
                HorizontalCardOwner->ShowAll();
            }
            setStatusChiButtons();
        } else {
            gameMovie.doiChi_btn()->setVisible(true);
        }
    }
    // Stands outside the panel block, so the request goes out even when no seat panel was found.
    if (pressed) requests_.sendDoiBai(MPlayerNo, mainBoard.StartMatchTime);
}

// --- declaring the instant win ---

void GUIProcess::onMauBinh() {
    if (CardOwner) CardOwner->enableArrangeCards(false);
    auto panel = ownPanel();
    if (!panel || !CardOwner) return;
    if (!gameMovie.BinhType) {
        // In the modern mode the hand may be split between the row and the three chi. It must be
        // gathered before ResetAllCard and RemoveAll, or the cards would be gone from both the
        // request and the classic box filled below.
        Cards all = HorizontalCardOwner ? HorizontalCardOwner->Cards : Cards{};
        if (auto* board = arrangeBoard()) {
            for (int n = 1; n <= 3; ++n) {
                const auto part = board->getAllCardsOfChi(n);
                all.insert(all.end(), part.begin(), part.end());
            }
            board->ResetAllCard();
            board->Box->setVisible(false);
        }
        requests_.sendAutoMauBinh(all, MPlayerNo, mainBoard.StartMatchTime);
        if (HorizontalCardOwner) HorizontalCardOwner->RemoveAll();
        CardOwner->RemoveAll();
        CardOwner->BMSpace = 48;
        CardOwner->PosX = CardOwner->PosY = 0;
        CardOwner->AddCards(all, true);
        CardOwner->Box->setVisible(true);
        CardOwner->ShowAll();
        resetPositionCardOwner();
    } else {
        layClassicHand(CardOwner->cardsData, SUBMITTED_SPACE_X, 100, SUBMITTED_AT, true,
                       layout::SUBMITTED_SCALE);
        requests_.sendAutoMauBinh(CardOwner->Cards, MPlayerNo, mainBoard.StartMatchTime);
    }
    // Forces the XepGiam branch of sortForCardOwner whatever the player pressed before. The call
    // turns the flag back to false and reports the arrangement.
    IsSorted = true;
    sortForCardOwner();
    visibleMB(MPlayerNo, kindMauBinh);
    // Must follow visibleMB, which sets the own mark to scale 1 and x 0 and would undo the
    // enlargement. The y of -80 set there stays.
    if (auto seat = BinhTable::seatOf(*panel)) {
        seat->mauBinh_mc->setScaleX(1.5);
        seat->mauBinh_mc->setScaleY(1.5);
        seat->mauBinh_mc->setX(-50);
    }
    anHetCacButtons();
    // Keeps switchArrangingMode from moving the declared hand. ReceiveMauBinh clears it if the
    // server refuses.
    isSendedMauBinh = true;
}

void GUIProcess::visibleMB(int playerNo, int kind) {
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    if (!panel) return;
    auto seat = BinhTable::seatOf(*panel);
    if (!seat) return;
    auto& mark = *seat->mauBinh_mc;
    mark.setVisible(true);
    // The last child is drawn on top, so the mark is not covered by the seat's other parts.
    seat->setChildIndex(&mark, seat->numChildren() - 1);
    // Only kinds 10 to 18 select a picture. With 9 or 19, for example, the mark is still made
    // visible but keeps the picture it had.
    if (kind >= 10 && kind <= 18) mark.showKind(kind);
    if (playerNo == MPlayerNo) {
        // On the own seat a jackpot clip takes precedence and the mark is hidden again; otherwise
        // scale and place are reset, which also undoes onMauBinh's enlargement.
        if (seat->jackpotClip()) {
            mark.setVisible(false);
        } else {
            mark.setScaleX(1);
            mark.setScaleY(1);
            mark.setX(0);
            mark.setY(-80);
        }
    }
}

// --- the modern board's chi buttons ---

void GUIProcess::selectChi(int c) {
    // Moves the raised cards of the row to a chi. The holders change at once, and the flight is
    // only for show: copies fly while the real cards already belong to the board, which shows them
    // on landing.
    if (!HorizontalCardOwner) return;
    auto& row = *HorizontalCardOwner;
    const auto raised = row.getListSelectedCard();
    if (raised.empty()) return;
    auto panel = ownPanel();
    const auto target = board0(c);
    std::vector<BinhTable::CardFlight> flights;
    for (int id : raised) {
        // Start places are read from the row's cards, so the copies must be made before
        // removeCards takes those cards away.
        auto copy = row.createCardById(id);
        auto card = row.cardMc(id);
        copy->setX((panel ? panel->x() : 0) + 50 + (card ? card->x() : 0));
        copy->setY((panel ? panel->y() : 0) - 50);
        copy->setVisible(true);
        // The number of flights so far is this card's index, which spreads the landing places 45
        // apart: the third card has i = 2 and lands at target.x + 90.
        const double i = static_cast<double>(flights.size());
        flights.push_back({copy, {target.x + 45.0 * i, target.y}});
    }
    row.removeCards(raised);
    row.defragmentHorizontal();
    if (auto* board = arrangeBoard()) board->AddCardFromBtnChi(raised, c);
    if (MPlayerNo > 0) {
        row.Box->setVisible(true);
        row.ShowAll();
    }
    setStatusChiButtons();
    gameMovie.flyCards(std::move(flights), [this, c] {
        gameMovie.clearAllListCardMustRemoved();
        // Board and row are looked up again, as either may have gone while the cards were flying.
        auto* board = arrangeBoard();
        if (!board || !HorizontalCardOwner) return;
        board->showAllCardsOfChi(c);
        auto& r = *HorizontalCardOwner;
        // With five cards in both chi 2 and chi 3, the one to three cards left can only belong to
        // chi 1, so they are raised and sent there. The nested call empties the row, so on its
        // landing autoSelectNextCardToChi finds nothing to do and the chain ends.
        if (r.Cards.size() <= 3 && board->controllerChi2.getLen() == 5 &&
            board->controllerChi3.getLen() == 5 && !r.Cards.empty()) {
            r.selectAll();
            selectChi(1);
        } else {
            autoSelectNextCardToChi();
        }
    });
}

runtime::Point GUIProcess::board0(int c) const {
    auto* board = arrangeBoard();
    // Without a board box the flight still needs a target: chi 1, 2 and 3 give y = 200, 260 and
    // 320, all at x = 325.
    if (!board || !board->chi(c).box) return {325, 140.0 + 60 * c};
    return board->chi(c).box->localToGlobal({0, 0});
}

// Once two chi are full, sends the rest of the row to the third. With 3 cards in chi 1 and 5 in
// chi 3, for example, the remaining cards go to chi 2, also when it already holds some of its
// five.
void GUIProcess::autoSelectNextCardToChi() {
    auto* board = arrangeBoard();
    if (!board || !HorizontalCardOwner) return;
    auto& row = *HorizontalCardOwner;
    // More than five cards cannot fit in a single chi, and an empty row has nothing to send; the
    // second test also stops the repeated calls through selectChi.
    if (row.Cards.size() > 5 || row.Cards.empty()) return;
    const int one = board->controllerChi1.getLen(), two = board->controllerChi2.getLen(),
              three = board->controllerChi3.getLen();
    int target = 0;
    if (one == 3 && three == 5)
        target = 2;
    else if (one == 3 && two == 5)
        target = 3;
    else if (two == 5 && three == 5)
        target = 1;
    if (!target) return;
    row.selectAll();
    selectChi(target);
}

// Flies the copies back to the row and puts the real ids into it only on landing. The ids are
// captured by value because the caller's list may no longer exist by then.
void GUIProcess::ReturnCardFromBoxCardBinh(const Cards& ids,
                                           std::vector<std::shared_ptr<Card_mc>> copies) {
    if (!HorizontalCardOwner || ids.empty()) return;
    auto panel = ownPanel();
    const double half = HorizontalCardOwner->Box->width() / 2;
    std::vector<BinhTable::CardFlight> flights;
    for (size_t i = 0; i < copies.size(); ++i)
        flights.push_back({copies[i],
                           {(panel ? panel->x() : 0) + half + 45.0 * static_cast<double>(i),
                            (panel ? panel->y() : 0) - 56}});
    gameMovie.flyCards(std::move(flights), [this, ids] {
        if (!HorizontalCardOwner) return;
        auto& row = *HorizontalCardOwner;
        // The row's cards are copied before RemoveAll, then the whole row is rebuilt from the
        // merged and sorted list instead of adding cards at its end.
        binh::Cards all = row.Cards;
        all.insert(all.end(), ids.begin(), ids.end());
        XapXamRule::XepGiam(all);
        IsSorted = false;
        row.RemoveAll();
        row.AddCardsHorizontal(all);
        row.defragmentHorizontal();
        row.Box->setVisible(true);
        row.ShowAll();
        gameMovie.clearAllListCardMustRemoved();
        setStatusChiButtons();
    });
}

// Undoes the scale and place that layClassicHand gave the box, so it has to come after that call
// wherever both are used.
void GUIProcess::resetPositionCardOwner() {
    if (!CardOwner) return;
    auto& box = *CardOwner->Box;
    box.setScaleX(1);
    box.setScaleY(1);
    box.setX(108);
    box.setY(-110);
}

// Seats are found by child name, the prefix with 1 to 4, but chosen by NoPlayer, so a seat's index
// need not equal its player number. Null when none matches.
std::shared_ptr<UserSeat_mc> GUIProcess::getUserSeatLoseByNoPlayer(int playerNo) const {
    for (int k = 1; k <= 4; ++k)
        if (auto seat = gameMovie.getChildByName<UserSeat_mc>(BinhTable::LEFT_SEAT_PREFIX +
                                                              std::to_string(k));
            seat && seat->NoPlayer == playerNo)
            return seat;
    return nullptr;
}

// --- the server's answers ---

void GUIProcess::tellSubmitted(bool taken) {
    auto seat = MPlayerNo > 0 ? seatOfPlayer(MPlayerNo) : nullptr;
    if (!seat) return;
    if (taken)
        seat->showNotice(SUBMITTED);
    else
        seat->playingNotice_mc->setVisible(false);
}

void GUIProcess::ReceiveBinhXong(const MoveAnswer& answer) {
    if (!answer.refused) {
        // The server took the own hand (an answer to the own submit may name no player): the
        // player is told so until he takes it back or the comparison begins.
        if ((!answer.hasPlayerNo || answer.playerNo == MPlayerNo) && !comparingCardUser) tellSubmitted(true);
        return;
    }
    // In these two cases there is nothing to correct on the table, so the hand stays laid out as
    // submitted.
    if (answer.message == NOT_STARTED || answer.message == ALREADY_SUBMITTED) return;
    services_.dialogs.showNotify(answer.message);
    if (CardOwner) CardOwner->Box->setVisible(true);
    gameMovie.sapXep_btn()->setVisible(true);
    gameMovie.binhXong_btn()->setVisible(true);
    // Passing false restores the arranging view without sending a take-back for a hand the server
    // did not accept.
    onDoiBai(false);
}

void GUIProcess::ReceiveDoiBai(const MoveAnswer& answer) {
    if (answer.refused) {
        if (answer.message == NOT_STARTED) return;
        services_.dialogs.showNotify(answer.message);
        if (CardOwner) CardOwner->Box->setVisible(true);
        gameMovie.sapXep_btn()->setVisible(true);
        gameMovie.binhXong_btn()->setVisible(true);
        gameMovie.showControlButtons(true);
        return;
    }
    // The own view was already restored by onDoiBai when the button was pressed, so only the
    // submit button is confirmed here. Another player is taken off the list of those who are done;
    // a number not on it changes nothing.
    if (answer.playerNo == MPlayerNo && MPlayerNo > 0) {
        gameMovie.binhXong_btn()->setVisible(true);
    } else {
        std::erase(listUserBinhXong, answer.playerNo);
    }
}

void GUIProcess::ReceiveMauBinh(const MoveAnswer& answer) {
    if (answer.refused) {
        services_.dialogs.showNotify(answer.message);
        resetPositionCardOwner();
        if (CardOwner) CardOwner->Box->setVisible(true);
        gameMovie.binhXong_btn()->setVisible(true);
        gameMovie.sapXep_btn()->setVisible(true);
        // The declaration did not count, so the arranging mode may be switched again.
        isSendedMauBinh = false;
        return;
    }
    // Another player's accepted declaration is not ours.
    if (!answer.hasPlayerNo || answer.playerNo == MPlayerNo) isSendedMauBinh = true;
}

// --- the own clock ran out ---

void GUIProcess::onOwnTimeOut(const nlohmann::json& data) {
    if (!data.is_object() || !services_.session.hasSession() || !services_.match.isPlaying()) return;
    const int playerNo = runtime::wire::int32Wrapped(data, "playerNo");
    if (playerNo != MPlayerNo || playerNo <= 0) return;
    gameMovie.isTimeOut = true;
    // Read before the button is hidden on the next line: the classic branch below submits only if
    // submitting was still on offer.
    const bool submitShowing = gameMovie.binhXong_btn()->visible();
    gameMovie.binhXong_btn()->setVisible(false);
    gameMovie.mauBinh_btn()->setVisible(false);
    gameMovie.showControlButtons(false);
    // A visible take-back button means the hand is already in, so there is nothing left to send
    // and only the button goes.
    if (gameMovie.doiBai_btn()->visible()) {
        gameMovie.doiBai_btn()->setVisible(false);
        return;
    }
    // Set before the submit, so that a refusal arriving later cannot reopen arranging: onDoiBai
    // returns early while this is true. An acceptance then shows no notice either.
    comparingCardUser = true;
    if (!gameMovie.BinhType) {
        if (auto* board = arrangeBoard(); board && board->Box->visible()) onBinhXong(true);
    } else if (CardOwner && submitShowing) {
        ProcessBinhXong(CardOwner->Cards, false);
    }
    // Needed after the submit, because in the classic mode ProcessBinhXong has just shown this
    // button again.
    gameMovie.doiBai_btn()->setVisible(false);
}

// --- switching the arranging mode during a match ---

void GUIProcess::switchArrangingMode(bool fromClassic) {
    // The hand may change holders only while the player can still arrange it or take it back: not
    // once the comparison has begun, nor after an instant win was declared.
    if (!services_.session.hasSession() || !services_.match.isPlaying() || MPlayerNo <= 0 ||
        comparingCardUser || isSendedMauBinh || !CardOwner)
        return;
    // Unsubmitted hands are laid in XepGiam order below, so the next sort press should use
    // SortStyle.
    IsSorted = false;
    // Read once before any button changes; the take-back button showing is what tells that the
    // hand is submitted.
    const bool submitted = gameMovie.doiBai_btn()->visible();
    auto* board = arrangeBoard();
    if (!fromClassic) {
        if (!submitted) {
            // Row and chi are joined before both are emptied, so the classic box gets the full
            // hand wherever the cards were. The grouping into chi is lost, as the cards are sorted
            // together.
            Cards all = HorizontalCardOwner ? HorizontalCardOwner->Cards : Cards{};
            if (board)
                for (int n = 1; n <= 3; ++n) {
                    const auto part = board->getAllCardsOfChi(n);
                    all.insert(all.end(), part.begin(), part.end());
                }
            XapXamRule::XepGiam(all);
            if (board) board->ResetAllCard();
            if (HorizontalCardOwner) {
                HorizontalCardOwner->RemoveAll();
                HorizontalCardOwner->Box->setVisible(false);
            }
            CardOwner->Space = 48;
            layClassicHand(all, ARRANGE_SPACE_X, ARRANGE_SPACE_Y, ARRANGE_AT, true,
                           layout::ARRANGE_SCALE);
            resetPositionCardOwner();
            gameMovie.doiChi_btn()->setVisible(true);
            gameMovie.binhXong_btn()->setVisible(true);
            gameMovie.sapXep_btn()->setVisible(true);
            for (int n = 1; n <= 3; ++n) gameMovie.chiBtn(n)->setVisible(false);
        } else {
            // The submitted hand already lies in the classic box, so only the modern holders need
            // emptying.
            if (board) board->ResetAllCard();
            if (HorizontalCardOwner) HorizontalCardOwner->RemoveAll();
        }
        return;
    }
    // An unsubmitted hand goes to the row as a whole, with no chi filled, so the player starts
    // grouping again.
    if (!submitted) {
        Cards all = CardOwner->Cards;
        XapXamRule::XepGiam(all);
        if (HorizontalCardOwner) {
            HorizontalCardOwner->RemoveAll();
            HorizontalCardOwner->AddCardsHorizontal(all);
            HorizontalCardOwner->Box->setVisible(true);
            HorizontalCardOwner->defragmentHorizontal();
            HorizontalCardOwner->ShowAll();
        }
        if (board) board->Box->setVisible(true);
        CardOwner->RemoveAll();
        CardOwner->Box->setVisible(false);
        gameMovie.doiChi_btn()->setVisible(false);
    } else if (board) {
        // A submitted hand keeps its grouping: the first 3 cards go to chi 1, the next 5 to chi 2
        // and the rest to chi 3. The min calls keep the iterators inside a shorter hand: 7 cards
        // would give 3, 4 and none.
        const auto& ids = CardOwner->Cards;
        board->AddCardFromBtnChi(Cards(ids.begin(), ids.begin() + std::min<size_t>(3, ids.size())), 1);
        if (ids.size() > 3)
            board->AddCardFromBtnChi(Cards(ids.begin() + 3, ids.begin() + std::min<size_t>(8, ids.size())), 2);
        if (ids.size() > 8) board->AddCardFromBtnChi(Cards(ids.begin() + 8, ids.end()), 3);
        for (int n = 1; n <= 3; ++n) board->showAllCardsOfChi(n);
        gameMovie.doiBai_btn()->setVisible(true);
    }
    // Either the chi are still empty or the hand is already submitted, so there is nothing to
    // submit now. The showSubmit hook lets the board bring the button back.
    gameMovie.binhXong_btn()->setVisible(false);
}

}  // namespace binh
