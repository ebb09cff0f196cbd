// The reveal of the hands chi by chi, and the end of a match.
#include "games/maubinh/match/GUIProcess.h"

#include <algorithm>

#include "games/maubinh/protocol/BXXJSONKeys.h"
#include "games/maubinh/protocol/BinhWire.h"
#include "games/maubinh/protocol/MoreInfo.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/CompoReviewMatch.h"
#include "games/maubinh/view/TableLayout.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "host/api/StringUtils.h"
#include "kit/events/AssociationEvent.h"
#include "kit/events/KickUserEvent.h"
#include "runtime/core/Loop.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace binh {

// The chi-by-chi reveal: the comparison message lays the seats out, then a step about every
// four seconds (automatic wins, chi 1 to 3, sập hầm, Ach) and the end of the match.
namespace {
// Row 2 looks up "chi2_notice_mc". Rows 1 to 3 hold the three chi and row 4 the Ach count; a row
// the panel lacks is skipped by setRowText.
std::shared_ptr<runtime::DisplayObjectContainer> noticeRow(BinhTable& table, int row) {
    return table.notice3Chi_mc()->getChildByName<runtime::DisplayObjectContainer>(
        "chi" + std::to_string(row) + "_notice_mc");
}

void setRowText(BinhTable& table, int row, const std::string& text) {
    if (auto r = noticeRow(table, row)) {
        r->setVisible(true);
        if (auto t = r->getChildByName<runtime::TextField>("chi_txt")) t->setText(text);
    }
}
}  // namespace

// Upper bound of the loops over player numbers, which start at 1. The cap keeps them within the
// board's records even if totalPlayer is larger.
int GUIProcess::total() const {
    return std::min(mainBoard.totalPlayer, Board::MAX_RECORDS);
}

// Gives the user only if the last comparison message had an entry for this number, so the steps
// pass over players without data. A negative number turns into a huge index when cast and fails
// the bound check, giving null.
XapXamUser* GUIProcess::comparedUser(int playerNo) {
    const auto i = static_cast<size_t>(playerNo);
    return i < compared_.size() && compared_[i] ? mainBoard.getUserByPlayerNo(playerNo) : nullptr;
}

// The word carries the sign and the number is shown without it: -3 reads as "Thua" with 3, while 0
// counts as "An".
std::string GUIProcess::chiText(int v) const {
    const auto& t = gameMovie;
    return v >= 0 ? t.configText("An") + " " + std::to_string(v) + " " + t.configText("Chi")
                  : t.configText("Thua") + " " + std::to_string(-v) + " " + t.configText("Chi");
}

std::string GUIProcess::layLoaiBaiMauBinh(int kind) const {
    switch (kind) {
        case XapXamRule::_SANHRONG:
            return gameMovie.configText("{WinWhite_SANHRONG}");
        case XapXamRule::_SANH13:
            return gameMovie.configText("{WinWhite_SANH13}");
        case XapXamRule::_6DOI:
            return gameMovie.configText("{WinWhite_6DOI}");
        case XapXamRule::_3CHITHUNG:
            return gameMovie.configText("{WinWhite_BACHITHUNG}");
        case XapXamRule::_3CHISANH:
            return gameMovie.configText("{WinWhite_BACHISANH}");
        case XapXamRule::_WINTUQUI:
            return gameMovie.configText("{WinWhite_TUQUI}");
        case XapXamRule::_WINTHUNGPHASANH:
            return gameMovie.configText("{WinWhite_THUNGPHASANH}");
    }
    return "";
}

std::shared_ptr<UserSeat_mc> GUIProcess::seatOfPlayer(int playerNo) const {
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    return panel ? BinhTable::seatOf(*panel) : nullptr;
}

// Notices go to the seat kept for a player who lost his panel seat, if there is one, and otherwise
// to the panel's own seat. The result may be null.
std::shared_ptr<UserSeat_mc> GUIProcess::textSeatOf(int playerNo) const {
    if (auto left = getUserSeatLoseByNoPlayer(playerNo)) return left;
    return seatOfPlayer(playerNo);
}

// True when the own user id turns up under a number other than MPlayerNo. The text steps skip such
// an entry, so the own player's counts are not shown on a second seat.
bool GUIProcess::ownIdElsewhere(const XapXamUser& user, int playerNo) const {
    return user.userId == gameMovie.myId() && playerNo != MPlayerNo;
}

void GUIProcess::showTotal() {
    auto& panel = gameMovie.notice3Chi_mc();
    if (auto box = panel->getChildByName<runtime::DisplayObjectContainer>("boxtong")) {
        box->setVisible(true);
        if (auto t = box->getChildByName<runtime::TextField>("sum_txt"))
            t->setText(chiText(totalOf()));
    }
}

int GUIProcess::totalOf() {
    auto* own = ownRecord();
    return own ? own->totalChi : 0;
}

