/*
 * Builds and places the popup from data its owner puts in the public fields. Show clears the old
 * content, then ParseDataCuoc makes the title and the list, and ParseDataMatchResult makes the
 * rows and ends in layout, which measures what both have built; that order matters. Closing only
 * hides the popup, so ShowRecent can bring the last content back without building anything. The
 * body inside the popup carries the vertical centring while a drag moves the popup itself, so
 * neither disturbs the other.
 */
#include "games/chan/view/CompoMatchResultDC.h"

#include <cmath>

#include "games/chan/view/ChanArt.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/FitText.h"
#include "runtime/text/TextField.h"

namespace danhchan {

namespace {

// Makes a white, 26-high text line unless told otherwise, which takes no mouse input, so text
// never gets in the way of a drag. Callers with wrapped text must set the height again once the
// text is in.
std::shared_ptr<runtime::TextField> field(const char* name, double x, double width, bool bold,
                                          uint32_t color = 0xFFFFFF) {
    auto t = std::make_shared<runtime::TextField>();
    t->setName(name);
    t->setDefaultTextFormat(
        runtime::TextFormat{.font = "Arial", .size = 16, .color = color, .bold = bold});
    t->setSelectable(false);
    t->setMouseEnabled(false);
    t->setX(x);
    t->setWidth(width);
    t->setHeight(26);
    return t;
}

// A row of the popup.
std::shared_ptr<runtime::Sprite> resultItem(const ResultLine& line, bool winner) {
    // The three columns end at 520 (note: 320 + 200), the width layout() centres the rows by. A
    // wider column needs that number changed as well.
    auto row = std::make_shared<runtime::Sprite>();
    row->setName("ItemMatchResult");
    row->setMouseEnabled(false);
    row->setMouseChildren(false);
    auto ten = field("ten", 0, 170, winner, winner ? 0xFFD54F : 0xFFFFFF);
    ten->setText(line.nick + ":");
    // The whole nick, a long one set smaller until it fits its box: never cut.
    runtime::fitText(*ten, 10, 1);
    auto gold = field("gold", 175, 140, winner, winner ? 0xFFD54F : 0xFFFFFF);
    gold->setText(line.coin);
    auto note = field("note", 320, 200, false, 0xB0BEC5);
    note->setText(line.note);
    row->addChild(ten);
    row->addChild(gold);
    row->addChild(note);
    return row;
}

}  // namespace

// Starts hidden and builds the fixed tree: popup, body, result_mc, then title, rows, tick box and
// close button. The cước panel is not part of it, as ParseDataCuoc makes a new one for each
// result.
CompoMatchResultDC::CompoMatchResultDC()
    : result_mc(ChanArt::clip("mcMatchResult")),
      body(std::make_shared<runtime::Sprite>()),
      txtXuong(ChanArt::clip("TextXuong")),
      CloseBt(ChanArt::clip("CloseButtonDC")),
      resultPanel_mc(std::make_shared<runtime::Sprite>()),
      showResultAgaint(std::make_shared<kit::CheckBox>()) {
    setName("CompoMatchResult");
    setVisible(false);
    addChild(body);
    body->addChild(result_mc);
    txtXuong->setName("txtXuong");
    txtXuong->setY(10);
    txtXuong->setMouseEnabled(false);
    txtXuong->setMouseChildren(false);
    result_mc->addChild(txtXuong);
    resultPanel_mc->setName("resultPanel_mc");
    result_mc->addChild(resultPanel_mc);
    showResultAgaint->setName("showResultAgaint");
    showResultAgaint->setLabel("Không hiển thị ván sau");
    showResultAgaint->setScaleX(0.9);
    showResultAgaint->setScaleY(0.9);
    showResultAgaint->setVisible(false);
    // The flag is the reverse of the tick. It changes nothing on the open popup; Show reads it the
    // next time.
    showResultAgaint->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        showagaint = !showResultAgaint->selected();
    });
    result_mc->addChild(showResultAgaint);
    CloseBt->setName("CloseBt");
    CloseBt->setButtonMode(true);
    CloseBt->addEventListener(runtime::MouseEvent::CLICK,
                              [this](runtime::Event&) { setVisible(false); });
    result_mc->addChild(CloseBt);
    // A press on the popup drags it until the release.
    body->addEventListener<runtime::MouseEvent>(
        runtime::MouseEvent::MOUSE_DOWN, [this](runtime::MouseEvent& e) {
            // The grip is the distance from the popup's origin to the press: pressed at 400 with
            // the popup at 300, dx is 100, and a move to 450 puts it at 350. Move and release are
            // heard on the stage, so the drag goes on when the pointer leaves the popup.
            auto* st = stage();
            if (!st || !parent()) return;
            const double dx = e.stageX - x(), dy = e.stageY - y();
            // Drops the listeners of an earlier press whose release never arrived; otherwise two
            // grips would move the popup at once.
            drag_.removeAll();
            drag_ += st->addEventListener<runtime::MouseEvent>(
                runtime::MouseEvent::MOUSE_MOVE, [this, dx, dy](runtime::MouseEvent& m) {
                    setX(m.stageX - dx);
                    setY(m.stageY - dy);
                });
            drag_ += st->addEventListener<runtime::MouseEvent>(
                runtime::MouseEvent::MOUSE_UP, [this](runtime::MouseEvent&) { drag_.removeAll(); });
        });
}

