/*
 * Draws the remaining-card control with its draw and view buttons, and the draggable panel that
 * lays out a list of cards. BocNoc keeps one enable flag per button; the click listeners test the
 * flag and then report through onDraw or onView, leaving the action to the owner. BoxCardXemNoc
 * builds its frame once and replaces its cards on each setListCard. The two classes do not call
 * each other.
 */
#include "games/chan/view/BocNoc.h"

#include "games/chan/rules/TableGeometry.h"
#include "games/chan/view/CardHaveTimer.h"
#include "games/chan/view/ChanArt.h"
#include "games/chan/view/TableWidgets.h"
#include "games/shared/table/DrawnButton.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace danhchan {

namespace {
void placeAt(runtime::DisplayObject& o, double x, double y) {
    o.setX(x);
    o.setY(y);
}
}  // namespace

BocNoc::BocNoc(const ChanArt& art) {
    setName("BocNoc_mc");
    disc = ChanArt::clip("RemainCard_disc");
    remainCard = ChanArt::clip("RemainCard_mc");
    bocNoc_btn = ChanArt::clip("MV_BocNoc");
    bocNoc_btn->setName("bocNoc_btn");
    bocNoc_btn->setMouseChildren(false);
    xemNoc_btn = TableWidgets::ButtonXemNoc(art);
    placeAt(*disc, 0, 0);
    placeAt(*remainCard, 30, -22);
    placeAt(*bocNoc_btn, 8.65, 14.15);
    placeAt(*xemNoc_btn, -3, 24.05);
    // Added from back to front, so the buttons lie over the disc and the count.
    for (const auto& part : std::initializer_list<std::shared_ptr<runtime::DisplayObject>>{
             disc, remainCard, bocNoc_btn, xemNoc_btn})
        addChild(part);
    // The whole control starts hidden; setEnableXemnoc(true) is what shows it from within this
    // class.
    setVisible(false);
    setEnableBocnoc(false);
    setEnableXemnoc(false);
    bocNoc_btn->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (!enableBocnoc_) return;
        // Switched off before the callback, so a second click reports nothing until drawing is
        // enabled again, and onDraw may itself enable it.
        setEnableBocnoc(false);
        if (onDraw) onDraw();
    });
    xemNoc_btn->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (enableXemnoc_ && onView) onView();
    });
}

void BocNoc::setEnableBocnoc(bool on) {
    enableBocnoc_ = on;
    bocNoc_btn->setMouseEnabled(on);
    bocNoc_btn->setButtonMode(on);
    // Frame 1 is the enabled look and frame 2 the disabled one; the button stays visible in both.
    bocNoc_btn->gotoAndStop(on ? 1 : 2);
    bocNoc_btn->setVisible(true);
}

void BocNoc::setEnableXemnoc(bool on) {
    enableXemnoc_ = on;
    // Turning viewing on also reveals the whole control, but turning it off hides just the view
    // button.
    if (on) setVisible(true);
    xemNoc_btn->setVisible(on);
}

runtime::TextField* BocNoc::countField() const {
    // Looked up by name on each call; callers check for null, so a clip without the field simply
    // shows no count.
    return remainCard->getChildByName<runtime::TextField>("txtNoN").get();
}

void BocNoc::setNumRemainCard(int n) {
    numRemainCard_ = n;
    if (auto* field = countField()) field->setText(std::to_string(n));
}

std::string BocNoc::countText() const {
    auto* field = countField();
    return field ? field->text() : std::string();
}

void BocNoc::Reset() {
    // These positions differ from the constructor's: the count moves from (30, -22) to (20, -15).
    // Visibility of the whole control is left as it was.
    placeAt(*disc, 0, 0);
    placeAt(*remainCard, 20, -15);
    placeAt(*bocNoc_btn, 10, 18);
    placeAt(*xemNoc_btn, 10, 15);
    if (auto* field = countField()) field->setText("23");
    setEnableBocnoc(false);
    setEnableXemnoc(false);
}

BoxCardXemNoc::BoxCardXemNoc(ChanServices* services)
    : BoxCard(services, 50, 193), cards_(std::make_shared<runtime::Sprite>()) {
    Box->setName("boxNocCard");
    auto frame = std::make_shared<runtime::Shape>();
    auto& g = frame->graphics();
    g.beginFill(0x5F3507);
    g.drawRoundRect(0, 0, 910, 210, 10);
    g.endFill();
    g.beginFill(0xF2CA81);
    // Inset by 5 on each side of the 910 by 210 plate, which leaves a border 5 wide.
    g.drawRect(5, 5, 900, 200);
    g.endFill();
    Box->addChild(frame);
    closeButton = games::drawnButton("X", 0xF57C00, 44, 44);
    closeButton->setName("ButtonClose_Orgrange");
    closeButton->setScaleX(0.8);
    closeButton->setScaleY(0.8);
    closeButton->setX(910);
    closeButton->setY(0);
    closeButton->addEventListener(runtime::MouseEvent::CLICK,
                                  [this](runtime::Event&) { Box->setVisible(false); });
    Box->addChild(closeButton);
    // Pressing on the panel drags it until the release.
    frame->addEventListener<runtime::MouseEvent>(
        runtime::MouseEvent::MOUSE_DOWN, [this](runtime::MouseEvent& e) {
            auto* stage = Box->stage();
            if (!stage || !Box->parent()) return;
            // The grip offset stays fixed during the drag: pressed at 300 with the box at 50, dx
            // is 250, so moving to 320 puts the box at 70.
            const double dx = e.stageX - Box->x(), dy = e.stageY - Box->y();
            // Drops the listeners of an earlier drag whose release never arrived. Move and release
            // are heard on the stage, so the drag goes on when the pointer leaves the frame.
            drag_.removeAll();
            drag_ += stage->addEventListener<runtime::MouseEvent>(
                runtime::MouseEvent::MOUSE_MOVE, [this, dx, dy](runtime::MouseEvent& m) {
                    Box->setX(m.stageX - dx);
                    Box->setY(m.stageY - dy);
                });
            drag_ += stage->addEventListener<runtime::MouseEvent>(
                runtime::MouseEvent::MOUSE_UP, [this](runtime::MouseEvent&) { drag_.removeAll(); });
        });
}

void BoxCardXemNoc::setListCard(const std::vector<int>& ids) {
    // The old sprites are found through their ids, so they must leave the box before the id list
    // is cleared.
    for (int id : Cards)
        if (auto card = GetCard(id)) Box->removeChild(card);
    Cards.clear();
    TotalCard = 0;
    for (int id : ids) addCard(id);
    // Asked for after the cards are added, because the row's start and spacing depend on their
    // number; the third card lands at left + 2 * step.
    const auto [left, step] = TableGeometry::viewerRow(TotalCard);
    for (size_t i = 0; i < Cards.size(); ++i)
        if (auto card = GetCard(Cards[i])) {
            card->setX(left + static_cast<double>(i) * step);
            card->setY(10);
        }
    // Added again after the cards so that it lies above them.
    Box->addChild(closeButton);
}

}  // namespace danhchan