void GUIProcess::ReceiveViewAll(const std::vector<PlayerComparison>& comparison) {
    applyViewAll(comparison, false);
}

// Loads the comparison into the board, lays out every seat, picks the step to start from and
// starts the clock. With reconnect set, the own unsubmitted hand may come from the cards already
// on the table, and the final tidying of the own seat is left out.
void GUIProcess::applyViewAll(const std::vector<PlayerComparison>& comparison, bool reconnect) {
    gameMovie.sound_mc()->gotoAndStop(1);
    if (!isPlaySoundHetgio) playSound(XapXamRule::SO_CHI);
    if (!reconnect) trace("ReceiveViewAll");
    if (auto label = gameMovie.mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer"))
        label->setText("");
    gameMovie.hideMaskOnArrange();
    processEnableChonKieuBinh(false);
    tellSubmitted(false);
    comparingCardUser = true;
    const int n = total();
    for (int pn = 1; pn <= n; ++pn) {
        if (auto* fan = getBaiXoe(pn)) fan->Box->setVisible(false);
        if (MPlayerNo < 1)
            if (auto left = getUserSeatLoseByNoPlayer(pn); left && left->getBoxCards())
                left->getBoxCards()->Box->setVisible(false);
    }
    // With no player number of its own, the client is only watching, so the three chi rows of the
    // other seats are made visible here.
    if (MPlayerNo == 0)
        for (int pn = 1; pn <= n; ++pn) {
            auto panel = getCompoUserInfoPlayByPlayerNo(pn);
            if (!panel || panel->UserId == gameMovie.myId()) continue;
            if (auto seat = BinhTable::seatOf(*panel))
                for (auto* r : {seat->boBaiSapXep->chi1.get(), seat->boBaiSapXep->chi2.get(),
                                seat->boBaiSapXep->chi3.get()})
                    r->setVisible(true);
        }
    gameMovie.binhLung()->setVisible(false);
    anHetCacButtons();
    gameMovie.ketQua_btn()->setVisible(false);

    int available = 0, notSubmitted = 0, availableNotSubmitted = 0;
    // Sized n + 1 because player numbers start at 1 and slot 0 stays unused. The comparison list
    // starts at 0, so player 3 reads entry 2.
    compared_.assign(static_cast<size_t>(n) + 1, false);
    for (int pn = 1; pn <= n; ++pn) {
        auto* user = mainBoard.getUserByPlayerNo(pn);
        if (!user) continue;
        // A player of the match counts as available even where the arrays do not reach him;
        // the steps leave him out, as one without a record.
        if (user->isAvailable) ++available;
        const size_t i = static_cast<size_t>(pn - 1);
        if (i >= comparison.size()) continue;
        compared_[static_cast<size_t>(pn)] = true;
        user->cardList = comparison[i].cards;
        user->isAlreadyBinh = comparison[i].submitted;
        readResultData(comparison[i].result, *user);
        // These three board flags decide which extra steps runStep will play. One player with a
        // positive value is enough to set a flag, and the step that shows it clears it again.
        if (user->mauBinhType > 0) mainBoard.hasUserMauBinh = true;
        if (user->demChiAch > 0) mainBoard.hasUserAch = true;
        if (user->demChiSapHam > 0) mainBoard.hasSapHam = true;
        if (pn == MPlayerNo && CardOwner) CardOwner->Box->setVisible(false);
        auto panel = getCompoUserInfoPlayByPlayerNo(pn);
        if (!panel) continue;
        auto seat = BinhTable::seatOf(*panel);
        if (!seat) continue;
        if (!user->isAlreadyBinh) {
            ++notSubmitted;
            if (user->isAvailable) {
                ++availableNotSubmitted;
                seat->thoat_mc->setVisible(true);
                seat->thoat_mc->gotoAndStop(2);
            }
            // The own hand that was not submitted is laid out in its own form and locked against
            // further arranging. The continue keeps it out of chuanBiUIDeChayHieuUng, which would
            // turn it into the chi rows used by the reveal.
            if (pn == MPlayerNo) {
                Cards own = reconnect && CardOwner && !CardOwner->cardsData.empty()
                                ? CardOwner->cardsData
                                : user->cardList;
                if (CardOwner) {
                    layClassicHand(own, SUBMITTED_SPACE_X, 100, UNSUBMITTED_AT, true,
                                   layout::UNSUBMITTED_SCALE);
                    CardOwner->enableArrangeCards(false);
                }
                panel->setChildIndex(seat.get(), panel->numChildren() - 1);
                continue;
            }
        } else if (pn == MPlayerNo) {
            seat->boBaiSapXep->setVisible(true);
        }
        chuanBiUIDeChayHieuUng(pn, user->cardList);
    }
    mainBoard.sttChi = 0;
    // sttChi is the reveal's position. At 0 the chi are compared from the first one. It jumps to 4
    // when automatic wins settle everything, as with one automatic win between two players. With
    // fewer than two available players, or nobody submitted, the submitted hands are opened at
    // once and the reveal starts at 3, behind the chi comparison.
    if (available > 1 && notSubmitted < mainBoard.totalPlayer) {
        if ((mainBoard.hasUserMauBinh && mainBoard.totalPlayer == 2) || mainBoard.isAllMB())
            mainBoard.sttChi = 4;
    } else {
        for (int pn = 1; pn <= n; ++pn)
            if (auto* user = comparedUser(pn); user && user->isAvailable && user->isAlreadyBinh)
                hienHetBai(pn);
        mainBoard.sttChi = 3;
    }
    // Also true when nobody is available, as both counts are then 0. The first step then ends the
    // reveal whatever sttChi says.
    TatCaChuaBinh = available == availableNotSubmitted;
    thucHienHieuUngHienTungChi();
    if (!reconnect) tidyOwnSeatAfterViewAll();
}

void GUIProcess::tidyOwnSeatAfterViewAll() {
    auto panel = ownPanel();
    if (!panel) return;
    panel->StopClock();
    if (HorizontalCardOwner) HorizontalCardOwner->Box->setVisible(false);
    gameMovie.binhLung()->setVisible(false);
    anHetCacButtons();
}

// Prepares a seat for the reveal. The hand is split by showChiFaceUp, and the three parts are
// stored in the user's chi, whose Type() later picks the label for each row; without this the
// labels would describe old cards.
void GUIProcess::chuanBiUIDeChayHieuUng(int playerNo, const Cards& cards) {
    auto panel = getCompoUserInfoPlayByPlayerNo(playerNo);
    if (!panel) return;
    auto seat = BinhTable::seatOf(*panel);
    if (!seat) return;
    if (panel->NoPlayer() == MPlayerNo) {
        seat->mauBinh_mc->setScaleX(1);
        seat->mauBinh_mc->setScaleY(1);
        seat->placeMauBinhMark(1);
    }
    seat->boBaiSapXep->setVisible(true);
    seat->boBaiSapXep->setScaleX(layout::CHI_SCALE);
    seat->boBaiSapXep->setScaleY(layout::CHI_SCALE);
    const auto parts = seat->showChiFaceUp(cards, gameMovie.cardPool, gameMovie.BoBaiID);
    if (auto* user = comparedUser(playerNo)) {
        user->chiDau.cardList = parts[0];
        user->chiGiua.cardList = parts[1];
        user->chiCuoi.cardList = parts[2];
    }
    panel->setChildIndex(seat.get(), panel->numChildren() - 1);
}

// --- the clock ---

void GUIProcess::thucHienHieuUngHienTungChi() {
    // A second call while the clock runs is ignored, so steps cannot come at double speed. The
    // first tick is made at once, and the timer then ticks every second.
    if (revealClockRunning()) return;
    onTimerHienThiTungChi();
    revealClock_ = timers.every(1000, 0, [this] { onTimerHienThiTungChi(); });
}

void GUIProcess::stopRevealClock() {
    timers.cancel(revealClock_);
    revealClock_ = 0;
}

// Counts changes of the clock's second, so two ticks within the same second count once. The fourth
// change runs a step. Setting tmpSec to -1, which no second equals, makes the next tick count
// again: ticks at seconds 10, 11, 12 and 13 give one step at 13, the next at 17.
void GUIProcess::onTimerHienThiTungChi() {
    const int second =
        static_cast<int>(static_cast<int64_t>(runtime::Loop::current().now() / 1000) % 60);
    if (second != tmpSec) {
        ++current;
        tmpSec = second;
    }
    if (current < 4) return;
    current = 0;
    tmpSec = -1;
    runStep();
}

// One step per call, chosen by sttChi: 0 to 2 show the next chi, 3 shows sập hầm and then Ach, 4
// shows automatic wins and then Ach, and 5 ends. With only sập hầm set, the steps are chi 1, 2, 3,
// sập hầm, end.
GUIProcess::Step GUIProcess::runStep() {
    auto& b = mainBoard;
    if (TatCaChuaBinh || b.sttChi >= 5) {
        endStep();
        return Step::End;
    }
    if (b.sttChi == 4) {
        if (b.hasUserMauBinh) {
            thucHienHieuUngMauBinh();
            // With Ach still to show, sttChi stays at 4. The automatic win flag is cleared by now,
            // so the next step falls through to the Ach branch.
            if (!b.hasUserAch) b.sttChi = 5;
            return Step::AutoWin;
        }
        if (b.hasUserAch) {
            HienAch();
            b.sttChi = 5;
            return Step::Ach;
        }
        endStep();
        return Step::End;
    }
    if (b.sttChi == 3) {
        // The type labels and the banner belong to the chi comparison and are cleared before the
        // sập hầm marks or the end.
        for (int pn = 1; pn <= total(); ++pn)
            if (auto seat = seatOfPlayer(pn)) {
                seat->TypeCard1_mc->setVisible(false);
                seat->TypeCard2_mc->setVisible(false);
                seat->TypeCard3_mc->setVisible(false);
            }
        if (gameMovie.hasControl("ketQua3Chi_mc")) gameMovie.ketQua3Chi_mc()->setVisible(false);
        if (b.hasSapHam) {
            // The flag is dropped but sttChi stays at 3, so the next step comes back here and
            // moves on to Ach or the end.
            b.hasSapHam = false;
            for (int pn = 1; pn <= total(); ++pn) {
                auto* user = comparedUser(pn);
                if (!user) continue;
                hienThiTextSapHam(pn, user->demChiSapHam);
                if (user->isAvailable && user->isAlreadyBinh) hienHetBai(pn);
            }
            return Step::SapHam;
        }
        if (b.hasUserAch) {
            HienAch();
            b.sttChi = 4;
            return Step::Ach;
        }
        b.sttChi = 4;
        endStep();
        return Step::End;
    }
    // Automatic wins come before the first chi. This step leaves sttChi alone, so the comparison
    // still begins with chi 1 on the following step.
    if (b.hasUserMauBinh) {
        thucHienHieuUngMauBinh();
        return Step::AutoWin;
    }
    ++b.sttChi;
    thucHienHieuUngSoSanhChi();
    // Nothing is left after the third chi, so the steps at 3 and 4 are jumped over and the next
    // call ends the reveal.
    if (b.sttChi == 3 && !b.hasSapHam && !b.hasUserAch) b.sttChi = 5;
    return Step::Chi;
}

// --- the steps ---

void GUIProcess::thucHienHieuUngSoSanhChi() {
    // Shows one chi for all compared players. The banner follows sttChi, while submitted hands
    // follow currentChi, which is raised once at the end, after every player has been handled with
    // the same value.
    const int shown = mainBoard.sttChi;
    auto& banner = gameMovie.ketQua3Chi_mc();
    banner->gotoAndStop(shown);
    // Under the right seat's chi rows, clear of every seat's.
    banner->setScaleX(gameMovie.appScaleSize() * layout::BANNER_SCALE);
    banner->setScaleY(gameMovie.appScaleSize() * layout::BANNER_SCALE);
    banner->setX(gameMovie.scaleX(layout::BANNER.x));
    banner->setY(gameMovie.scaleY(layout::BANNER.y));
    banner->setVisible(true);
    gameMovie.setChildIndex(banner.get(), gameMovie.numChildren() - 1);
    for (int pn = 1; pn <= total(); ++pn) {
        auto* user = comparedUser(pn);
        if (!user) continue;
        // Both counters start from 1 for the first chi, so c - 1 is the index into demChi_Arr: the
        // second chi reads entry 1. A list too short for it gives 0. An automatic winner has no
        // count per chi and repeats his demChiAW instead.
        const int c = user->isAlreadyBinh ? mainBoard.currentChi : shown;
        if (c > 3) continue;
        if (user->isAlreadyBinh) {
            if (user->mauBinhType <= 9) hieuUngSoSanhChi(pn);
        } else if (auto seat = seatOfPlayer(pn)) {
            // After the automatic win step the winner no longer counts as submitted, so he lands
            // here. His closed rows stay hidden and the hand opened by hienHetBai remains in view.
            if (user->mauBinhType > 0)
                seat->boBaiSapXep->setVisible(false);
            else if (pn != MPlayerNo)
                seat->boBaiSapXep->setVisible(true);
        }
        const int count =
            user->mauBinhType > 0
                ? user->demChiAW
                : (static_cast<size_t>(c - 1) < user->demChi_Arr.size() ? user->demChi_Arr[c - 1]
                                                                        : 0);
        hienThiTextSoLuongChiAnThuaCuaMoiChi(count, c - 1, pn);
    }
    ++mainBoard.currentChi;
}

// Turns over the row of the current chi. boBaiSapXep holds the closed rows and boBaiXoChi the open
// ones, so each chi hides a row in the first and shows it in the second.
void GUIProcess::hieuUngSoSanhChi(int playerNo) {
    const int c = mainBoard.currentChi;
    if (MPlayerNo == 0 && !isBinhChi1)
        for (int k = 1; k <= 4; ++k)
            if (auto left = gameMovie.getChildByName<UserSeat_mc>(BinhTable::LEFT_SEAT_PREFIX +
                                                                  std::to_string(k)))
                left->boBaiSapXep->setVisible(true);
    auto left = getUserSeatLoseByNoPlayer(playerNo);
    auto seat = left ? left : seatOfPlayer(playerNo);
    if (!seat) return;
    seat->boBaiSapXep->setVisible(true);
    auto* user = comparedUser(playerNo);
    // A player who is not available is still revealed if he has a left seat; at a normal seat only
    // the closed rows are shown.
    if (!user || !user->isAlreadyBinh || (!left && !user->isAvailable)) return;
    auto& down = *seat->boBaiSapXep;
    auto& up = *seat->boBaiXoChi;
    // Types count from 1 and frames from 0, so type 1 shows frame 0.
    const auto label = [](TypeCard_mc& l, Chi& chi) {
        l.gotoFrame(chi.Type() - 1);
        l.setVisible(true);
        l.setScaleX(layout::LABEL_SCALE);
        l.setScaleY(layout::LABEL_SCALE);
    };
    if (c == 1) {
        isBinhChi1 = true;
        down.chi1->setVisible(false);
        down.chi2->setVisible(true);
        down.chi3->setVisible(true);
        up.chi1->setVisible(true);
        label(*seat->TypeCard1_mc, user->chiDau);
    } else if (c == 2) {
        // The row before is masked and its label hidden, which leaves the new row as the one that
        // stands out. The earlier rows are set again each time, so the picture is right even if a
        // previous step did not draw this seat.
        isBinhChi1 = true;
        down.chi1->setVisible(false);
        down.chi2->setVisible(false);
        down.chi3->setVisible(true);
        seat->TypeCard1_mc->setVisible(false);
        up.chi1->setVisible(true);
        up.addMask(up.chi1);
        up.chi2->setVisible(true);
        label(*seat->TypeCard2_mc, user->chiGiua);
    } else if (c == 3) {
        down.chi1->setVisible(false);
        down.chi2->setVisible(false);
        down.chi3->setVisible(false);
        seat->TypeCard2_mc->setVisible(false);
        up.chi1->setVisible(true);
        up.chi2->setVisible(true);
        up.addMask(up.chi2);
        up.chi3->setVisible(true);
        label(*seat->TypeCard3_mc, user->chiCuoi);
    }
}

// Shows one count v. Others get a notice at their seat; the own player gets a row in the panel and
// a changed total. The index is the chi counted from 0, or -1 when the count belongs to no row.
void GUIProcess::hienThiTextSoLuongChiAnThuaCuaMoiChi(int v, int index, int playerNo) {
    auto seat = textSeatOf(playerNo);
    auto* user = comparedUser(playerNo);
    if (!seat || !user || ownIdElsewhere(*user, playerNo)) return;
    const std::string text = chiText(v);
    auto& panel = gameMovie.notice3Chi_mc();
    if (!panel->visible() && MPlayerNo != 0) {
        panel->setVisible(true);
        gameMovie.setChildIndex(panel.get(), gameMovie.numChildren() - 1);
    }
    if (playerNo != MPlayerNo) {
        seat->showNotice(user->mauBinhType > 0 ? layLoaiBaiMauBinh(user->mauBinhType) + " " + text
                                               : text);
    } else {
        // An automatic win's count enters the total once, whatever its kind.
        if (user->mauBinhType > 0) {
            // The same automatic win count comes in again with each chi, so isCalcMB lets it into
            // the total once: a count of 6 sent four times still adds 6.
            if (!user->isCalcMB) {
                user->totalChi += v;
                user->isCalcMB = true;
            }
        } else {
            // Counts add up over the steps: -6 from another player's automatic win, then 2 from
            // the first chi, leaves a total of -4. The first of these has index -1 and changes
            // only the total.
            user->totalChi += v;
            if (index >= 0) setRowText(gameMovie, index + 1, text);
        }
        showTotal();
    }
    // Clearing this moves an automatic winner out of the submitted branch of the later steps,
    // which would otherwise compare his hand chi by chi.
    if (user->mauBinhType > 0) user->isAlreadyBinh = false;
}

// Opens the automatic winners' hands and shows what they cost or gave each available player. The
// flag is cleared first, so the step plays once. All submitted hands are opened here, not just the
// winning ones.
void GUIProcess::thucHienHieuUngMauBinh() {
    if (!mainBoard.hasUserMauBinh) return;
    mainBoard.hasUserMauBinh = false;
    for (int pn = 1; pn <= total(); ++pn) {
        auto* user = comparedUser(pn);
        if (!user) continue;
        if (user->mauBinhType > 0) {
            visibleMB(pn, user->mauBinhType);
            hienHetBai(pn);
            if (pn == MPlayerNo) playSound(XapXamRule::MAU_BINH_SOUND);
        } else if (mainBoard.totalPlayer >= 2 && user->isAvailable && user->isAlreadyBinh) {
            hienHetBai(pn);
        }
        if (user->isAvailable) hienThiTextSoLuongChiAnThuaCuaMoiChi(user->demChiAW, -1, pn);
    }
}

// The sign of s chooses wording, frame and sound: above 0 is a win on frame 1, below 0 a loss on
// frame 2, and 0 shows nothing. At a left seat the mark stays hidden and only the text notice
// appears.
void GUIProcess::hienThiTextSapHam(int playerNo, int s) {
    if (s == 0) return;
    auto left = getUserSeatLoseByNoPlayer(playerNo);
    auto seat = left ? left : seatOfPlayer(playerNo);
    auto* user = comparedUser(playerNo);
    if (!seat || !user || ownIdElsewhere(*user, playerNo)) return;
    const auto& t = gameMovie;
    std::string text;
    if (s > 0) {
        text = t.configText("An") + " " + t.configText("SapHam") + " " + std::to_string(s) + " " +
               t.configText("Chi");
        seat->sapHam_mc->gotoFrame(1);
        if (playerNo == MPlayerNo) playSound(XapXamRule::THANG_SAP_HAM_SOUND);
    } else {
        text = t.configText("Thua") + " " + t.configText("SapHam") + " " + std::to_string(-s) +
               " " + t.configText("Chi");
        seat->sapHam_mc->gotoFrame(2);
        if (playerNo == MPlayerNo) playSound(XapXamRule::SAP_HAM_SOUND);
    }
    seat->sapHam_mc->setVisible(!left);
    seat->setChildIndex(seat->sapHam_mc.get(), seat->numChildren() - 1);
    // numChi already includes Ach, which has its own step later, so that part is held back. With a
    // final count of 12 and 4 from Ach, the total shows 8 here and 12 after HienNumChiExit.
    if (playerNo == MPlayerNo) {
        // Before the end-of-match message the final count is not known yet.
        if (endMessageCome_)
            user->totalChi = user->numChi - user->demChiAch;
        else
            user->totalChi += s;
        showTotal();
    } else {
        seat->showNotice(text);
    }
}

// Shows a count for each compared player, zero included. The sập hầm mark goes back to frame 0
// first, as the step before may have left it on a win or loss frame.
void GUIProcess::HienAch() {
    if (!mainBoard.hasUserAch) return;
    mainBoard.hasUserAch = false;
    for (int pn = 1; pn <= total(); ++pn) {
        auto* user = comparedUser(pn);
        if (!user || ownIdElsewhere(*user, pn)) continue;
        if (auto seat = seatOfPlayer(pn)) {
            seat->sapHam_mc->gotoFrame(0);
            if (user->isAvailable && user->isAlreadyBinh) hienHetBai(pn);
        }
        HienNumChiExit(pn, user->demChiAch, 2);
    }
}

// The last parameter has no effect. The own count goes to row 4 of the panel. If the end message
// is here, its final count replaces the running sum, so any difference built up over the steps
// disappears; otherwise a is added.
void GUIProcess::HienNumChiExit(int playerNo, int a, int) {
    auto seat = textSeatOf(playerNo);
    auto* user = comparedUser(playerNo);
    if (!seat || !user) return;
    const auto& t = gameMovie;
    const std::string text = (a >= 0 ? t.configText("An") + " " + std::to_string(a)
                                     : t.configText("Thua") + " " + std::to_string(-a)) +
                             " " + t.configText("Ach");
    if (playerNo != MPlayerNo) {
        seat->showNotice(text);
        return;
    }
    setRowText(gameMovie, 4, text);
    if (endMessageCome_)
        user->totalChi = user->numChi;
    else
        user->totalChi += a;
    showTotal();
}

// Shows the whole hand at once by opening all three rows and hiding the closed set. It relies on
// the rows having been filled by chuanBiUIDeChayHieuUng.
void GUIProcess::hienHetBai(int playerNo) {
    auto seat = seatOfPlayer(playerNo);
    if (!seat) return;
    if (playerNo == MPlayerNo) {
        seat->mauBinh_mc->setScaleX(1);
        seat->mauBinh_mc->setScaleY(1);
        seat->placeMauBinhMark(1);
    }
    auto& up = *seat->boBaiXoChi;
    up.setVisible(true);
    up.chi1->setVisible(true);
    up.chi2->setVisible(true);
    up.chi3->setVisible(true);
    seat->boBaiSapXep->setVisible(false);
}

// Hides the marks and rewinds them to frame 0, so none carries over into the next match. Running
// it twice does no harm, and both endStep and the end sequence call it.
void GUIProcess::tatHieuUngSapHam() {
    for (int pn = 1; pn <= total(); ++pn)
        if (auto seat = seatOfPlayer(pn)) {
            seat->sapHam_mc->setVisible(false);
            seat->sapHam_mc->gotoFrame(0);
        }
}

// The end of a match: the result rows, the review, the final counts, and the end-of-match
// sequence once the reveal has shown everything.
namespace {
// How long the end of the reveal waits for its match's end message.
constexpr double END_MESSAGE_WAIT_MS = 10000;

std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}
}  // namespace

