/*
 * A seat's view is built in stages: init makes the fan and the effects, initBoxCards makes the two
 * card rows, and placing then sets the parts from a table keyed by seat index. The fan of backs
 * fills by timer, one named child a tick, and those names are how backs are later counted, removed
 * and spread. The bao clips are made on first use and raised at each use. Resetting hides or
 * empties parts but keeps the objects for the next match.
 */
#include "games/chan/view/UserSeat_mc.h"

#include <string>

#include "games/chan/rules/TableGeometry.h"
#include "games/chan/view/BoxCard.h"
#include "games/chan/view/ChanArt.h"
#include "games/chan/view/ChanServices.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace danhchan {

// --- the fan of backs ---

CompoBaiXoeDC::CompoBaiXoeDC() : UIComponent(0, 0) {
    setName("boxCardXoe");
    setMouseEnabled(false);
    setMouseChildren(false);
}

CompoBaiXoeDC::~CompoBaiXoeDC() = default;

void CompoBaiXoeDC::configUI() {
    fanArt = ChanArt::clip("BaiXoe_mc");
    fanArt->setScaleX(0.85);
    fanArt->setScaleY(0.85);
    addChild(fanArt);
    // Each tick adds one back, named from the tick count less one: with nCard at 3, ticks 1, 2 and
    // 3 add Card0_mc, Card1_mc and Card2_mc. The angles are those of the full fan, so a back lands
    // at its final place at once and the earlier ones need not move.
    timer_.addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) {
        const int t = timer_.currentCount();
        auto back = ChanArt::clip("CardXoe_mc");
        back->setName("Card" + std::to_string(t - 1) + "_mc");
        const auto angles = TableGeometry::backFan(nCard);
        // nCard can shrink while the reveal runs, so the index is checked against the list; a back
        // beyond it keeps the clip's own rotation.
        if (t - 1 < static_cast<int>(angles.size())) back->setRotation(angles[t - 1]);
        fanArt->addChild(back);
    });
}

// Looks up the names Card0_mc to Card19_mc and skips gaps, since a removal takes the lowest
// numbers and leaves the rest with their names. It sees at most 20 backs.
int CompoBaiXoeDC::backCount() const {
    int n = 0;
    for (int i = 0; i < 20; ++i)
        if (fanArt && fanArt->getChildByName("Card" + std::to_string(i) + "_mc")) ++n;
    return n;
}

void CompoBaiXoeDC::startCard() {
    // Also sets the tick count back to 0, so that the names start again at Card0_mc. Backs already
    // in the fan are not taken away here; clear does that.
    timer_.reset();
    if (nCard <= 0 || !fanArt) return;
    timer_.setRepeatCount(nCard);
    timer_.start();
}

// Takes the lowest-numbered backs first: from five backs, removeCard(2) takes Card0_mc and
// Card1_mc, and the other three are spread as a fan of three. For 0 every back goes, but nCard
// keeps its value.
void CompoBaiXoeDC::removeCard(int m) {
    if (!fanArt) return;
    nCard -= m;
    int removed = 0;
    for (int i = 0; i < 20 && (m == 0 || removed < m); ++i) {
        if (auto back = fanArt->getChildByName("Card" + std::to_string(i) + "_mc")) {
            fanArt->removeChild(back);
            ++removed;
        }
    }
    spreadBacks();
}

void CompoBaiXoeDC::clear() {
    // The timer stops first, so that no later tick adds a back to the emptied fan. nCard is zeroed
    // last because removeCard(0) does not change it.
    timer_.reset();
    removeCard(0);
    nCard = 0;
}

