/*
 * Wires the table's buttons to the local player's moves. The closures stored by attach() lead into
 * the click handlers, which read the hand from the table and the turn from the board, send a
 * request and switch off buttons that no longer apply. Laying down can take two steps:
 * haphom_btn_Click() may open a choice dialog, which ends in callbackSelectPhom() or
 * selectPhomClosed(), and listPhomLongNhau on the player's record carries the two candidates
 * between them. The meld exchange goes through a dialog that the free functions open and rebuild.
 */
#include "games/phom/match/ButtonActionHandler.h"

#include <algorithm>
#include <cmath>

#include "games/phom/match/TurnHandlers.h"
#include "games/phom/match/U9LaBoard.h"
#include "games/phom/protocol/U9LaRequests.h"
#include "games/phom/rules/PhomUtils.h"
#include "games/phom/rules/RuleCodes.h"
#include "games/phom/rules/U9LaConstants.h"
#include "games/phom/rules/U9LaRule.h"
#include "games/phom/view/BoxCards.h"
#include "games/phom/view/BoxCardsOwner.h"
#include "games/phom/view/BoxCardsPhom.h"
#include "games/phom/view/BoxChangePhom_mc.h"
#include "games/phom/view/DialogSelect.h"
#include "games/phom/view/DisplayController.h"
#include "games/phom/view/EffectHandler.h"
#include "games/phom/view/GetterFunctionsHandler.h"
#include "games/phom/view/U9LaTable.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/SimpleButton.h"