// Only a count above 0 takes the {CHIAN} text. A count of -4 goes through {CHITHUA}, where the
// minus is dropped as the wording already tells the loss; 0 is shown there as well.
std::string GUIProcess::rowChiText(int count) const {
    if (count > 0)
        return replaceFirst(gameMovie.configText("{CHIAN}"), "[CHI]", std::to_string(count));
    auto text = replaceFirst(gameMovie.configText("{CHITHUA}"), "[CHI]", std::to_string(count));
    if (auto minus = text.find('-'); minus != std::string::npos) text.erase(minus, 1);
    return text;
}

// Rebuilds all result data from one message: the rows, the review, the dialog text and the own
// final count. It may run while the reveal is still going, in which case the effects wait for
// endStep. The return value is an empty string, so callers get nothing from it.
std::string GUIProcess::updateInterfaceWhenEndMatchAndGetResultString(
    const nlohmann::json& resultData, const std::string& moreInfo) {
    hideAllClock();
    anHetCacButtons();
    gameMovie.binhLung()->setVisible(false);
    const auto records = MoreInfo::parse(moreInfo);
    services_.outbox.trace("moreInfoArr: " + moreInfo);
    arrWin.clear();
    arrLose.clear();
    reviewRows.clear();
    for (const auto& row : runtime::wire::arrayOrEmpty(resultData)) {
        const double userId = runtime::wire::numberOrNaN(row, size_t{0});
        const double coin = runtime::wire::numberOrNaN(row, size_t{1});
        const std::string nick = runtime::wire::textOnly(row, size_t{5});
        const MoreInfo* record = nullptr;
        // The first record with the same id is used. A NaN id compares unequal to everything and
        // leaves the row without a record.
        for (const auto& r : records)
            if (r.userId == userId) {
                record = &r;
                break;
            }
        // A row without its record keeps its coins, with no chi text and a hidden hand.
        // The review shows the players as the table does; the result text keeps the nicks, the
        // host's dialog hides them itself.
        ReviewRow review{services_.board.shownNick(nick, userId == gameMovie.myId()),
                         coin == coin ? coin : 0,
                         record ? record->numChi : 0,
                         record && record->isAlreadyBinh ? record->listCards : listCardUp,
                         gameMovie.BoBaiID,
                         record ? record->binhStatus : ""};
        reviewRows.push_back(review);
        // Later reveal steps switch from their running sum to this numChi once endMessageCome_ is
        // set. Without a record, the user keeps the value he had.
        if (auto* user = mainBoard.getUserById(userId); user && record)
            user->numChi = record->numChi;
        const std::string chi = record ? rowChiText(record->numChi) : "";
        const std::string coins = std::to_string(runtime::wire::clampedInt64(review.coin));
        // The coins here are the cleaned ones, with NaN already turned into 0. That matters for
        // the sort below, whose comparison would not be a valid order with NaN among the values.
        UserResult result{userId, review.coin,
                          ";" + host::StringUtils::resultRow({nick, coins, chi})};
        (result.Coin > 0 ? arrWin : arrLose).push_back(result);
    }
    std::vector<UserResult> rows = arrWin;
    rows.insert(rows.end(), arrLose.begin(), arrLose.end());
    // Stable by coins ascending, then reversed: the largest gain first, equal coins in the
    // reverse of their order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const UserResult& a, const UserResult& b) { return a.Coin < b.Coin; });
    // Coins of 20, -70 and 50 come out as 50, 20, -70.
    std::reverse(rows.begin(), rows.end());
    resultText.clear();
    for (const auto& r : rows)
        resultText += r.Data;
    if (!resultText.empty()) resultText.erase(0, 1);
    services_.dialogs.setMatchResult(resultText);
    auto& review = gameMovie.compoReviewMatch();
    review->ResultData = reviewRows;
    const auto* own = mainBoard.getUserById(gameMovie.myId());
    // Without an own record, as when only watching, the count is 0 and the box shows the "Thua"
    // wording with 0.
    const int n = own ? own->numChi : 0;
    auto& panel = gameMovie.notice3Chi_mc();
    if (auto box = panel->getChildByName<runtime::DisplayObjectContainer>("boxtong")) {
        box->setVisible(true);
        if (auto t = box->getChildByName<runtime::TextField>("sum_txt"))
            t->setText(n > 0 ? gameMovie.configText("An") + " " + std::to_string(n) + " " +
                                   gameMovie.configText("Chi")
                             : gameMovie.configText("Thua") + " " + std::to_string(-n) + " " +
                                   gameMovie.configText("Chi"));
    }
    // Set after the rows and the dialog text are ready, because the end sequence started on the
    // next line reads them.
    endMessageCome_ = true;
    if (endStepCome_) thucHienHieuUngKhiKetThucVan(true);
    return "";
}