void CompoBaiXoeDC::spreadBacks() {
    std::vector<std::shared_ptr<runtime::DisplayObject>> backs;
    for (int i = 0; i < 20; ++i)
        if (auto back = fanArt->getChildByName("Card" + std::to_string(i) + "_mc"))
            backs.push_back(back);
    if (backs.empty()) return;
    // The angles follow the backs really present, not nCard, and are given out in order of their
    // numbers. backFan has to answer at least one angle for each back.
    const auto angles = TableGeometry::backFan(static_cast<int>(backs.size()));
    for (size_t k = 0; k < backs.size(); ++k)
        backs[k]->setRotation(angles[k]);
}

// Turns the whole fan, leaving each back's own angle within it. A string that is none of the four
// directions changes nothing.
void CompoBaiXoeDC::setDirection(const std::string& direction) {
    if (!fanArt) return;
    if (direction == DIR_TOP)
        fanArt->setRotation(180);
    else if (direction == DIR_LEFT)
        fanArt->setRotation(45);
    else if (direction == DIR_RIGHT)
        fanArt->setRotation(-45);
    else if (direction == DIR_BOTTOM)
        fanArt->setRotation(0);
}

// --- the seat view ---

namespace {

// By seat index (1 the own seat, then right, top, left). The rows lie clear of every panel, of
// the own fan and of the pile: the own eaten row left of the fan and the own lane right of it;
// the top seat's lane left of its panel and its eaten row right of it; a side seat's lane high
// above its panel (its declaring mark between them; the right one's clear of the host's star
// button in the corner below the header) and its eaten row below it. The declaring
// mark ("waiting") lies just above the panel, clear of it and of the own fan. A watcher sees
// the bottom seat's full panel, taller and wider than the own one: its lane and mark clear that.
struct Placement {
    runtime::Point eaten, lane, baoEffect, baoMessage, effectU, waiting;
    const char* direction;
};

// Seat indexes start at 1 and the table at 0: index 3 reads the third entry, with the eaten row at
// (280, 13) and the fan unturned. Any index outside 1 to 4 answers null, which place takes as
// nothing to move.
const Placement* placementOf(int index) {
    static const Placement table[4] = {
        {{-141, -46},
         {280, -34},
         {430, 15},
         {390, -95},
         {125, 60},
         {30, -62},
         CompoBaiXoeDC::DIR_TOP},
        {{246, 196},
         {200, -203},
         {-175.7, 66.4},
         {-236.75, -41.6},
         {-117, 60},
         {30, -62},
         CompoBaiXoeDC::DIR_LEFT},
        {{280, 13},
         {-26, 13},
         {-150, 150},
         {-222.4, 64.8},
         {125, 60},
         {30, -62},
         CompoBaiXoeDC::DIR_BOTTOM},
        {{14, 196},
         {-58, -200},
         {170.6, 60.45},
         {144, -46.2},
         {125, 60},
         {30, -62},
         CompoBaiXoeDC::DIR_RIGHT},
    };
    return index >= 1 && index <= 4 ? &table[index - 1] : nullptr;
}

constexpr double ROW_SCALE = 0.6;

void placeAt(runtime::DisplayObject& o, runtime::Point p) {
    o.setX(p.x);
    o.setY(p.y);
}

}  // namespace

UserSeat_mc::UserSeat_mc() = default;

UserSeat_mc::~UserSeat_mc() = default;

// Has to run before the rows are made or an effect is shown, as those use the services and clips
// set here. Only the address of services is kept, so it must outlive the seat's use of it.
void UserSeat_mc::init(ChanServices& services) {
    services_ = &services;
    boxCardXoe = runtime::UIComponent::create<CompoBaiXoeDC>();
    boxCardXoe->setX(57);
    boxCardXoe->setY(80);
    addChild(boxCardXoe);
    effectDangXuongCuoc = std::make_shared<runtime::Sprite>();
    effectDangXuongCuoc->setName("effectDangXuongCuoc");
    effectDangXuongCuoc->setMouseEnabled(false);
    services.art().draw("EffectDangXuongCuoc", *effectDangXuongCuoc);
    effectDangXuongCuoc->setVisible(false);
    addChild(effectDangXuongCuoc);
    effectU = addQuietClip("EffectU", "effectU");
    effectU->gotoAndStop(1);
    resetAll();
}

