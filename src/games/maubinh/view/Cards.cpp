/*
 * Makes the game's cards and lays them out in rows. A row keeps its order as ids in Cards and
 * finds the matching sprite in Box by name, so ids, names and children have to change together.
 * Adding goes through createCardById, which takes a card from the pool or makes one, then names
 * and sizes it. The group methods call the virtual single-card ones, so a derived hand can attach
 * its own handling to each card.
 */
#include "games/maubinh/view/Cards.h"

#include "games/shared/table/BoxCards.h"
#include "games/shared/table/CardNames.h"

namespace binh {

namespace {
constexpr uint32_t BORDER_COLOUR = 0x66FFFF;
}

Card_mc::Card_mc() : border_(std::make_shared<runtime::Shape>()) {
    auto& g = border_->graphics();
    // Both outlines share one fill, 110 outside and 100 inside, which makes the frame 5 wide on
    // each side before scaling.
    g.beginFill(BORDER_COLOUR);
    g.drawRoundRect(0, 0, 110, 110, 10, 10);
    g.drawRoundRect(5, 5, 100, 100, 10, 10);
    g.endFill();
    border_->setVisible(false);
    addChild(border_);
}

void Card_mc::createCard(int id) {
    games::Card_mc::createCard(id, XapXamRule::getSSCardId(id));
}

// Visibility and listeners are left as they are; whoever takes the card has to set them.
void Card_mc::unplace() {
    setScaleX(1);
    setScaleY(1);
    setX(0);
    setY(0);
    setRotation(0);
    oriX = oriY = orgX = orgY = origX = 0;
    oriIndex = 0;
    isDowning = isSelected = false;
    oldParent.reset();
    hideBorder();
}

void Card_mc::reset() {
    games::Card_mc::reset();
    unplace();
}

// Stretches the 110 square to the card's natural size; the card's own scale then applies on top.
// Adding the frame again puts it above the picture.
void Card_mc::showBorder() {
    border_->setVisible(true);
    border_->setScaleX(NATURAL_WIDTH / 110);
    border_->setScaleY(NATURAL_HEIGHT / 110);
    addChild(border_);
}

void Card_mc::hideBorder() {
    border_->setVisible(false);
}

// The scale is worked out from the natural size, not the current one, so repeated calls do not add
// up.
void Card_mc::setSize(double w, double h) {
    setScaleX(w / NATURAL_WIDTH);
    setScaleY(h / NATURAL_HEIGHT);
}

CardPool::CardPool()
    : games::CardPool(&XapXamRule::getSSCardId, []() -> std::shared_ptr<games::Card_mc> {
          return std::make_shared<Card_mc>();
      }) {}

std::shared_ptr<Card_mc> CardPool::createCardById(int id) {
    // The static cast holds because the factory given to the shared pool makes this game's
    // Card_mc.
    auto card = std::static_pointer_cast<Card_mc>(games::CardPool::createCardById(id));
    card->unplace();
    return card;
}

// --- rows ---

BoxCards::BoxCards(std::shared_ptr<runtime::Sprite> box, double space, CardPool* pool, int boBaiId)
    : Box(std::move(box)), Space(space), BoBaiID(boBaiId), pool_(pool) {
    // Measured once, before the row adds its cards; the values do not follow later growth.
    if (Box) {
        Height = Box->height();
        Width = Box->width();
    }
}

BoxCards::~BoxCards() = default;

// Place 2 gives column 2 of row 0, place 7 column 4 of row 1, place 12 column 4 of row 2. Places
// beyond 12 run on to the right in the last row.
void BoxCards::boxedPlace(int n, int& column, int& row) {
    if (n < 3) {
        column = n;
        row = 0;
    } else if (n < 8) {
        column = n - 3;
        row = 1;
    } else {
        column = n - 8;
        row = 2;
    }
}

std::shared_ptr<Card_mc> BoxCards::createCardById(int id) {
    auto card = pool_ ? pool_->createCardById(id) : std::make_shared<Card_mc>();
    // A pooled card arrives with its id; a fresh one must be given it here.
    if (!pool_) card->createCard(id);
    card->setName(games::cardName(id));
    // The size is fixed at this point, so WCARD and HCARD must be set before cards are added.
    card->setSize(WCARD, HCARD);
    return card;
}

// Cards with equal ids share one name, so a lookup cannot tell them apart.
std::shared_ptr<Card_mc> BoxCards::cardMc(int id) const {
    return Box ? Box->getChildByName<Card_mc>(games::cardName(id)) : nullptr;
}

std::shared_ptr<Card_mc> BoxCards::AddCard(int id, bool boxed) {
    auto card = createCardById(id);
    card->setVisible(true);
    if (boxed) {
        card->setX(PosX);
        card->setY(PosY);
    } else {
        card->setX(TotalCard * Space);
        card->setY(0);
    }
    Cards.push_back(id);
    ++TotalCard;
    Box->addChild(card);
    return card;
}

// Starts with a row of three at the current PosY and moves down by BHSpace after each full row.
// PosY is not set back: 13 cards leave it 159 lower at the default step, so set it before dealing
// again.
void BoxCards::AddCards(const binh::Cards& ids, bool boxed) {
    int column = 0;
    int inRow = 0;
    bool firstRow = true;
    for (int id : ids) {
        PosX = column * BMSpace;
        AddCard(id, boxed);
        ++column;
        ++inRow;
        if ((firstRow && inRow == 3) || (!firstRow && inRow == 5)) {
            PosY += BHSpace;
            column = 0;
            inRow = 0;
            firstRow = false;
        }
    }
}

std::shared_ptr<Card_mc> BoxCards::AddCardHorizontal(int id) {
    auto card = createCardById(id);
    card->setVisible(false);
    card->setX(PosX);
    card->setY(0);
    card->oriX = PosX;
    card->oriY = 0;
    Cards.push_back(id);
    ++TotalCard;
    Box->addChild(card);
    return card;
}

// Places count from 0 on each call, so the row should be empty beforehand or the new cards lie
// over the old.
void BoxCards::AddCardsHorizontal(const binh::Cards& ids) {
    for (size_t i = 0; i < ids.size(); ++i) {
        PosX = static_cast<double>(i) * BMSpace;
        AddCardHorizontal(ids[i]);
    }
}

void BoxCards::ShowCard(size_t index) {
    if (index >= Cards.size()) return;
    if (auto card = cardMc(Cards[index])) card->setVisible(true);
}

void BoxCards::HideCard(size_t index) {
    if (index >= Cards.size()) return;
    if (auto card = cardMc(Cards[index])) card->setVisible(false);
}

void BoxCards::ShowAll() {
    for (int i = 0; i < TotalCard; ++i)
        ShowCard(static_cast<size_t>(i));
}

void BoxCards::HideAll() {
    for (int i = 0; i < TotalCard; ++i)
        HideCard(static_cast<size_t>(i));
}

// Empties the whole container, including children that are not cards.
void BoxCards::RemoveAll() {
    Cards.clear();
    if (Box)
        while (Box->numChildren() > 0)
            Box->removeChildAt(Box->numChildren() - 1);
    TotalCard = 0;
}

int BoxCards::GetIDCard(const std::string& name) {
    return games::BoxCards::getCardId(name);
}

// Place in Cards decides position: place 9 is column 1 of row 2, at x 30 and y 106 with the
// default steps. An id without a sprite leaves its place free. Adding each card again restores the
// overlap order after a drag brought one to the top.
void BoxCards::Defragment() {
    for (size_t n = 0; n < Cards.size(); ++n) {
        auto card = cardMc(Cards[n]);
        if (!card) continue;
        int column = 0, row = 0;
        boxedPlace(static_cast<int>(n), column, row);
        card->setX(column * BMSpace);
        card->setY(row * BHSpace);
        card->isSelected = false;
        Box->addChild(card);
    }
}

}  // namespace binh