// Called when the reveal has no more steps. It ends the match at once if the result is known or
// none is expected, and otherwise waits a limited time for the message. Clock and marks are
// cleared even when the sequence has already run.
void GUIProcess::endStep() {
    stopRevealClock();
    tatHieuUngSapHam();
    if (endSequenceDone_) return;
    endStepCome_ = true;
    if (endMessageCome_) {
        thucHienHieuUngKhiKetThucVan(true);
    } else if (!services_.session.hasSession() || !services_.match.isPlaying()) {
        // The host ended the match without us (a failed end): no coins to show.
        thucHienHieuUngKhiKetThucVan(false);
    } else {
        cancelEndWait();
        endWait_ = timers.after(END_MESSAGE_WAIT_MS, [this] {
            // The timer has fired, so its handle is forgotten before the sequence calls
            // cancelEndWait.
            endWait_ = 0;
            if (!endSequenceDone_) thucHienHieuUngKhiKetThucVan(false);
        });
    }
}

void GUIProcess::cancelEndWait() {
    timers.cancel(endWait_);
    endWait_ = 0;
}

// The closing work of a match, done once for whichever caller comes first. The flag goes up before
// any call to the host, so a call that leads back here returns at once.
void GUIProcess::thucHienHieuUngKhiKetThucVan(bool withResult) {
    if (endSequenceDone_) return;
    endSequenceDone_ = true;
    cancelEndWait();
    stopRevealClock();
    tatHieuUngSapHam();
    const bool session = services_.session.hasSession();
    if (withResult) {
        ChangeStatusItemBar();
        // Without a session the check box is set and no dialog opens. With one, the stored choice
        // decides both.
        const bool hidden = session ? services_.match.matchResultNotShownAgain() : true;
        gameMovie.compoReviewMatch()->setSelectCheckBox(hidden);
        if (session && !hidden) services_.dialogs.showMatchResult(resultText);
    }
    refreshCoinAndLevelForAllUsers();
    gameMovie.ketQua_btn()->setVisible(true);
    // Everything in this block talks to the host and needs a session. The local cleanup and the
    // timer for the next match run either way.
    if (session) {
        services_.match.setIsPlaying(false);
        setDisplayDealerButton(services_.match.dealerId());
        services_.dialogs.enableCompoSettings(true);
        services_.dialogs.showSettingsAskedDuringMatch();
        services_.match.standUpWhoAsked();
        if (services_.session.MyInfo().associationID() > 0) {
            kit::AssociationEvent e(kit::AssociationEvent::SEND_GET_EXP_OR_COIN, nlohmann::json());
            services_.events.dispatchEvent(e);
        }
        kit::KickUserEvent black(kit::KickUserEvent::BLACK_LIST);
        services_.events.dispatchEvent(black);
        services_.outbox.sendExtCommandRequest();
    }
    anHetCacButtons();
    gameMovie.binhLung()->setVisible(false);
    startTimerForNewMatchDefaultBoard();
}