void UserSeat_mc::front(runtime::DisplayObject& part) {
    // setChildIndex applies to this seat's own children, so a part that has another parent, or
    // none, is left where it is.
    if (part.parent() == this) setChildIndex(&part, numChildren() - 1);
}

std::shared_ptr<runtime::MovieClip> UserSeat_mc::addQuietClip(const std::string& art,
                                                              const std::string& name) {
    auto clip = ChanArt::clip(art);
    clip->setName(name);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    clip->setVisible(false);
    addChild(clip);
    return clip;
}

// Makes the clip on the first call and raises it above the seat's other parts on every call, even
// when the caller only moves or hides it.
std::shared_ptr<runtime::MovieClip> UserSeat_mc::baoEffect() {
    if (!EffectBaoMc) {
        EffectBaoMc = addQuietClip("EffectBao", "EffectBaoMc");
        EffectBaoMc->gotoAndStop(1);
    }
    front(*EffectBaoMc);
    return EffectBaoMc;
}

std::shared_ptr<runtime::MovieClip> UserSeat_mc::baoMessage() {
    if (!MessageKindBaoMc) {
        MessageKindBaoMc = addQuietClip("MessageKindBao", "MessageKindBaoMc");
        MessageKindBaoMc->setScaleX(0.28);
        MessageKindBaoMc->setScaleY(0.28);
    }
    front(*MessageKindBaoMc);
    return MessageKindBaoMc;
}

void UserSeat_mc::initBoxCards(int seatIndex) {
    indexStartFromMe = seatIndex;
    // The old rows' sprites are taken off the seat before their owners are replaced; otherwise the
    // seat would go on holding and drawing them.
    if (boxCardWin) removeChild(boxCardWin->Box);
    if (boxCuaChi) removeChild(boxCuaChi->Box);
    boxCardWin = std::make_unique<BoxCard>(services_, 48, 175);
    boxCuaChi = std::make_unique<BoxCard>(services_, 53, 192);
    for (auto* row : {boxCardWin.get(), boxCuaChi.get()}) {
        // The rows at three fifths of the cards' size, so that a full row keeps to its place.
        row->Box->setScaleX(ROW_SCALE);
        row->Box->setScaleY(ROW_SCALE);
        row->Box->setMouseEnabled(false);
        row->Box->setMouseChildren(false);
        addChild(row->Box);
    }
    boxCardWin->Box->setName("boxCardWin");
    boxCuaChi->Box->setName("boxCuaChi");
    // The new rows were just added on top, so the hand, if there is one, is raised over them
    // again.
    if (auto hand = getChildByName("OwnerCards_mc")) front(*hand);
    alignUI(true);
}

// The panel's index is used for this placing only and is not stored in indexStartFromMe. Mind the
// overloads: alignUI(true) comes here, while alignUI(1) takes the seat index.
void UserSeat_mc::alignUI(bool fromPanel) {
    int index = indexStartFromMe;
    if (fromPanel) {
        auto* panel = dynamic_cast<host::SeatPanel*>(parent());
        if (!panel) return;
        index = panel->IndexStartFromMe;
    }
    place(index);
}

void UserSeat_mc::alignUI(int seatIndex) {
    SeatView::alignUI(seatIndex);
    indexStartFromMe = seatIndex;
    place(seatIndex);
}

void UserSeat_mc::place(int index) {
    if (boxCuaChi) boxCuaChi->alignAllCardCuaChi(index);
    const Placement* at = placementOf(index);
    // The fixed places need a known index and both rows, so before initBoxCards a call moves
    // nothing.
    if (!at || !boxCuaChi || !boxCardWin) return;
    placeAt(*boxCardWin->Box, at->eaten);
    placeAt(*boxCuaChi->Box, at->lane);
    placeAt(*baoEffect(), at->baoEffect);
    placeAt(*baoMessage(), at->baoMessage);
    placeAt(*effectU, at->effectU);
    placeAt(*effectDangXuongCuoc, at->waiting);
    boxCardXoe->setDirection(at->direction);
}