namespace u {

using A = U9LaConstants;

// The closures hold this object by pointer, so it must outlive every press the display controller
// can still deliver. Attaching again replaces the earlier closures.
void ButtonActionHandler::attach() {
    auto& a = table_.displayController().actions;
    a.play = [this] { Play_btn_Click(); };
    a.nhanBai = [this] { nhanbai_btn_Click(); };
    a.sort = [this] { Sort_btn_Click(); };
    a.anPhom = [this] { anphom_btn_Click(); };
    a.haPhom = [this] { haphom_btn_Click(); };
    a.guiNoi = [this] { guiNoi_btn_Click(); };
    a.u = [this] { U_btn_Click(); };
    a.ketQua = [this] { KetQua_btn_Click(); };
    a.doiPhom = [this] { doiphom_btn_Click(); };
    a.selectPhom = [this](int choice) { callbackSelectPhom(choice); };
    a.selectPhomClosed = [this] { selectPhomClosed(); };
}

void ButtonActionHandler::Play_btn_Click() {
    auto& t = table_;
    auto& b = board_;
    auto* own = t.CardOwner();
    auto& lookups = t.getterFunctionsHandler();
    auto* row = lookups.getBoxCardsDown(t.MPlayerNo);
    auto* me = b.getUserByPlayerNo(t.MPlayerNo);
    // The test for a positive MPlayerNo stands apart from the turn test, because a viewer's 0
    // could equal a currentPlayer of 0. Exactly one card must be selected, which also makes
    // front() below valid.
    if (t.MPlayerNo <= 0 || b.currentPlayer != t.MPlayerNo || !own || !row || !me ||
        own->SelectedCards.size() != 1)
        return;
    // Copied out before the selection is cleared, since the steps below still need the card.
    const int card = own->SelectedCards.front();
    requests_.sendDownCard(card);
    own->SelectedCards.clear();
    own->RemoveCard(card);
    row->AddDownCard(card);
    row->arrangeCardsInBoxCardDown();
    if (b.isTheLastUser()) row->removeHighlightLastCard();
    // The views were changed above; the player's record has to follow, or it would still count the
    // card as in hand.
    me->addCardToListCardDown(card);
    me->removeCardFromListCardPlay({card});
    // Seats count from 1, and a seat may have no panel. The clocks of all seats stop, not just the
    // own one.
    for (int p = 1; p <= t.seatCount(); ++p)
        if (auto panel = t.panelAt(p)) panel->StopClock();
    auto& c = t.displayController();
    t.enableButton(*c.play_btn(), false);
    t.enableButton(*c.haphom_btn(), false);
    t.enableButton(*c.U_Btn(), false);
    c.alignButtons();
    showChangeMeldButton(t, b);
    t.enableButton(*c.guiNoi_btn(), false);
    b.isAlreadyDownCard = true;
    t.playSoundClick();
}

void ButtonActionHandler::nhanbai_btn_Click() {
    // The debug deal tool's test card rides every draw.
    requests_.sendGetCard(0);
    effects_.effectGetCard(table_.MPlayerNo);
    auto& c = table_.displayController();
    // This button may be absent, so it is tested before it is dereferenced.
    if (auto draw = c.nhanBai_btn()) table_.enableButton(*draw, false);
    table_.enableButton(*c.anphom_btn(), false);
}

void ButtonActionHandler::Sort_btn_Click() {
    auto* own = table_.CardOwner();
    if (!own) return;
    own->Sort();
    // Sorting drops the selection, so the two buttons that act on selected cards go off with it.
    own->SelectedCards.clear();
    auto& c = table_.displayController();
    table_.enableButton(*c.play_btn(), false);
    table_.enableButton(*c.anphom_btn(), false);
    table_.playSoundClick();
}

void ButtonActionHandler::anphom_btn_Click() {
    auto* own = table_.CardOwner();
    // Without a previous discard there is nothing to eat.
    if (own && board_.previousCard >= 0 && board_.nextAction == A::EAT_OR_GET &&
        own->SelectedCards.size() == 2) {
        // A copy, so that adding the discard leaves the hand's own selection at two cards. With 3
        // and 5 selected and a previous discard of 7, the three tested are 3, 5, 7.
        Cards three = own->SelectedCards;
        three.push_back(board_.previousCard);
        // Under the hasRuleAnLao() room rule the three cards need not form a meld, and the eat
        // goes ahead anyway.
        if (U9LaRule::IsPhom(three) || RuleCodes::hasRuleAnLao(table_.roomRules())) {
            // The pair is recorded on the hand before anGa() runs, so it is already in place for
            // whatever follows from the eat.
            own->cardSelectedForAnGa = own->SelectedCards;
            board_.anGa();
        }
    }
    // Reached whether or not the eat went ahead.
    table_.enableButton(*table_.displayController().U_Btn(), false);
    table_.playSoundClick();
}

void ButtonActionHandler::haphom_btn_Click() {
    auto& c = table_.displayController();
    table_.enableButton(*c.haphom_btn(), false);
    table_.enableButton(*c.sort_btn(), false);
    table_.enableButton(*c.doiphom_btn(), false);
    auto* me = board_.getUserByPlayerNo(table_.MPlayerNo);
    auto* own = table_.CardOwner();
    // The record is marked laid down by the server's lay-down message, not here.
    if (!me) return;
    const Cards selected = own ? own->SelectedCards : Cards{};
    // The dialog offers entries 0 and 1, so the list must hold exactly two. This path returns
    // without sending; the three buttons switched off above stay off while the dialog is open.
    if (me->hasPhomLongNhau(selected) && me->listPhomLongNhau.size() == 2) {
        // The set and the run share a card: the player chooses, the dialog's choice is sent.
        c.selectPhomBox()->Show(me->listPhomLongNhau[0].listCards(),
                                me->listPhomLongNhau[1].listCards());
        table_.playSoundClick();
        return;
    }
    // Starts with the selected cards that the board lists for laying down, each taken once.
    // Selected 4, 9, 9, 20 against a list of 4 and 9 gives 4, 9.
    Cards down;
    for (int card : selected)
        if (PhomUtils::holds(board_.listCardPhomToDown, card) && !PhomUtils::holds(down, card))
            down.push_back(card);
    // The melds already on the table area are joined on in full as one flat list, so a meld of 30,
    // 31, 32 turns 4, 9 into five cards. Empty meld slots are skipped.
    if (auto* area = table_.getterFunctionsHandler().getBoxCardsPhom(table_.MPlayerNo))
        for (const auto& meld : area->listPhoms)
            if (meld) down.insert(down.end(), meld->listCards().begin(), meld->listCards().end());
    requests_.sendHaPhom(down);
    table_.playSoundClick();
}

void ButtonActionHandler::callbackSelectPhom(int choice) {
    auto& c = table_.displayController();
    auto* me = board_.getUserByPlayerNo(table_.MPlayerNo);
    // The size and range tests guard both indexes below: choice 0 sends entry 0 as chosen and
    // entry 1 as the other, choice 1 the reverse.
    if (me && me->listPhomLongNhau.size() == 2 && (choice == 0 || choice == 1)) {
        // One list per meld here, where haphom_btn_Click() sends them flattened.
        std::vector<Cards> eaten;
        if (auto* area = table_.getterFunctionsHandler().getBoxCardsPhom(table_.MPlayerNo))
            for (const auto& meld : area->listPhoms)
                if (meld) eaten.push_back(meld->listCards());
        auto* own = table_.CardOwner();
        requests_.sendSelectPhomLong(table_.MPlayerNo, me->listPhomLongNhau[choice].listCards(),
                                     own ? own->SelectedCards : Cards{},
                                     me->listPhomLongNhau[1 - choice].listCards(),
                                     board_.startMatchTime, eaten);
        // Cleared only after the request has read both entries. A second callback then fails the
        // size test and sends nothing.
        me->listPhomLongNhau.clear();
    }
    table_.enableButton(*c.haphom_btn(), false);
    table_.enableButton(*c.sort_btn(), false);
    table_.enableButton(*c.doiphom_btn(), false);
}

void ButtonActionHandler::selectPhomClosed() {
    // Closing cancels: nothing is sent and the lay-down is offered again.
    if (auto* me = board_.getUserByPlayerNo(table_.MPlayerNo)) me->listPhomLongNhau.clear();
    table_.enableButton(*table_.displayController().haphom_btn(), true);
}

void ButtonActionHandler::guiNoi_btn_Click() {
    auto& c = table_.displayController();
    auto* me = board_.getUserByPlayerNo(table_.MPlayerNo);
    auto* own = table_.CardOwner();
    if (board_.nextAction == A::GUI_NOI && me && own && !me->listCardsCanGuiNoi.empty()) {
        // Stays empty when hasRuleKhongGui() holds or no selected card fits, and both cases end in
        // the skip request below.
        std::vector<PhomGuiNoi> entries;
        if (!RuleCodes::hasRuleKhongGui(table_.roomRules())) {
            // A copy, so the loop doesn't depend on what pressCard() does to the hand's selection.
            const Cards selected = own->SelectedCards;
            for (int card : selected) {
                const auto& targets = me->listCardsCanGuiNoi;
                // The first target in list order that holds the card takes it, even if a later one
                // would fit too. With 5 and 9 selected and only 5 fitting, one entry is made for 5
                // and 9 goes to pressCard(). Two cards for the same target still make two entries.
                const auto fit = std::find_if(targets.begin(), targets.end(), [card](const auto& t) {
                    return PhomUtils::holds(t.listCards(), card);
                });
                if (fit == targets.end())
                    own->pressCard(card);
                else
                    entries.emplace_back(fit->id(), Cards{card});
            }
        }
        if (!entries.empty()) {
            requests_.sendGuiNoi(entries);
            // The record keeps what was sent, added to the entries of earlier sends.
            me->listCardSend.insert(me->listCardSend.end(), entries.begin(), entries.end());
            table_.playSound(A::SOUND_GUI_BAI);
        } else {
            // Nothing to send (or sending is off at this board): the turn is passed on.
            requests_.sendSkipSendCard(board_.startMatchTime);
        }
        table_.enableButton(*c.guiNoi_btn(), false);
        table_.enableButton(*c.play_btn(), false);
    }
    table_.playSoundClick();
}

void ButtonActionHandler::U_btn_Click() {
    // Only the turn is checked here; the request carries no cards.
    if (table_.MPlayerNo <= 0 || board_.currentPlayer != table_.MPlayerNo) return;
    requests_.sendRequestU();
    table_.playSoundClick();
}

void openChangePhomDialog(U9LaTable& t) {
    auto& dialog = t.displayController().changePhomBox();
    // Centred only when it joins this table, so reopening it keeps its place. A screen 1001 wide
    // and a dialog 600 wide after scaling give 200.5, floored to 200.
    if (dialog->parent() != &t) {
        t.addChild(dialog);
        dialog->setX(std::floor((t.fullScreenWidth() - BoxChangePhom_mc::WIDTH * dialog->scaleX()) / 2));
        dialog->setY(std::floor((t.fullScreenHeight() - BoxChangePhom_mc::HEIGHT * dialog->scaleY()) / 2));
    }
    // Runs for a dialog that is already a child as well, to bring it above the table's other
    // children.
    t.addChild(dialog);
    dialog->setVisible(true);
    auto* area = t.getterFunctionsHandler().getBoxCardsPhom(t.MPlayerNo);
    auto* own = t.CardOwner();
    if (!area || area->listPhoms.empty()) return;
    std::vector<BoxChangePhom_mc::Meld> melds;
    for (const auto& m : area->listPhoms)
        if (m) melds.push_back({m->listCards(), m->cardAnId()});
    dialog->show(melds, own ? own->Cards_ : Cards{});
}

void refreshChangePhomDialog(U9LaTable& t) {
    // The pointer may be null when no dialog exists. A hidden dialog, or one that isn't on this
    // table, is left alone, so a refresh never opens it.
    if (auto* dialog = t.displayController().madeChangePhomBox();
        dialog && dialog->visible() && dialog->parent() == &t)
        openChangePhomDialog(t);
}

void ButtonActionHandler::doiphom_btn_Click() {
    auto& c = table_.displayController();
    table_.enableButton(*c.anphom_btn(), false);
    auto& dialog = c.changePhomBox();
    // Set once and kept for later presses. The closure captures this object and fetches the
    // controller again when it runs, as the local references here are gone by then.
    if (!dialog->onChangePhom)
        dialog->onChangePhom = [this](const ChangePhomRules::Exchange& e) {
            table_.enableButton(*table_.displayController().play_btn(), false);
            std::vector<Phom> melds;
            board_.callbackChangePhom(e.myNewCards, melds, e.oldCardsToChange, e.newCardsToChange);
            table_.playSoundClick();
        };
    openChangePhomDialog(table_);
    table_.playSoundClick();
}

void ButtonActionHandler::KetQua_btn_Click() {
    services_.dialogs.showMatchResultAgain();
}

}  // namespace u
