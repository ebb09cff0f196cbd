/*
 * Builds and places what a seat shows beside its panel: two sets of three chi rows, the fan, the
 * holders of the own hand, the type labels, the marks and the notice. init creates the children
 * and must run before the methods that fill or show them. alignUI moves them to their slot's
 * places in the table layout, the initBoxCards methods and showChiFaceUp put cards into the
 * holders, and reset empties the chi rows. Several methods space the rows of boBaiSapXep
 * differently, so the last one called decides where they stand.
 */
#include "games/maubinh/view/UserSeat_mc.h"

#include "games/maubinh/view/TableLayout.h"
#include "runtime/media/Tween.h"
#include "runtime/text/FitText.h"
#include "runtime/text/TextField.h"

namespace binh {

namespace {
constexpr double FAN_SPACE = 10;
constexpr double CHI_SPACE = 100;

std::shared_ptr<runtime::Sprite> row(double y) {
    auto s = std::make_shared<runtime::Sprite>();
    s->setY(y);
    return s;
}

void place(runtime::DisplayObject& object, double x, double y) {
    object.setX(x);
    object.setY(y);
}

void emptyRow(runtime::Sprite& s) {
    while (s.numChildren() > 0)
        s.removeChildAt(s.numChildren() - 1);
}

std::shared_ptr<runtime::TextField> textOf(const std::shared_ptr<runtime::MovieClip>& clip,
                                           const char* name) {
    return clip ? clip->getChildByName<runtime::TextField>(name) : nullptr;
}
}  // namespace

BoBaiSapXep::BoBaiSapXep() : chi1(row(0)), chi2(row(50)), chi3(row(100)) {
    chi1->setName("chi1");
    chi2->setName("chi2");
    chi3->setName("chi3");
    addChild(chi1);
    addChild(chi2);
    addChild(chi3);
}

// Any value but ALIGN_LEFT lines the right edges up: with chi2 540 wide and chi1 340, chi1 moves
// to 200. The widths are read now, so the cards must already be in the rows.
void BoBaiSapXep::setAlign(const std::string& value) {
    align = value;
    chi1->setX(value == ALIGN_LEFT ? 0 : chi2->width() - chi1->width());
}

void BoBaiXoChi::addMask(const std::shared_ptr<runtime::Sprite>& r) {
    if (!r || r->getChildByName(MASK)) return;
    // Measured before the mask joins the row, since the mask would then count in the row's own
    // size. A row that already has a mask returned above.
    const double w = r->width(), h = r->height();
    auto mask = drawnClip("BinhSoChiMaskMC");
    mask->setName(MASK);
    mask->setMouseEnabled(false);
    mask->setX(0);
    mask->setY(0);
    // Art without a size is left unscaled, which avoids a division by zero.
    if (mask->width() > 0 && mask->height() > 0) {
        mask->setScaleX(w / mask->width());
        mask->setScaleY(h / mask->height());
    }
    r->addChild(mask);
}

UserSeat_mc::UserSeat_mc(BinhArt art) : art_(art) {
    // Entry 0 is a filler, so that slots 1 to 4 index the table directly.
    static constexpr double AT[5][2] = {{0, 0}, {90, 105}, {25, 150}, {100, 180}, {130, 180}};
    JackpotLook look;
    for (int k = 1; k <= 4; ++k) look.at[static_cast<size_t>(k)] = {AT[k][0], AT[k][1]};
    setJackpotLook(look);
}

void UserSeat_mc::init() {
    // A second call would add a second set of children over the first. Later children draw over
    // earlier ones, so the labels, marks and notice lie above the cards.
    if (isInitialized) return;
    isInitialized = true;
    boBaiSapXep = std::make_shared<BoBaiSapXep>();
    boBaiSapXep->setName("boBaiSapXep");
    place(*boBaiSapXep, 209.8, -110);
    addChild(boBaiSapXep);
    boBaiXoChi = std::make_shared<BoBaiXoChi>();
    boBaiXoChi->setName("boBaiXoChi");
    place(*boBaiXoChi, 209.8, -110);
    addChild(boBaiXoChi);
    baiXoe_mc = std::make_shared<runtime::Sprite>();
    baiXoe_mc->setName("baiXoe_mc");
    addChild(baiXoe_mc);
    OwnerCards_mc = std::make_shared<runtime::Sprite>();
    OwnerCards_mc->setName("OwnerCards_mc");
    place(*OwnerCards_mc, 108, -110);
    addChild(OwnerCards_mc);
    HorizontalOwnerCards_mc = std::make_shared<runtime::Sprite>();
    HorizontalOwnerCards_mc->setName("HorizontalOwnerCards_mc");
    // Worked out for slot 1 whatever the seat's slot: (656, 553) less the seat's (45, 525) gives
    // (611, 28).
    const auto row = layout::inSeat(layout::ROW, 1);
    place(*HorizontalOwnerCards_mc, row.x, row.y);
    addChild(HorizontalOwnerCards_mc);
    const double ys[3] = {-87, -32, 9};
    // Pointers to the members themselves, so that the loop fills TypeCard1_mc to TypeCard3_mc and
    // not copies.
    std::shared_ptr<TypeCard_mc>* labels[3] = {&TypeCard1_mc, &TypeCard2_mc, &TypeCard3_mc};
    for (int i = 0; i < 3; ++i) {
        auto& label = *labels[i];
        label = std::make_shared<TypeCard_mc>(art_);
        label->setName("TypeCard" + std::to_string(i + 1) + "_mc");
        place(*label, 260, ys[i]);
        label->setVisible(false);
        addChild(label);
    }
    sapHam_mc = std::make_shared<SapHam_mc>(art_);
    sapHam_mc->setName("sapHam_mc");
    place(*sapHam_mc, 229.3, -6.9);
    sapHam_mc->setVisible(false);
    addChild(sapHam_mc);
    mauBinh_mc = std::make_shared<MauBinhType_mc>(art_);
    mauBinh_mc->setName("mauBinh_mc");
    place(*mauBinh_mc, 234.05, 6.75);
    mauBinh_mc->setVisible(false);
    addChild(mauBinh_mc);
    thoat_mc = drawnClip("BinhThoat_mc");
    thoat_mc->setName("thoat_mc");
    place(*thoat_mc, 243.3, -14.1);
    thoat_mc->setVisible(false);
    addChild(thoat_mc);
    playingNotice_mc = drawnClip("BinhPlayingNotice_mc");
    playingNotice_mc->setName("playingNotice_mc");
    place(*playingNotice_mc, 301.15, -127);
    playingNotice_mc->setVisible(false);
    // With both off, clicks on the notice or its parts pass to what lies beneath.
    playingNotice_mc->setMouseEnabled(false);
    playingNotice_mc->setMouseChildren(false);
    addChild(playingNotice_mc);
}

// mauBinh_mc is left out, so reset and jackpotStarted each clear it themselves. There is no test
// for init here; callers must make sure it has run.
void UserSeat_mc::hideMarks() {
    sapHam_mc->gotoFrame(0);
    thoat_mc->setVisible(false);
    playingNotice_mc->setVisible(false);
    TypeCard1_mc->setVisible(false);
    TypeCard2_mc->setVisible(false);
    TypeCard3_mc->setVisible(false);
}

std::shared_ptr<runtime::TextField> UserSeat_mc::noticeText() const {
    return textOf(playingNotice_mc, "Notice_txt");
}

void UserSeat_mc::showNotice(const std::string& text) {
    // Shown before the field is looked up, so a notice whose art has no text field still appears.
    playingNotice_mc->setVisible(true);
    auto field = noticeText();
    if (!field) return;
    // Fitted from the drawn size each time: a long notice must not leave the next one small.
    auto format = field->defaultTextFormat();
    format.size = NOTICE_SIZE;
    field->setDefaultTextFormat(format);
    field->setWordWrap(false);
    field->setMultiline(false);
    field->setText(text);
    runtime::fitText(*field, 12, 2);
}

void UserSeat_mc::reset() {
    SeatView::reset();
    // Before init only the base part of the reset applies, since the children below do not exist
    // yet.
    if (!isInitialized) return;
    // The two holders rest in opposite states. boBaiSapXep is hidden whole with its rows on, so
    // showing the holder shows all three; boBaiXoChi has its rows hidden singly, so each can be
    // turned on by itself.
    boBaiSapXep->setVisible(false);
    for (auto* r : {boBaiSapXep->chi1.get(), boBaiSapXep->chi2.get(), boBaiSapXep->chi3.get()})
        r->setVisible(true);
    for (auto* r : {boBaiXoChi->chi1.get(), boBaiXoChi->chi2.get(), boBaiXoChi->chi3.get()})
        r->setVisible(false);
    mauBinh_mc->setVisible(false);
    hideMarks();
    for (auto* holder : {static_cast<BoBaiSapXep*>(boBaiSapXep.get()),
                         static_cast<BoBaiSapXep*>(boBaiXoChi.get())})
        for (auto* r : {holder->chi1.get(), holder->chi2.get(), holder->chi3.get()})
            emptyRow(*r);
}

void UserSeat_mc::initBoxCards(double space, int cardStyle, int, CardPool* pool) {
    boxCards = std::make_unique<BoxCards>(baiXoe_mc, space, pool, cardStyle);
    baiXoe_mc->setVisible(true);
}

// The spacing argument has no effect: chi rows use CHI_SPACE, while initBoxCards honours the one
// it is given.
void UserSeat_mc::initBoxCardsForChi(double, int cardStyle, int, int, int slot, CardPool* pool) {
    boxCardsChi1 = std::make_unique<BoxCards>(boBaiSapXep->chi1, CHI_SPACE, pool, cardStyle);
    boxCardsChi2 = std::make_unique<BoxCards>(boBaiSapXep->chi2, CHI_SPACE, pool, cardStyle);
    boxCardsChi3 = std::make_unique<BoxCards>(boBaiSapXep->chi3, CHI_SPACE, pool, cardStyle);
    boBaiSapXep->chi1->setY(0);
    boBaiSapXep->chi2->setY(110);
    boBaiSapXep->chi3->setY(210);
    for (int id : chi1Up)
        boxCardsChi1->AddCard(id, false);
    for (int id : chi2Up)
        boxCardsChi2->AddCard(id, false);
    for (int id : chi2Up)
        boxCardsChi3->AddCard(id, false);
    // Comes after the cards, because setAlign measures the rows. For other slots chi1 keeps the x
    // it had.
    if (slot == 2) boBaiSapXep->setAlign(BoBaiSapXep::ALIGN_RIGH);
}

void UserSeat_mc::initBoxCardsViewerForChi(double space, int cardStyle, int playerNo, int slot,
                                           CardPool* pool) {
    initBoxCardsForChi(space, cardStyle, playerNo, 0, slot, pool);
}

void UserSeat_mc::refreshBoxCardsForChi(int slot) {
    // Slots outside 1 to 4 have no place in the layout tables, whose entry 0 is a filler.
    if (!isInitialized || slot < 1 || slot > 4) return;
    // For slot 2 this is (710, 200) less (980, 200), or (-270, 0): the rows stand left of the
    // panel.
    const auto at = layout::inSeat(layout::CHI[slot], slot);
    place(*boBaiSapXep, at.x, at.y);
    auto& h = *boBaiSapXep;
    // The right seat's short row is moved by the measured difference in width, so its right edge
    // meets that of chi2.
    h.chi1->setX(slot == 2 ? h.chi2->width() - h.chi1->width() : 0);
    h.chi2->setY(h.chi1->y() + 100);
    h.chi3->setY(h.chi2->y() + 100);
}

void UserSeat_mc::alignUI(int slot) {
    if (!isInitialized || slot < 1 || slot > 4) return;
    SeatView::alignUI(slot);
    // The chi rows beside the panel, the marks over them, the fan and the notice where the
    // table's layout puts them, clear of the panel's name and coin.
    const auto chi = layout::inSeat(layout::CHI[slot], slot);
    const auto fan = layout::inSeat(layout::FAN[slot], slot);
    const auto notice = layout::inSeat(layout::NOTICE[slot], slot);
    // An earlier slide still running would pull the fan towards its old slot. Only the fan slides;
    // the other parts jump to their places.
    runtime::Tween::killTweensOf(*baiXoe_mc);
    runtime::Tween::to(*baiXoe_mc, 0.5, {{"x", fan.x}, {"y", fan.y}, {"rotation", 0}});
    place(*boBaiSapXep, chi.x, chi.y);
    place(*boBaiXoChi, chi.x, chi.y);
    auto& h = *boBaiSapXep;
    h.chi2->setY(h.chi1->y() + 50);
    h.chi3->setY(h.chi2->y() + 50);
    // A fixed offset, unlike the measured one in refreshBoxCardsForChi, so it works while the rows
    // are still empty.
    h.chi1->setX(slot == 2 ? 50 : 0);
    place(*thoat_mc, chi.x + 35, chi.y + 70);
    // The mark is stretched to 190 by 50 only if its art has a size to scale from.
    if (thoat_mc->width() > 0 && thoat_mc->height() > 0) {
        thoat_mc->setWidth(190);
        thoat_mc->setHeight(50);
    }
    TypeCard_mc* labels[3] = {TypeCard1_mc.get(), TypeCard2_mc.get(), TypeCard3_mc.get()};
    for (int i = 0; i < 3; ++i)
        place(*labels[i], chi.x + layout::LABEL_X, chi.y + layout::LABEL_Y[i]);
    place(*sapHam_mc, chi.x + 20, chi.y + 60);
    placeMauBinhMark(slot);
    place(*playingNotice_mc, notice.x, notice.y);
    if (auto text = noticeText()) {
        auto format = text->defaultTextFormat();
        format.align = slot == 3 ? runtime::TextFormatAlign::Right : runtime::TextFormatAlign::Left;
        text->setDefaultTextFormat(format);
        // A default format applies to text set after it, so the same text is set again to take the
        // new alignment.
        text->setText(text->text());
    }
}

void UserSeat_mc::placeMauBinhMark(int slot) {
    // Tested here as well as in alignUI, because this method can be called by itself.
    if (slot < 1 || slot > 4) return;
    const auto chi = layout::inSeat(layout::CHI[slot], slot);
    place(*mauBinh_mc, chi.x + 20, chi.y + 100);
}

void UserSeat_mc::jackpotStarted(runtime::MovieClip&) {
    if (!isInitialized) return;
    mauBinh_mc->gotoFrame(0);
    hideMarks();
}

std::array<Cards, 3> UserSeat_mc::showChiFaceUp(const Cards& cards, CardPool& pool,
                                                int cardStyle) {
    auto& up = *boBaiXoChi;
    // At CHI_SCALE the steps of 110 and 100 become about 53 and 48, the same as between the label
    // heights 35, 88 and 136, so each label stays on its row.
    const double ys[3] = {0, 110, 210};
    const std::shared_ptr<runtime::Sprite> rows[3] = {up.chi1, up.chi2, up.chi3};
    // Row r takes cards bounds[r] up to bounds[r + 1]. A short hand fills what it can, so 10 cards
    // give rows of 3, 5 and 2; cards past the thirteenth are left out.
    const size_t bounds[4] = {0, 3, 8, 13};
    std::array<Cards, 3> parts;
    for (size_t r = 0; r < 3; ++r) {
        emptyRow(*rows[r]);
        rows[r]->setY(ys[r]);
        for (size_t k = bounds[r]; k < bounds[r + 1] && k < cards.size(); ++k)
            parts[r].push_back(cards[k]);
        // Sorted after the cut, so a card may move within its chi but never to another. The
        // returned parts keep this order, the one in which the cards were added to the rows.
        XapXamRule::XepGiam(parts[r]);
        BoxCards row(rows[r], CHI_SPACE, &pool, cardStyle);
        for (int id : parts[r]) row.AddCard(id, false);
        // The holder is shown but its rows stay hidden; the caller turns each one on.
        rows[r]->setVisible(false);
    }
    up.setVisible(true);
    up.setScaleX(layout::CHI_SCALE);
    up.setScaleY(layout::CHI_SCALE);
    // Taken from the other holder so that both top rows start alike, which needs alignUI to have
    // run first; for slot 2 it sets 50.
    up.chi1->setX(boBaiSapXep->chi1->x());
    return parts;
}

}  // namespace binh