// With false only the lane is emptied and the effects are hidden, while the fan and the eaten row
// stay. The null checks let it run before init has made the parts.
void UserSeat_mc::reset(bool all) {
    if (all) SeatView::reset();
    if (boxCuaChi) boxCuaChi->RemoveAll();
    if (all) {
        if (boxCardXoe) boxCardXoe->clear();
        if (boxCardWin) boxCardWin->RemoveAll();
    }
    if (effectU) effectU->setVisible(false);
    if (effectDangXuongCuoc) effectDangXuongCuoc->setVisible(false);
    // The field is tested first because baoEffect would otherwise make the clip just to hide it.
    // The scroll is not touched here; its own timer takes it down.
    if (EffectBaoMc) baoEffect()->setVisible(false);
}

std::string UserSeat_mc::baoText(int kind) {
    switch (kind) {
        case 2:
            return "Bỏ Chắn Ăn Chắn";
        case 3:
            return "Bỏ Chắn Ăn Cạ";
        case 4:
            return "Bỏ Cạ Ăn Cạ";
        case 5:
            return "Bỏ Chắn Đánh Chắn";
        case 6:
            return "Đánh Cạ Ăn Cạ";
        case 7:
            return "Đánh Cạ Khi Đã Ăn Cạ";
        default:
            return "";
    }
}

bool UserSeat_mc::baoMessageShown() const {
    return MessageKindBaoMc && MessageKindBaoMc->visible();
}

void UserSeat_mc::showEffectBao(int kind) {
    // Kinds of 1 or less show nothing. A kind above 7 still plays the effect and the scroll, with
    // an empty text.
    if (kind <= 1) return;
    auto effect = baoEffect();
    effect->setVisible(true);
    effect->gotoAndPlay(1);
    auto message = baoMessage();
    message->setVisible(true);
    if (auto scroll = message->getChildByName<runtime::MovieClip>("srollpaper"))
        scroll->gotoAndPlay(1);
    if (auto text = message->getChildByName<runtime::TextField>("baoTxt")) {
        text->setMouseEnabled(false);
        text->setText(baoText(kind));
        text->setVisible(false);
        // The delayed step holds the text weakly: it does not keep the field alive, and does
        // nothing if the field is gone by then.
        std::weak_ptr<runtime::TextField> weak = text;
        if (services_)
            services_->pending().after(100, [weak] {
                if (auto t = weak.lock()) t->setVisible(true);
            });
    }
    // Made once and used again for later baos, so the listener is added only once. The seat owns
    // the timer that calls back into it.
    if (!baoTimer_) {
        baoTimer_ = std::make_unique<runtime::Timer>(10000, 1);
        baoTimer_->addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) {
            if (MessageKindBaoMc) baoMessage()->setVisible(false);
        });
    }
    // Starts the ten seconds afresh: a second bao six seconds after the first keeps the scroll up
    // until second sixteen.
    baoTimer_->reset();
    baoTimer_->start();
}

void UserSeat_mc::ShowEffectU() {
    // Clears the whole seat, which hides this effect too, so it has to come before the effect is
    // shown.
    reset();
    front(*effectU);
    effectU->setVisible(true);
    effectU->gotoAndPlay(1);
}

void UserSeat_mc::ShowEffectDangChoXuongCuoc() {
    effectDangXuongCuoc->setVisible(true);
    front(*effectDangXuongCuoc);
}

void UserSeat_mc::ClearEffectDangXuongCuoc() {
    if (effectDangXuongCuoc) effectDangXuongCuoc->setVisible(false);
}

}  // namespace danhchan