// Marks winners and losers on their panels and plays the coin effects. Players whose panel is gone
// are skipped, but their coins still count towards the largest win.
void GUIProcess::ChangeStatusItemBar() {
    double largest = 0;
    for (const auto& w : arrWin)
        largest = std::max(largest, w.Coin);
    bool iWon = false;
    double myCoins = 0;
    const double me = gameMovie.myId();
    for (const auto& w : arrWin) {
        auto panel = gameMovie.getCompoUserInfoPlayByUserId(w.UserID);
        if (!panel) continue;
        panel->changeStatus(true);
        if (w.Coin == 0) continue;
        if (w.UserID == me) {
            // The own id on a panel with another player number gets its status but no coin effect
            // or sound, in line with ownIdElsewhere.
            if (panel->NoPlayer() != MPlayerNo) continue;
            iWon = true;
            myCoins = w.Coin;
        }
        panel->showEffectCoin(w.Coin);
    }
    if (iWon && myCoins >= largest) playSound(XapXamRule::THANG);
    for (const auto& l : arrLose) {
        auto panel = gameMovie.getCompoUserInfoPlayByUserId(l.UserID);
        if (!panel) continue;
        panel->changeStatus(false);
        if (l.Coin == 0) continue;
        if (l.UserID == me) {
            if (panel->NoPlayer() != MPlayerNo) continue;
            playSound(XapXamRule::THUA);
        }
        panel->showEffectCoin(l.Coin);
    }
}

// Updates each seated player's panel through his user id; the own account is reloaded only while a
// session exists.
void GUIProcess::refreshCoinAndLevelForAllUsers() {
    for (int pn = 1; pn <= total(); ++pn)
        if (auto* user = mainBoard.getUserByPlayerNo(pn))
            gameMovie.updateCompoUserInfoPlay(user->userId);
    if (services_.session.hasSession()) services_.session.refreshMyInfo();
}

}  // namespace binh