CompoMatchResultDC::~CompoMatchResultDC() = default;

std::string CompoMatchResultDC::cuocText() const {
    return mc_cuoc ? mc_cuoc->text() : "";
}

double CompoMatchResultDC::backgroundHeight() const {
    auto bg = result_mc->getChildByName("bg");
    return bg ? bg->height() : 0;
}

void CompoMatchResultDC::RemoveAll() {
    while (resultPanel_mc->numChildren() > 0) resultPanel_mc->removeChildAt(0);
    // The panel has to leave its parent before the pointer is reset, or result_mc would keep the
    // old list on display.
    if (cuocPanel && cuocPanel->parent()) cuocPanel->parent()->removeChild(cuocPanel);
    cuocPanel.reset();
    mc_cuoc.reset();
    mc_cuoc_sai.reset();
}

// Chooses the head by typeU: 0 shows title frame 2 and no list, 1 a list with neither title nor
// points, any other value frame 1 with the declarer's name, the list and the points. It replaces
// an earlier panel itself, so it can run again without RemoveAll.
void CompoMatchResultDC::ParseDataCuoc() {
    if (cuocPanel && cuocPanel->parent()) cuocPanel->parent()->removeChild(cuocPanel);
    cuocPanel = std::make_shared<runtime::Sprite>();
    cuocPanel->setName("cuocPanel");
    cuocPanel->setMouseEnabled(false);
    cuocPanel->setMouseChildren(false);
    result_mc->addChild(cuocPanel);
    mc_cuoc.reset();
    mc_cuoc_sai.reset();
    // Centres the title on a whole pixel: 200 wide gives trunc((594 - 250) / 2) + 25 = 197. It
    // must run after the frame and the name are set, since both can change the width.
    const auto centre = [this] {
        txtXuong->setX(std::trunc((WIDTH - (txtXuong->width() + 50)) / 2) + 25);
    };
    if (typeU == 0) {
        txtXuong->gotoAndStop(2);
        txtXuong->setVisible(true);
        centre();
    } else if (typeU == 1) {
        txtXuong->setVisible(false);
    } else {
        txtXuong->gotoAndStop(1);
        txtXuong->setVisible(true);
        if (auto t = txtXuong->getChildByName<runtime::TextField>("userXuongCuoc"))
            t->setText(MUserName + " xướng:");
        centre();
    }
    if (typeU != 0) {
        std::string text;
        // Two names A and B with 5 points read "A - B = 5 điểm"; for typeU 1 the text stops after
        // B.
        for (const auto& name : cuocData) text += (text.empty() ? "" : " - ") + name;
        if (typeU != 1 && !cuocData.empty()) text += " = " + std::to_string(MUserPoin) + " điểm";
        mc_cuoc = field("cuoc", 0, 520, true, 0xFFEB3B);
        mc_cuoc->setName("cuoc");
        mc_cuoc->setWordWrap(true);
        mc_cuoc->setMultiline(true);
        mc_cuoc->setText(text);
        // Measured only after the wrap width and the text are set. An empty list gets height 0, so
        // it takes no room in layout().
        mc_cuoc->setHeight(text.empty() ? 0 : mc_cuoc->textHeight() + 4);
        mc_cuoc->setX(37);
        cuocPanel->addChild(mc_cuoc);
    }
    if (!listThongBao.empty()) {
        mc_cuoc_sai = field("cuoc_sai", 45, 500, false, 0xFF8A80);
        mc_cuoc_sai->setWordWrap(true);
        mc_cuoc_sai->setMultiline(true);
        mc_cuoc_sai->setText(listThongBao);
        mc_cuoc_sai->setHeight(mc_cuoc_sai->textHeight() + 4);
        // Without a list, as for typeU 0, the notice starts at 5. layout() adds the same 5 when it
        // sums the heights, so the two must change together.
        mc_cuoc_sai->setY((mc_cuoc ? mc_cuoc->height() : 0) + 5);
        cuocPanel->addChild(mc_cuoc_sai);
    }
    const double titleHeight = txtXuong->visible() ? txtXuong->height() : 0;
    cuocPanel->setY(titleHeight + 10);
}

