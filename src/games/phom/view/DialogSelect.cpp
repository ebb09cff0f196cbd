/*
 * Lets the player choose between two melds, one of equal rank and one in sequence. The constructor
 * builds the backdrop, both choice areas and the close button once; Show() then refills the two
 * card rows and brings the dialog to the front. A press on an area hides the dialog and reports
 * SAME_RANK or RUN through onSelect, while the close button hides it and calls onClose.
 */
#include "games/phom/view/DialogSelect.h"

#include "games/phom/view/BoxCards.h"
#include "games/shared/table/DrawnButton.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"

namespace u {

namespace {

constexpr double AREA_W = 290, AREA_H = 190, AREA_Y = 70;
constexpr uint32_t GLOW = 0xFF9900;

std::shared_ptr<runtime::TextField> caption(const std::string& text, double size, double w) {
    // The label's height follows the font size: 26 gives 41.6.
    return games::drawnLabel(text, size, w, size * 1.6);
}

}  // namespace

void DialogGame::showOnTop() {
    setVisible(true);
    // Adding a child that is already there moves it to the end of its parent's list, over its
    // siblings. Without a parent the dialog just becomes visible.
    if (auto* p = parent()) p->addChild(sharedSelf());
}

DialogSelect::DialogSelect() {
    setName("DialogSelect_mc");
    dialogBox_mc = std::make_shared<runtime::Sprite>();
    addChild(dialogBox_mc);
    Mask_mc = std::make_shared<runtime::Sprite>();
    Mask_mc->setName("Mask_mc");
    auto& g = Mask_mc->graphics();
    g.lineStyle(3, 0xE8C25A);
    g.beginFill(0x10321F, 0.95);
    g.drawRoundRect(0, 0, WIDTH, HEIGHT, 24, 24);
    g.endFill();
    // The backdrop takes the presses that miss the choices, and does nothing with them.
    listeners_ += Mask_mc->addEventListener(runtime::MouseEvent::CLICK, [](runtime::Event&) {});
    dialogBox_mc->addChild(Mask_mc);
    auto title = caption("Chọn phỏm để hạ", 26, WIDTH);
    title->setY(16);
    dialogBox_mc->addChild(title);
    // Each call also creates the row passed as its last argument. Show() uses both rows without a
    // null check, so they have to be made here.
    DongHang_mc = choiceArea("DongHang_mc", "Phỏm đồng hàng", 30, equalCards);
    LienTiep_mc = choiceArea("LienTiep_mc", "Phỏm liên tiếp", WIDTH - 30 - AREA_W, sequenceCards);
    listeners_ += DongHang_mc->addEventListener(
        runtime::MouseEvent::CLICK, [this](runtime::Event&) { callbackSelectPhom(SAME_RANK); });
    listeners_ += LienTiep_mc->addEventListener(
        runtime::MouseEvent::CLICK, [this](runtime::Event&) { callbackSelectPhom(RUN); });
    close_btn = games::drawnButton("X", 0xB03030, 48, 48);
    close_btn->setName("close_btn");
    close_btn->setX(WIDTH - 58);
    close_btn->setY(10);
    listeners_ += close_btn->addEventListener(runtime::MouseEvent::CLICK,
                                              [this](runtime::Event&) { close(); });
    dialogBox_mc->addChild(close_btn);
    setVisible(false);
}

DialogSelect::~DialogSelect() = default;

// Builds one choice with its background, hidden glow, label and card row, and adds it to the
// dialog. The hover handlers are set here; the caller adds the click, which is where the two areas
// differ.
std::shared_ptr<runtime::Sprite> DialogSelect::choiceArea(const char* name, const char* text,
                                                          double x,
                                                          std::unique_ptr<BoxCards>& row) {
    auto area = std::make_shared<runtime::Sprite>();
    area->setName(name);
    area->setX(x);
    area->setY(AREA_Y);
    auto glow = std::make_shared<runtime::Shape>();
    glow->setName("glow");
    glow->graphics().lineStyle(5, GLOW);
    // The outline lies 4 units outside the area on each side, 298 x 198 in all, so it frames the
    // background instead of covering its edge.
    glow->graphics().drawRoundRect(-4, -4, AREA_W + 8, AREA_H + 8, 20, 20);
    glow->setVisible(false);
    area->addChild(glow);
    auto& g = area->graphics();
    g.beginFill(0x1E5A38);
    g.drawRoundRect(0, 0, AREA_W, AREA_H, 16, 16);
    g.endFill();
    auto label = caption(text, 20, AREA_W);
    label->setY(AREA_H - 40);
    area->addChild(label);
    auto box = std::make_shared<kit::VTSprite>();
    box->setName("cards");
    box->setMouseEnabled(false);
    box->setMouseChildren(false);
    box->setY(20);
    area->addChild(box);
    row = std::make_unique<BoxCards>(box, 25);
    // Set before any cards are added; Show() reads WCARD again to centre the row.
    row->WCARD = 80;
    row->HCARD = 105;
    area->setButtonMode(true);
    // The area becomes the single target, so moving the pointer between cards and label doesn't
    // switch the glow off and on.
    area->setMouseChildren(false);
    // The handlers outlive this call, and the weak pointer lets them do so without keeping the
    // glow alive.
    std::weak_ptr<runtime::Shape> weakGlow = glow;
    listeners_ +=
        area->addEventListener(runtime::MouseEvent::MOUSE_OVER, [weakGlow](runtime::Event&) {
            if (auto gl = weakGlow.lock()) gl->setVisible(true);
        });
    listeners_ +=
        area->addEventListener(runtime::MouseEvent::MOUSE_OUT, [weakGlow](runtime::Event&) {
            if (auto gl = weakGlow.lock()) gl->setVisible(false);
        });
    dialogBox_mc->addChild(area);
    return area;
}

void DialogSelect::Show(const Cards& sameRank, const Cards& run) {
    const std::pair<BoxCards*, const Cards*> rows[] = {{equalCards.get(), &sameRank},
                                                       {sequenceCards.get(), &run}};
    for (const auto& [row, ids] : rows) {
        // The rows live as long as the dialog, so the cards of the last Show() have to go first.
        row->RemoveAll();
        row->AddCards(*ids);
        // Centred in its area.
        const double w = ids->empty() ? 0 : (ids->size() - 1) * row->Space + row->WCARD;
        // With a Space of 25, three cards take 2 * 25 + 80 = 130 and start at x 80. An empty row
        // counts as width 0, because size() - 1 would wrap round.
        row->Box->setX((AREA_W - w) / 2);
    }
    // Comes last, so the dialog appears with its rows already filled and centred.
    showOnTop();
}

void DialogSelect::callbackSelectPhom(int choice) {
    // Hidden before the callback, so a handler that opens the dialog again isn't undone. onClose
    // is not called on this path.
    hide();
    if (onSelect) onSelect(choice);
}

void DialogSelect::close() {
    hide();
    // As with a choice, the callback runs after hiding and may be unset.
    if (onClose) onClose();
}

}  // namespace u
