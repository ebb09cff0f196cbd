#pragma once

#include "games/phom/match/U9LaPlay.h"

namespace u {

class EffectHandler;
class U9LaBoard;
class U9LaTable;

// The change-meld dialog on top with the own eaten melds and a copy of the hand; when it is
// open already, rebuilt with the hand as it is now.
void openChangePhomDialog(U9LaTable& table);
void refreshChangePhomDialog(U9LaTable& table);

// What the local player's presses of the table's action buttons do: each checks the move
// against the match state, sends its request and, for the discard, shows the move before the
// server's echo. A failed check does nothing and says nothing.
class ButtonActionHandler {
  public:
    explicit ButtonActionHandler(const MatchParts& parts)
        : table_(parts.table),
          board_(parts.board),
          effects_(parts.effects),
          requests_(parts.requests),
          services_(parts.services) {}

    // The presses of the table's controls go here.
    void attach();

    void Play_btn_Click();
    void nhanbai_btn_Click();
    void Sort_btn_Click();
    void anphom_btn_Click();
    void haphom_btn_Click();
    void guiNoi_btn_Click();
    void U_btn_Click();
    void KetQua_btn_Click();
    void doiphom_btn_Click();
    // The set-or-run dialog: the choice sent (0 the set, 1 the run), or closed without one.
    void callbackSelectPhom(int choice);
    void selectPhomClosed();

  private:
    U9LaTable& table_;
    U9LaBoard& board_;
    EffectHandler& effects_;
    U9LaRequests& requests_;
    const host::GameServices& services_;
};

}  // namespace u
