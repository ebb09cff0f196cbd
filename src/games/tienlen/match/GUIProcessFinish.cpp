// Players leaving the match: instant wins, finishes, remaining cards, chops and leavers.
#include <algorithm>

#include "games/tienlen/match/GUIProcess.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CardPool.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "games/tienlen/view/TableLayout.h"
#include "games/tienlen/view/TienLenTable.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/api/IGameHost.h"
#include "host/api/SeatPanel.h"
#include "kit/disposable/AssetsManager.h"
#include "runtime/core/Loop.h"
#include "runtime/display/SimpleButton.h"

namespace tlmn {

namespace {
using R = TienLenMNRule;

bool validPlayer(int n) {
    return n >= 1 && n <= 4;
}
}  // namespace

void GUIProcess::PLayAutoWinSound(int kind, int playerNo) {
    const bool listed = (kind >= 1 && kind <= 9) || kind == 11 || kind == 12;
    const bool mine = playerNo == MPlayerNo && MPlayerNo > 0;
    if (!listed && kind != 13 && kind != 14) return;
    if (!mine) {
        gameMovie.PlaySound(UserSeat_mc::THUA_TRANG);
        return;
    }
    gameMovie.PlaySound(kind == 13   ? UserSeat_mc::THANG_TRANG_13_LA
                        : kind == 14 ? UserSeat_mc::THANG_TRANG_3_BICH
                                     : TLMNConstants::CHIA_BAI_TOI_TRANG);
}

void GUIProcess::PlayItembarWinLoseEffect(int rank, int playerNo) {
    const bool win = totalPlayer() < 4 ? rank == 1 : rank < 3;
    ChangeStatusItemBar(win, playerNo);
}

void GUIProcess::ReceiveAutoWin(const AutoWinMessage& m) {
    listUserAutoWin = {0, 0, 0, 0, 0};
    arrFinishRank = {4, 4, 4, 4, 4};
    auto* l = gameMovie.host();
    const bool shake = l && l->shakeOn();
    for (const auto& w : m.winners) {
        if (!validPlayer(w.playerNo)) continue;
        // The rank and the raised cards hold also for a seat not on screen.
        listUserWin.push_back(w.playerNo);
        listUserAutoWin[w.playerNo] = w.kind;
        arrFinishRank[w.playerNo] = 1;
        auto panel = gameMovie.getCompoUserInfoPlayByPlayerNo(w.playerNo);
        auto seat = panel ? TienLenTable::seatOf(*panel) : nullptr;
        if (!seat) continue;
        seat->playEffectUserFinish(0, w.kind, panel->IndexStartFromMe, w.playerNo == MPlayerNo,
                                   false, shake);
        PLayAutoWinSound(w.kind, w.playerNo);
    }
}

void GUIProcess::ReceiveUserFinish(const UserFinishMessage& m) {
    gameMovie.compoChiaBai()->stopDealCards();
    const bool mine = m.playerNo == MPlayerNo && MPlayerNo > 0;
    if (mine && CardOwner && m.finishType == 6) CardOwner->isGiet3Bich = true;
    if (auto* row = getBoxCards(m.playerNo)) row->RemoveAll();
    if (m.finishType == -4) {
        if (validPlayer(m.playerNo)) listUserAutoWin[m.playerNo] = -4;
        listCardDen = m.cards;
        if (mine) gameMovie.PlaySound(TLMNConstants::DEN);
    }
    if (isDemLa() && m.finishType > 0) listUserWin.push_back(m.playerNo);
    if (validPlayer(m.playerNo)) arrFinishRank[m.playerNo] = m.finishRank;
    auto panel = gameMovie.getCompoUserInfoPlayByPlayerNo(m.playerNo);
    auto seat = panel ? TienLenTable::seatOf(*panel) : nullptr;
    if (!seat) return;
    auto* l = gameMovie.host();
    seat->playEffectUserFinish(m.finishRank, m.finishType, panel->IndexStartFromMe, mine,
                               !isDemLa() || m.finishRank == 1, l && l->shakeOn());
    if (m.finishType == 10)
        gameMovie.PlaySound(TLMNConstants::TOI);
    else
        PLayAutoWinSound(m.finishType, m.playerNo);
    if (m.finishRank == 1) PlayItembarWinLoseEffect(1, m.playerNo);
    if (m.finishRank == 2 && totalPlayer() == 4) PlayItembarWinLoseEffect(2, m.playerNo);
}

void GUIProcess::ReceiveListUserFinish(const ListUserFinishMessage& m) {
    gameMovie.compoChiaBai()->stopDealCards();
    auto* l = gameMovie.host();
    for (const auto& f : m.finishers) {
        if (auto* row = getBoxCards(f.playerNo)) row->RemoveAll();
        if (f.finishRank == 1) PlayItembarWinLoseEffect(1, f.playerNo);
        if (f.finishRank == 2 && totalPlayer() == 4) PlayItembarWinLoseEffect(2, f.playerNo);
        if (validPlayer(f.playerNo)) arrFinishRank[f.playerNo] = f.finishRank;
        auto panel = gameMovie.getCompoUserInfoPlayByPlayerNo(f.playerNo);
        auto seat = panel ? TienLenTable::seatOf(*panel) : nullptr;
        if (!seat) continue;
        const bool mine = f.playerNo == MPlayerNo && MPlayerNo > 0;
        if (f.finishType == 10) {
            if (mine) gameMovie.PlaySound(TLMNConstants::TOI);
            panel->AppendChat(gameMovie.configText("{Win}"));
        } else {
            PLayAutoWinSound(f.finishType, f.playerNo);
        }
        seat->playEffectUserFinish(f.finishRank, f.finishType, panel->IndexStartFromMe, mine,
                                   !isDemLa() || f.finishRank == 1, l && l->shakeOn());
    }
}

std::vector<int> GUIProcess::GetCardAutoWin(const Cards& cards, int kind) {
    Cards winning;
    switch (kind) {
        case 11:
            winning = R::get3DoiThong(cards, false).value_or(Cards{});
            break;
        case 12:
            winning = R::get4DoiThong(cards, false).value_or(Cards{});
            break;
        case 1:
        case 5:
            winning = R::getTuQuy(cards, 2);
            break;
        case 6:
            winning = R::getTuQuy(cards, 3);
            break;
        case 2:
        case 7:
            winning = cards;
            break;
        case 4:
        case 9:
            winning = R::get5DoiThong(cards, false).value_or(Cards{});
            break;
        case 3:
        case 8: {
            Cards sorted = cards;
            std::sort(sorted.begin(), sorted.end());
            winning = R::getDoi(sorted, true);
            break;
        }
        case -4:
            winning = listCardDen;
            listCardDen.clear();
            break;
        default:
            break;
    }
    // Marks follow the ascending order the cards are shown in, whatever order they came in.
    Cards sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> marks;
    for (int id : sorted) {
        auto it = std::find(winning.begin(), winning.end(), id);
        if (it != winning.end()) {
            winning.erase(it);
            marks.push_back(1);
        } else {
            marks.push_back(0);
        }
    }
    return marks;
}

void GUIProcess::addCardRemainAfterFinish(const Cards& cards, runtime::DisplayObjectContainer& box,
                                          int playerNo) {
    if (cards.empty()) return;
    std::weak_ptr<bool> alive = alive_;
    const uint32_t id = runtime::Loop::current().setTimeout(
        [this, alive] {
            if (!alive.expired()) removePreviousCard();
        },
        2000);
    if (gameMovie.assetManager) gameMovie.assetManager->addTimeoutID(id);
    const int kind = validPlayer(playerNo) ? listUserAutoWin[playerNo] : 0;
    const auto marks = GetCardAutoWin(cards, kind);
    if (validPlayer(playerNo)) listUserAutoWin[playerNo] = 0;
    Cards sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    const bool mine = playerNo == MPlayerNo && MPlayerNo > 0;
    const double space = CardOwner ? CardOwner->Space : layout::HAND_STEP;
    for (size_t k = 0; k < sorted.size(); ++k) {
        auto card = gameMovie.cardPool().createCardById(sorted[k]);
        card->setName("card_" + std::to_string(sorted[k]));
        card->setVisible(true);
        card->setRotation(0);
        card->setScaleX(1);
        card->setScaleY(1);
        if (auto cover = card->getChildByName("coverSprite")) cover->setVisible(false);
        if (mine) {
            card->setWidth(CardW);
            card->setHeight(CardH);
            card->setX(static_cast<double>(k) * space);
        } else {
            card->setWidth(CardW1 * layout::CARDS_LEFT_SCALE);
            card->setHeight(CardH1 * layout::CARDS_LEFT_SCALE);
            card->setX(static_cast<double>(k) * layout::CARDS_LEFT_STEP);
        }
        card->setY(k < marks.size() && marks[k] == 1 ? -10 : 0);
        box.addChild(card);
    }
}

void GUIProcess::ReceiveRemainCard(const RemainCardMessage& m) {
    const double sx = gameMovie.appScalePositionX, sy = gameMovie.appScalePositionY,
                 s = gameMovie.appScale;
    // The cards left take the middle of the table, where the last plays lay.
    clearPlayedCards();
    const int insertAt = std::max(0, gameMovie.numChildren() - 2);
    for (int n = 1; n <= totalPlayer(); ++n) {
        const auto user = mainBoard.getUserByPlayerNo(n);
        Cards cards;
        if (user && n - 1 < static_cast<int>(m.hands.size())) cards = m.hands[n - 1];
        const size_t k = cards.size();
        auto box = std::make_shared<runtime::Sprite>();
        box->setName("boxCardToShowAfterFinish_" + std::to_string(user ? user->position : 0));
        box->setScaleX(s);
        box->setScaleY(s);
        auto panel = user ? gameMovie.panelAt(user->position) : nullptr;
        const bool mine = n == MPlayerNo && MPlayerNo > 0;
        if (!mine) {
            if (panel && k > 0) {
                const int index = panel->IndexStartFromMe;
                if (index == 1 && panel->IsMe() && MPlayerNo == 0) continue;
                const int at = index >= 1 && index <= 4 ? index : 4;
                const double width = static_cast<double>(k - 1) * layout::CARDS_LEFT_STEP +
                                     CardW1 * layout::CARDS_LEFT_SCALE;
                const auto& point = layout::CARDS_LEFT[at];
                // By its middle at the bottom and top seats, its right edge at the right seat.
                const double left = at == 2   ? point.x - width
                                    : at == 4 ? point.x
                                              : point.x - width / 2;
                box->setX(left * sx);
                box->setY(point.y * sy);
                gameMovie.addChildAt(box, std::min(insertAt, gameMovie.numChildren()));
                addCardRemainAfterFinish(cards, *box, n);
            }
        } else if (k > 0 && CardOwner && !CardOwner->isGiet3Bich) {
            // Where the hand was, at its scale.
            CardOwner->RemoveAll();
            const double hs = layout::HAND_SCALE;
            box->setScaleX(s * hs);
            box->setScaleY(s * hs);
            box->setY((layout::HAND_BOTTOM - layout::HAND_CARD_HEIGHT * hs) * sy);
            gameMovie.addChildAt(box, std::min(insertAt, gameMovie.numChildren()));
            addCardRemainAfterFinish(cards, *box, n);
            const double width = (static_cast<double>(k - 1) * CardOwner->Space + CardW) * hs;
            box->setX((layout::HAND_CENTRE_X - width / 2) * sx);
        }
        if (isDemLa() &&
            std::find(listUserWin.begin(), listUserWin.end(), n) == listUserWin.end() && panel &&
            TienLenTable::seatOf(*panel) && k > 0)
            gameMovie.addChild(panel);
    }
    listUserWin.clear();
    listUserAutoWin = {0, 0, 0, 0, 0};
    for (int pn = 1; pn <= gameMovie.maxPlayer(); ++pn) {
        if (auto panel = gameMovie.getCompoUserInfoPlayByPlayerNo(pn)) gameMovie.addChild(panel);
        if (auto* row = getBoxCards(pn)) row->RemoveAll();
    }
}

void GUIProcess::ReceiveEndRound(const EndRoundMessage& m) {
    if (auto panel = gameMovie.panelAt(m.chopperPosition)) panel->showEffectCoin(m.coinWin);
    if (auto panel = gameMovie.panelAt(m.choppedPosition)) panel->showEffectCoin(m.coinLose);
}

void GUIProcess::ReceiveUserLeave(const UserLeaveMessage& m) {
    if (auto user = mainBoard.getUserByPlayerNo(m.nextPlayer)) user->isInRound = m.isInRound;
    if (mainBoard.currentPlayer == m.playerNo) enableTimer(m.nextPlayer);
    mainBoard.previousPlayer = m.playerNo;
    mainBoard.currentPlayer = m.nextPlayer;
    enableButtonForNextPlayer(m.nextPlayer, m.isEndRound);
    if (MPlayerNo > 0 && mainBoard.currentPlayer == MPlayerNo && CardOwner &&
        !CardOwner->selectedCards.empty())
        gameMovie.play_btn()->setVisible(true);
    if (m.isEndRound) {
        removeCardsThrew();
        removeCurrentCards();
        mainBoard.currentCards.clear();
    }
    if (m.nextPlayer == MPlayerNo && MPlayerNo > 0) gameMovie.PlaySound(TLMNConstants::TOI_LUOT);
}

void GUIProcess::KetQua_btn_Click() {
    if (auto* l = gameMovie.host()) l->showMatchResultAgain();
}

}  // namespace tlmn
