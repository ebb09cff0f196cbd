#pragma once

#include <functional>
#include <memory>

#include "games/shared/table/BoardMC.h"

namespace runtime {
class DisplayObject;
class MovieClip;
class SimpleButton;
class Sprite;
}  // namespace runtime

namespace games {
class CompoChiaBai;
class TurnPrompt;
}  // namespace games

namespace u {

// The table picture under everything.
using BoardMC = games::BoardMC;
class BoxCardsPhom;
class Card_mc;
class BoxChangePhom_mc;
class DialogSelect;
class U9LaTable;

// The table's controls outside the seats: the action buttons, the draw pile with its count and
// draw button, the two face-down cards the effects fly, the lay-down round ring, the chốt mark
// and the table picture. Each is made on first read at its place of the 1280 x 720 grid; some
// getters raise their control to the top on every read, as the game expects. A control is
// offered by showing it and withdrawn by hiding it.
class DisplayController {
  public:
    // Where the presses go (the player's actions).
    struct Actions {
        std::function<void()> haPhom, guiNoi, doiPhom, sort, u, play, anPhom, ketQua, nhanBai;
        // The set-or-run dialog's choice, and its close.
        std::function<void(int)> selectPhom;
        std::function<void()> selectPhomClosed;
    };

    explicit DisplayController(U9LaTable& table);
    ~DisplayController();

    Actions actions;
    // The U winner's display in the middle of the table, made by the U message.
    std::unique_ptr<BoxCardsPhom> boxCardsU;
    // That display, made on first use, on top of the table in the card face.
    BoxCardsPhom& boxU();

    const std::shared_ptr<runtime::SimpleButton>& dealCards_btn();
    const std::shared_ptr<runtime::SimpleButton>& haphom_btn();
    const std::shared_ptr<runtime::SimpleButton>& guiNoi_btn();
    const std::shared_ptr<runtime::SimpleButton>& doiphom_btn();
    const std::shared_ptr<runtime::SimpleButton>& sort_btn();
    const std::shared_ptr<runtime::SimpleButton>& U_Btn();
    const std::shared_ptr<runtime::SimpleButton>& play_btn();
    const std::shared_ptr<runtime::SimpleButton>& anphom_btn();
    const std::shared_ptr<runtime::SimpleButton>& ketQua_btn();
    const std::shared_ptr<runtime::MovieClip>& cardRemain_btn();
    // The pile's draw button.
    std::shared_ptr<runtime::DisplayObject> nhanBai_btn();
    const std::shared_ptr<Card_mc>& cardUpGetForEffect();
    const std::shared_ptr<Card_mc>& cardUpDownForEffect();
    const std::shared_ptr<runtime::MovieClip>& vongHaBai();
    const std::shared_ptr<runtime::MovieClip>& an_chot_mc();
    const std::shared_ptr<BoardMC>& board_mc();
    // The deal animation, on top with the deal button just below it.
    const std::shared_ptr<games::CompoChiaBai>& compoChiaBai();
    // The line telling the player what the own turn asks and what happened without him: above
    // the right of the own hand, clear of the discards and the button column; raised on read.
    games::TurnPrompt& turnPrompt();

    // The set-or-run dialog, made on first use over the table, centred.
    const std::shared_ptr<DialogSelect>& selectPhomBox();
    DialogSelect* madeSelectPhomBox() const { return selectPhom_.get(); }
    // The change-meld dialog, made once at the app scale (put on the table when first opened).
    const std::shared_ptr<BoxChangePhom_mc>& changePhomBox();
    BoxChangePhom_mc* madeChangePhomBox() const { return changePhom_.get(); }

    // Controls made so far, or null (no getter's side effects).
    runtime::SimpleButton* madeDealButton() const { return dealCards_.get(); }
    runtime::MovieClip* madeCardRemain() const { return cardRemain_.get(); }
    std::shared_ptr<runtime::MovieClip> madeAnChot() const { return anChot_; }

    // "nhanBai_btn" also plays or stops its arrow and shows or hides the pile's glow.
    void enableButton(runtime::DisplayObject& control, bool on);
    // The end of a match or a U: every action button hidden, the eat button too, and the
    // result button shown.
    void hideAllButtons();
    // The controls of a turn hidden: the two effect cards, the sort, the lay-down hint, the
    // lay-down, send, discard, eat and change-meld buttons; the turn's line cleared.
    void hideTurnControls();
    void enableButtonForPlayer(int playerNo);
    void updateRemainCard(int count);
    void alignButtons() {}
    void clearAllCardOut();
    // The effect cards back in the card pool as in use (after the pool was emptied).
    void markEffectCardsInUse();

  private:
    // A texture button: its name, its picture and the pressed one with that one's offset, its
    // place on the grid, and the label of the face drawn where the pictures are missing.
    struct ButtonLook {
        const char* name;
        const char* up;
        const char* down;
        double dx, dy, x, y;
        const char* label;
    };
    std::shared_ptr<runtime::SimpleButton> textureButton(const ButtonLook& look);
    // The button of the slot, made on the first ask, its click calling the action as it stands
    // at the click.
    const std::shared_ptr<runtime::SimpleButton>& actionButton(
        std::shared_ptr<runtime::SimpleButton>& slot, const ButtonLook& look,
        std::function<void()> Actions::*action);
    // The same, put back at its place and raised over the table on every ask.
    const std::shared_ptr<runtime::SimpleButton>& raisedButton(
        std::shared_ptr<runtime::SimpleButton>& slot, const ButtonLook& look,
        std::function<void()> Actions::*action);
    void placeAndRaise(runtime::DisplayObject& control, double x, double y);
    std::shared_ptr<Card_mc> effectCard(const char* name, double w, double h);
    void sizeEffectCard(Card_mc& card, double w, double h) const;

    U9LaTable& table_;
    std::shared_ptr<runtime::SimpleButton> dealCards_, haphom_, guiNoi_, doiphom_, sort_, u_, play_,
        anphom_, ketQua_;
    std::shared_ptr<runtime::MovieClip> cardRemain_, vongHaBai_, anChot_;
    std::shared_ptr<Card_mc> cardUpGet_, cardUpDown_;
    std::shared_ptr<BoardMC> board_;
    std::shared_ptr<games::CompoChiaBai> chiaBai_;
    std::shared_ptr<DialogSelect> selectPhom_;
    std::shared_ptr<BoxChangePhom_mc> changePhom_;
    std::shared_ptr<games::TurnPrompt> turnPrompt_;
};

}  // namespace u