void CompoMatchResultDC::ParseDataMatchResult() {
    std::vector<std::shared_ptr<runtime::Sprite>> first, middle, last;
    // Id 0 means no winner; without this test a line whose userId is 0 would be marked as one.
    const bool winnerKnown = winnerUserId != 0;
    for (const auto& line : ResultData) {
        const bool winner = winnerKnown && line.userId == winnerUserId;
        auto row = resultItem(line, winner);
        if (winner)
            first.push_back(row);
        else if (line.userId == MUserId)
            last.push_back(row);
        else
            middle.push_back(row);
    }
    double y = 0;
    for (auto* group : {&first, &middle, &last})
        for (auto& row : *group) {
            row->setY(y);
            // layout() counts 30 per row too when it sizes the background.
            y += 30;
            resultPanel_mc->addChild(row);
        }
    layout();
}

// Child order is display order, because the rows were added from top to bottom.
std::vector<std::shared_ptr<runtime::Sprite>> CompoMatchResultDC::rows() const {
    std::vector<std::shared_ptr<runtime::Sprite>> out;
    for (int i = 0; i < resultPanel_mc->numChildren(); ++i)
        if (auto row = std::dynamic_pointer_cast<runtime::Sprite>(resultPanel_mc->getChildAt(i)))
            out.push_back(row);
    return out;
}

// Stacks the parts and fits the background to them. With a list 24 high, its panel at 10 and four
// rows, the rows start at 39, the height is 39 + 120 + 10 = 169, the foot goes to 159 and the body
// to -84.
void CompoMatchResultDC::layout() {
    auto bg = result_mc->getChildByName("bg");
    auto foot = result_mc->getChildByName("footMc");
    const double rowsHeight = 30.0 * resultPanel_mc->numChildren();
    resultPanel_mc->setX(std::trunc((WIDTH - 520) / 2));
    // The rows lie just under the title and the cước list, in a drawn match too: no band is
    // left empty above them.
    const double listHeight =
        (mc_cuoc ? mc_cuoc->height() : 0) + (mc_cuoc_sai ? mc_cuoc_sai->height() + 5 : 0);
    resultPanel_mc->setY(listHeight + (cuocPanel ? cuocPanel->y() : 0) + 5);
    const double height = resultPanel_mc->y() + rowsHeight + 10;
    if (bg) bg->setHeight(height);
    if (foot) foot->setY(height - 30 + 20);
    showResultAgaint->setY((foot ? foot->y() : height) + 35);
    CloseBt->setX(WIDTH - 30);
    CloseBt->setY(-30);
    // Added again to bring it to the top, since the cước panel joined result_mc after it.
    result_mc->addChild(CloseBt);
    // The popup is placed by its middle.
    body->setY(-std::trunc(height / 2));
}

// Builds the content even when showagaint is false and then leaves it hidden, so ShowRecent still
// has this match to show. If building throws, the failure is logged and the parts made so far are
// shown.
void CompoMatchResultDC::Show() {
    if (auto head = result_mc->getChildByName<runtime::MovieClip>("headMc")) head->gotoAndStop(2);
    RemoveAll();
    try {
        ParseDataCuoc();
        ParseDataMatchResult();
    } catch (const std::exception& e) {
        runtime::log::warn(std::string("Chắn: the result popup was not built whole: ") + e.what());
    }
    CloseBt->setVisible(true);
    setVisible(showagaint);
}

// Ignores showagaint, since the player asked for the popup, and hides the tick box. The head goes
// to frame 1, where Show uses frame 2.
void CompoMatchResultDC::ShowRecent() {
    if (auto head = result_mc->getChildByName<runtime::MovieClip>("headMc")) head->gotoAndStop(1);
    CloseBt->setVisible(true);
    showResultAgaint->setVisible(false);
    setVisible(true);
}

}  // namespace danhchan
