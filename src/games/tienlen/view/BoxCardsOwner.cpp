/*
 * Adapts the shared hand to this game by answering whose turn it is and by extending what happens
 * when a card is raised or lowered. Raising a card records it, reports the selection through the
 * hooks and then asks SmartSelection for more cards, which are raised through the same method. The
 * board and the cards to beat are held as plain pointers, so both must outlive the hand. Without a
 * board the selection list still changes, but nothing is completed.
 */
#include "games/tienlen/view/BoxCardsOwner.h"

#include "games/tienlen/rules/SmartSelection.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"

namespace tlmn {

namespace {
constexpr const char* FIRST_PLAY_HINT = "CardMustDown_mc";

games::HandSettings handSettings() {
    games::HandSettings s;
    s.raise = BoxCardsOwner::upSpace;
    s.cardWidth = BoxCardsOwner::CARD_WIDTH;
    s.cardHeight = BoxCardsOwner::CARD_HEIGHT;
    s.homeX = BoxCardsOwner::HOME_X;
    s.fullFrom = 11;
    s.fullExtra = 0;
    s.spreadFrom = 7;
    s.spreadExtra = 20;
    s.toggleOnPress = false;
    return s;
}

// Copies out the hooks the shared hand takes; board, cardsToBeat and smartSelectionOn stay with
// this class.
games::HandHooks sharedHooks(const HandHooks& h) {
    return {h.pressed, h.selectionChanged, h.showUnselect, h.pointerArea};
}
}  // namespace

// The base class is initialised before the members, so sharedHooks has read the hooks by the time
// smartSelectionOn is moved out of them.
BoxCardsOwner::BoxCardsOwner(std::shared_ptr<kit::VTSprite> box, double space, int playerNo,
                             CardPool* pool, int boBaiID, HandHooks hooks)
    : games::BoxCardsOwner(std::move(box), space, playerNo, pool, boBaiID, handSettings(),
                           sharedHooks(hooks)),
      board_(hooks.board),
      cardsToBeat_(hooks.cardsToBeat),
      smartSelectionOn_(std::move(hooks.smartSelectionOn)) {}

bool BoxCardsOwner::isMyTurn() const {
    return board_ && MPlayerNo == board_->currentPlayer;
}

// Gives −1 without a board or without a user for this player number, the same value TienLenUser
// uses for no such card.
int BoxCardsOwner::cardFirstPlay() const {
    if (!board_) return -1;
    auto user = board_->getUserByPlayerNo(MPlayerNo);
    return user ? user->cardFirstPlay : -1;
}

void BoxCardsOwner::touched(int id) {
    if (id == cardFirstPlay()) removeEffectCardFirstPlay(id);
}

void BoxCardsOwner::selectCard(int id) {
    // The check keeps each id in the list once. Ids are appended, so the front is the card added
    // earliest, which need not be the leftmost one.
    if (!isSelected(id)) selectedCards.push_back(id);
    if (hooks_.showUnselect) hooks_.showUnselect(true);
    if (!board_) return;
    if (auto first = getCardMC(selectedCards.front()); first && hooks_.selectionChanged)
        hooks_.selectionChanged(true, first->x() + Box->x());

    SmartSelection::Tap tap;
    tap.optionOn = smartSelectionOn_ && smartSelectionOn_();
    tap.isAlreadySelectedAutomatically = isAlreadySelectedAutomatically;
    tap.board = board_;
    tap.playerNo = MPlayerNo;
    if (cardsToBeat_) tap.previousCardsDown = *cardsToBeat_;
    tap.selectedCards = selectedCards;
    tap.cards = Cards_;
    const auto completion = SmartSelection::afterSelectCard(tap);
    // The flag is stored before the proposed cards are raised, since each nested selectCard call
    // hands it to SmartSelection again.
    isAlreadySelectedAutomatically = completion.isAlreadySelectedAutomatically;
    if (completion.kind == SmartSelection::Completion::Kind::None) return;
    if (completion.kind == SmartSelection::Completion::Kind::Replace) defragment2(spread());
    // The loop runs over the completion's own list, so the nested calls can extend selectedCards
    // without disturbing it.
    for (int raised : completion.cards) {
        selectCard(raised);
        // Uses the same upSpace that handSettings gives the shared hand as its raise.
        if (auto card = getCardMC(raised)) card->setY(-upSpace);
    }
}

void BoxCardsOwner::unselectCard(int id) {
    auto it = std::find(selectedCards.begin(), selectedCards.end(), id);
    if (it != selectedCards.end()) selectedCards.erase(it);
    if (!board_) return;
    if (!selectedCards.empty()) {
        // Removing the front card makes the next one the reference, so the reported x can change
        // even while cards stay raised.
        auto first = getCardMC(selectedCards.front());
        if (hooks_.selectionChanged)
            hooks_.selectionChanged(true, (first ? first->x() : 0) + Box->x());
    } else {
        if (hooks_.selectionChanged) hooks_.selectionChanged(false, 0);
        if (hooks_.showUnselect) hooks_.showUnselect(false);
    }
}

void BoxCardsOwner::effectCardFirstPlay(int id) {
    auto card = getCardMC(id);
    if (!card || card->getChildByName(FIRST_PLAY_HINT)) return;
    std::shared_ptr<runtime::DisplayObject> hint;
    if (runtime::ClipLibrary::has(FIRST_PLAY_HINT))
        hint = runtime::ClipLibrary::create(FIRST_PLAY_HINT);
    // Where the clip library yields no hint, a plain outlined square stands in; the sizing below
    // stretches either one to the card.
    if (!hint) {
        auto frame = std::make_shared<runtime::Sprite>();
        frame->graphics().lineStyle(4, 0xFFD700);
        frame->graphics().drawRect(0, 0, 100, 100);
        hint = frame;
    }
    hint->setName(FIRST_PLAY_HINT);
    // The card is scaled; the hint is sized in the card's own units.
    const double sx = card->scaleX() ? card->scaleX() : 1;
    const double sy = card->scaleY() ? card->scaleY() : 1;
    // At a card scale of 0.5 the width is 179 / 0.5 = 358 and x is −28, which shows as 179 wide
    // starting 14 left of the card, so the hint sticks out 14 on both sides.
    hint->setWidth((CARD_WIDTH + 28) / sx);
    hint->setHeight(CARD_HEIGHT / sy);
    hint->setX(-14 / sx);
    card->addChild(hint);
}

void BoxCardsOwner::removeEffectCardFirstPlay(int id) {
    auto card = getCardMC(id);
    if (!card) return;
    if (auto hint = card->getChildByName(FIRST_PLAY_HINT)) card->removeChild(hint);
}

}  // namespace tlmn
