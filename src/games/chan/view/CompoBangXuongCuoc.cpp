/*
 * Runs the winner's choice of cước, from a tap on the list to the list handed to onSend. A tap is
 * resolved by name to an id, setCount lets the CuocBoard decide the count, and the art, the count
 * field and the chosen text follow what it kept. A newly counted item reaches the chosen panel
 * only when its flying label lands, and that landing also brings up the send button. The outer
 * sprite owns the button and shares it with the board, so the button has to exist before the board
 * is made.
 */
#include "games/chan/view/CompoBangXuongCuoc.h"

#include <cmath>

#include "games/chan/rules/ActionKeys.h"
#include "games/chan/rules/XuongCuocConstant.h"
#include "games/chan/view/ChanArt.h"
#include "games/chan/view/PendingSteps.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Tween.h"
#include "runtime/text/TextField.h"

namespace danhchan {

namespace {
// Takes a null parent, so lookups can be chained down a layout that lacks some of its parts.
std::shared_ptr<runtime::MovieClip> childClip(runtime::DisplayObjectContainer* parent,
                                              const std::string& name) {
    return parent ? parent->getChildByName<runtime::MovieClip>(name) : nullptr;
}
}  // namespace

BangXuongCuocHandler::BangXuongCuocHandler(PendingSteps& pending,
                                           std::shared_ptr<runtime::MovieClip> sendButton)
    : pending_(pending), sendButton_(std::move(sendButton)) {
    setName("BangXuongCuoc");
    background = ChanArt::clip("BackgroundXuongCuoc");
    background->setName("background");
    background->gotoAndStop(3);
    addChild(background);
    // Must come before the scroll area is made: it finds bg_mc and bangXuongCuoc, which the scroll
    // area is mounted on. With an empty list it returns before the lines that touch scroll, which
    // is still null here.
    setTuXuongCuoc({});
    scroll = std::make_shared<kit::IOSScrollArea>(300, 530, true);
    scroll->setY(120);
    if (bg_mc && bangXuongCuoc) {
        bg_mc->addChild(scroll);
        scroll->Initialize(kit::IOSScrollArea::VERTICAL, bangXuongCuoc);
    }
}

BangXuongCuocHandler::~BangXuongCuocHandler() {
    *alive_ = false;
}

// Brings back the scrolling list that a pre-filled call of setTuXuongCuoc hides. Counts and chosen
// text stay as they are.
void BangXuongCuocHandler::show() {
    if (bg_mc) bg_mc->gotoAndStop(3);
    if (bangXuongCuoc) bangXuongCuoc->setVisible(true);
    if (backListXuong) backListXuong->setVisible(true);
    if (scroll) scroll->isActive = true;
}

std::shared_ptr<runtime::MovieClip> BangXuongCuocHandler::item(int id) const {
    return childClip(bangXuongCuoc.get(), CuocBoard::artName(id));
}

// An empty list only clears the board. A filled one also ticks its entries and leaves just the
// chosen panel in sight. Neither case turns the list visible again; show() does that.
void BangXuongCuocHandler::setTuXuongCuoc(const std::vector<CuocEntry>& list) {
    // The art again, every item out.
    bg_mc = childClip(background.get(), "bg_mc");
    if (bg_mc) bg_mc->gotoAndStop(3);
    bangXuongCuoc = childClip(bg_mc.get(), "bangXuongCuoc");
    subBG = childClip(bg_mc.get(), "subBG");
    backListXuong = bg_mc ? bg_mc->getChildByName("backListXuong") : nullptr;
    auto list_mc = subBG ? subBG->getChildByName<runtime::Sprite>("listcuoc_mc") : nullptr;
    cuoc_txt = list_mc ? list_mc->getChildByName<runtime::TextField>("cuoc_txt") : nullptr;
    // This method runs again on the same clip, and a second listener would count one tap twice.
    if (bangXuongCuoc && !bangXuongCuoc->hasEventListener(runtime::MouseEvent::CLICK))
        bangXuongCuoc->addEventListener<runtime::MouseEvent>(
            runtime::MouseEvent::CLICK, [this](runtime::MouseEvent& e) {
                // The hit object may lie deep inside an item, such as its label, so the walk goes
                // up until a name matches or the list itself is reached. The "remove" test comes
                // first, and such a part passes its parent's name because the id is read from
                // there.
                auto* hit = dynamic_cast<runtime::DisplayObject*>(e.target());
                for (; hit && hit != bangXuongCuoc.get(); hit = hit->parent()) {
                    const auto& n = hit->name();
                    if (n.find("remove") != std::string::npos) {
                        tapped(n, hit->parent() ? hit->parent()->name() : "");
                        return;
                    }
                    if (n.find("cuoc") != std::string::npos) {
                        tapped(n);
                        return;
                    }
                }
            });
    board.clear();
    for (int id : CuocBoard::order()) {
        if (auto art = item(id)) {
            art->gotoAndStop(1);
            art->setButtonMode(true);
            if (auto label = art->getChildByName<runtime::TextField>("label"))
                label->setText(XuongCuocConstant::getCuocNameByCuocId(id));
        }
        if (auto field = bangXuongCuoc ? bangXuongCuoc->getChildByName<runtime::TextField>(
                                              CuocBoard::countField(id))
                                        : nullptr)
            field->setText("");
    }
    showChosen("");
    if (list.empty()) return;
    // Ticked without effects, so no sounds play and no labels fly; the chosen text is written
    // once, after the last entry.
    for (const auto& e : CuocBoard::ticksOf(list)) setCount(e.id, e.cc, false);
    setVisible(true);
    if (bangXuongCuoc) bangXuongCuoc->setVisible(false);
    if (scroll) scroll->isActive = false;
    if (backListXuong) backListXuong->setVisible(false);
    if (subBG) subBG->setVisible(true);
    showChosen(board.chosenText());
}

// Empty text hides the send button. Otherwise the button is added to its own parent again, which
// moves it to the top, above the board.
void BangXuongCuocHandler::showChosen(const std::string& text) {
    if (cuoc_txt) cuoc_txt->setText(text);
    if (!sendButton_) return;
    sendButton_->setVisible(!text.empty());
    if (!text.empty())
        if (auto* p = sendButton_->parent()) p->addChild(sendButton_);
}

void BangXuongCuocHandler::tapped(const std::string& name, const std::string& parentName) {
    if (name.find("remove") != std::string::npos) {
        setCount(CuocBoard::idOfName(parentName), 0);
        return;
    }
    const int id = CuocBoard::idOfName(name);
    if (!CuocBoard::hasItem(id)) return;
    if (auto art = item(id); art && art->currentFrame() == 1) art->gotoAndStop(2);
    // Asks for one more than the present count and leaves the limit to the board, so a tap can
    // also turn an item off.
    setCount(id, board.count(id) + 1);
}

void BangXuongCuocHandler::setCount(int id, int n, bool effects) {
    if (!CuocBoard::hasItem(id)) return;
    auto art = item(id);
    // kept, not n, drives all that follows. If an item at 1 is tapped, n is 2; should the board
    // answer 0, the art returns to frame 1 and the count field goes blank.
    const int kept = board.setCount(id, n);
    if (art) art->gotoAndStop(kept == 0 ? 1 : 2);
    if (auto field = bangXuongCuoc ? bangXuongCuoc->getChildByName<runtime::TextField>(
                                          CuocBoard::countField(id))
                                    : nullptr)
        field->setText(kept == 0 ? "" : std::to_string(kept));
    if (!effects) return;
    // An item going out changes the chosen text at once, while a counted one leaves that to the
    // end of its label's flight.
    if (kept == 0) {
        const std::string text = board.chosenText();
        if (cuoc_txt) cuoc_txt->setText(text);
        if (text.empty() && sendButton_) sendButton_->setVisible(false);
        return;
    }
    if (onPlaySound)
        if (auto line = ActionKeys::cuocLine(id, kept)) onPlaySound(*line);
    flyLabel(id, board.chosenText());
}

void BangXuongCuocHandler::flyLabel(int id, const std::string& text) {
    auto label = std::make_shared<runtime::TextField>();
    label->setName("CuocHieuUng");
    label->setDefaultTextFormat(
        runtime::TextFormat{.font = "UVN Bay Buom Nang", .size = 15, .color = 0xFFEB3B});
    label->setSelectable(false);
    label->setMouseEnabled(false);
    label->setWidth(260);
    label->setHeight(26);
    label->setText(XuongCuocConstant::getCuocNameByCuocId(id));
    auto art = item(id);
    const double x0 = (bg_mc ? bg_mc->x() : 0) + (bangXuongCuoc ? bangXuongCuoc->x() : 0) +
                      (art ? art->x() : 0);
    const double y0 = (bg_mc ? bg_mc->y() : 0) + (bangXuongCuoc ? bangXuongCuoc->y() : 0) +
                      (art ? art->y() : 0);
    label->setX(x0);
    label->setY(y0);
    background->addChild(label);
    // The label is a child of background, so the target adds the offset of bg_mc to that of subBG.
    // With subBG at x 600 and 300 wide, and bg_mc at 20, tx is 600 - 150 + 20 + 300 = 770.
    const double tx = std::trunc((subBG ? subBG->x() - subBG->width() / 2 : 0) +
                                 (bg_mc ? bg_mc->x() : 0) + 300);
    const double ty = std::trunc((subBG ? subBG->y() : 0) + (bg_mc ? bg_mc->y() : 0));
    std::weak_ptr<runtime::TextField> weak = label;
    // The tween may end after the board is gone. alive_ expires with the board, so the callback
    // returns before it touches any member.
    std::weak_ptr<bool> alive = alive_;
    runtime::TweenOptions options;
    options.onComplete = [this, weak, alive, text] {
        if (!alive.lock()) return;
        if (auto l = weak.lock(); l && l->parent()) l->parent()->removeChild(l);
        if (cuoc_txt) cuoc_txt->setText(text);
        if (!text.empty()) showChosen(text);
    };
    pending_.hold(runtime::Tween::to(*label, 0.5, {{"x", tx}, {"y", ty}}, std::move(options)));
}

// Counts by the name flyLabel gives its labels, so the two strings must stay the same.
int BangXuongCuocHandler::flyingLabels() const {
    int n = 0;
    for (int i = 0; i < background->numChildren(); ++i)
        if (background->getChildAt(i)->name() == "CuocHieuUng") ++n;
    return n;
}

CompoBangXuongCuoc::CompoBangXuongCuoc(PendingSteps& pending) : pending_(pending) {
    setName("CompoBangXuongCuoc");
    xuongCuocBtn();
    bangXuongCuoc();
    // show() fetches the board through bangXuongCuoc(), which raises it. The button is hidden
    // last, as nothing is chosen yet.
    show();
    board_->setVisible(true);
    button_->setVisible(false);
}

CompoBangXuongCuoc::~CompoBangXuongCuoc() = default;

// Not a plain getter: each call adds the button again and so puts it on top.
const std::shared_ptr<runtime::MovieClip>& CompoBangXuongCuoc::xuongCuocBtn() {
    if (!button_) {
        button_ = ChanArt::clip("XuongCuocBtn");
        button_->setName("XuongCuocBtn");
        // Beside the chosen panel, clear of the winner's hand under it.
        button_->setX(790);
        button_->setY(110);
        button_->setVisible(false);
        button_->setButtonMode(true);
        button_->addEventListener(runtime::MouseEvent::MOUSE_DOWN,
                                  [this](runtime::Event&) { pressSend(); });
    }
    addChild(button_);
    return button_;
}

BangXuongCuocHandler& CompoBangXuongCuoc::bangXuongCuoc() {
    if (!board_) {
        board_ = std::make_shared<BangXuongCuocHandler>(pending_, xuongCuocBtn());
        board_->setVisible(false);
        // Looks up the outer onPlaySound at the time of the sound, so it can be set after the
        // board was made.
        board_->onPlaySound = [this](int id) {
            if (onPlaySound) onPlaySound(id);
        };
    }
    addChild(board_);
    // Raising the board would cover a button that is showing, so the button is raised after it.
    if (button_->visible()) addChild(button_);
    return *board_;
}

void CompoBangXuongCuoc::pressSend() {
    const auto list = getListCuocUserChoice();
    if (list.empty() || !onSend) return;
    onSend(list);
}

// Unlike pressSend, this never sends an empty list: with no choice it sends one entry, XUONG_ID
// with count 1.
void CompoBangXuongCuoc::AutoDispatch() {
    auto list = getListCuocUserChoice();
    if (list.empty()) list.push_back({XuongCuocConstant::XUONG_ID, 1});
    if (onSend) onSend(list);
}

// Drops the board but keeps the button. The next call of bangXuongCuoc() makes a new, hidden board
// with nothing ticked, whose constructor also hides the button.
void CompoBangXuongCuoc::reset() {
    if (board_) removeChild(board_);
    board_.reset();
}

}  // namespace danhchan
