/*
 * Builds two full-size panels, the bet and result history and the list of users at the table. Each
 * constructor takes its row containers from a drawn clip, adds a close button and scroll areas,
 * and leaves the panel hidden. show() throws away the old rows, builds new ones from the records,
 * puts the lists back at their starting height and brings the panel to the front. Closing just
 * hides the panel, so its rows stay until the next show().
 */
#include "games/taixiu/view/Panels.h"

#include <algorithm>
#include <cmath>

#include "kit/format/Format.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace taixiu {

namespace {

constexpr uint32_t GREY = 0xB7B7B7;

std::shared_ptr<runtime::TextField> label(const std::string& text, double x, double y, double w,
                                          bool bold, runtime::TextFormatAlign align) {
    auto t = std::make_shared<runtime::TextField>();
    runtime::TextFormat f;
    f.font = "Arial";
    f.size = 16;
    f.bold = bold;
    f.color = 0x000000;
    f.align = align;
    t->setDefaultTextFormat(f);
    t->setSelectable(false);
    t->setMouseEnabled(false);
    t->setWidth(w);
    t->setHeight(22);
    t->setText(text);
    t->setX(x);
    t->setY(y);
    return t;
}

// Moves the object to the last child index, on top of its siblings; without a parent it does
// nothing.
void raise(runtime::DisplayObject& self) {
    if (auto* p = self.parent()) p->setChildIndex(&self, p->numChildren() - 1);
}

// The handler holds the panel by reference, so the button must not outlive its panel.
std::shared_ptr<runtime::MovieClip> closeButton(runtime::Sprite& panel) {
    auto b = runtime::ClipLibrary::create("CloseBtn");
    b->setName("CloseBtn");
    b->setX(1175);
    b->setY(15);
    b->setMouseChildren(false);
    std::weak_ptr<runtime::DisplayObject> weak;
    b->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::CLICK,
                                             [&panel](runtime::MouseEvent&) { panel.setVisible(false); });
    return b;
}

// A scroll area with thumbs, of that size at that place in the clip, scrolling the list
// up and down.
std::shared_ptr<kit::IOSScrollArea> scrollOver(runtime::DisplayObjectContainer& clip,
                                               const std::shared_ptr<runtime::Sprite>& list,
                                               double width, double height, double x, double y) {
    auto area = std::make_shared<kit::IOSScrollArea>(width, height, true);
    area->setX(x);
    area->setY(y);
    clip.addChild(area);
    area->Initialize(kit::IOSScrollArea::VERTICAL, list);
    return area;
}

// A clip without that field is left as it is, unlike the row containers, whose absence throws.
void setText(runtime::MovieClip& clip, const char* name, const std::string& text) {
    if (auto t = clip.getChildByName<runtime::TextField>(name)) t->setText(text);
}

}  // namespace

CompoHistoryBet::CompoHistoryBet() : mcHistory(runtime::ClipLibrary::create("mcHistory")) {
    setName("compoHistoryBet");
    addChild(mcHistory);
    mcHistoryBetList = mcHistory->getChildByName<runtime::Sprite>("mcHistoryBetList");
    mcHistoryResultList = mcHistory->getChildByName<runtime::Sprite>("mcHistoryResultList");
    if (!mcHistoryBetList || !mcHistoryResultList) throw std::runtime_error("mcHistory lacks its row containers");
    closeBtn = closeButton(*this);
    addChild(closeBtn);
    betScroll = scrollOver(*mcHistory, mcHistoryBetList, 1260, 240, 29, 185);
    resultScroll = scrollOver(*mcHistory, mcHistoryResultList, 1260, 181, 29, 517);
    setVisible(false);
}

// Four bets share a line of 25, plus 15 for the row's margin: 4 items give 40, 5 give 65, and none
// gives 15. Dividing by 4.0 keeps the fraction that ceil() rounds up.
double CompoHistoryBet::rowHeight(size_t items) {
    return 25.0 * std::ceil(items / 4.0) + 15;
}

void CompoHistoryBet::show(const std::vector<BetHistoryRecord>& bets,
                           const std::vector<ResultHistoryRecord>& results) {
    setBetList(bets);
    setResultList(results);
    // Undoes the scrolling left from the last time the panel was open.
    mcHistoryBetList->setY(180);
    mcHistoryResultList->setY(517);
    betScroll->isActive = true;
    resultScroll->isActive = true;
    setVisible(true);
    raise(*this);
}

// Lays out one row per match: id on the left, bets in four columns, net amount on the right. Rows
// differ in height, so each is placed from a running top instead of its index.
void CompoHistoryBet::setBetList(const std::vector<BetHistoryRecord>& bets) {
    mcHistoryBetList->removeChildren();
    betRows.clear();
    auto floor = std::make_shared<runtime::Shape>();
    // A fully transparent rectangle, which gives the list an extent of 1222 by 244 even when there
    // are no bets.
    floor->graphics().beginFill(0, 0);
    floor->graphics().drawRect(0, 0, 1222, 244);
    floor->graphics().endFill();
    mcHistoryBetList->addChild(floor);
    double top = 10;
    using A = runtime::TextFormatAlign;
    for (const auto& record : bets) {
        auto row = std::make_shared<runtime::Sprite>();
        row->setMouseEnabled(false);
        row->setMouseChildren(false);
        const double h = rowHeight(record.listCuoc.size());
        // Comes to h / 2 - 16, which puts the middle of the 22-high label 5 above the row's
        // middle; a row of 65 gives 16.5.
        const double textTop = h / 2 - 22 - 5 + 11;
        row->addChild(label(std::to_string(record.matchId), 20, textTop, 120, true, A::Center));
        for (size_t j = 0; j < record.listCuoc.size(); ++j) {
            const auto& item = record.listCuoc[j];
            // The remainder picks the column and the integer quotient the line: j = 5 lands at x
            // 367, y 25.
            const double x = 167 + 200.0 * (j % 4), y = 25.0 * (j / 4);
            row->addChild(label(item.cuocName, x, y, 110, true, A::Left));
            // With a zero stake the name stands alone.
            if (item.coin != 0)
                row->addChild(label(kit::Format::MobileCoinFormat(item.coin), x + 110, y, 90, false, A::Left));
        }
        // The plus sign is added for a win only; zero and losses show the formatter's text
        // unchanged.
        const std::string amount = (record.coinWin > 0 ? "+" : "") + kit::Format::MobileCoinFormat(record.coinWin);
        auto amountText = label(amount, 1180 - 170, textTop, 170, true, A::Right);
        amountText->setName("amount");
        row->addChild(amountText);
        auto lines = std::make_shared<runtime::Shape>();
        auto& g = lines->graphics();
        // Column dividers, each a grey line with a white one beside it. The second stands between
        // the last bet column, which ends at 967, and the amount, which starts at 1010.
        for (double x : {137.0, 1005.0}) {
            g.beginFill(GREY);
            g.drawRect(x, 0, 1, h);
            g.beginFill(0xFFFFFF);
            g.drawRect(x + 1, 0, 1, h);
        }
        g.beginFill(GREY);
        // The closing rule takes the row's last two units, so it stays clear of the next row.
        g.drawRect(0, h - 2, 1222, 1);
        g.beginFill(0xFFFFFF);
        g.drawRect(0, h - 1, 1222, 1);
        g.endFill();
        row->addChild(lines);
        row->setY(top);
        // With rows of 4 and then 5 items the tops are 10 and 50, and a third row would start at
        // 115.
        top += h;
        mcHistoryBetList->addChild(row);
        betRows.push_back(row);
    }
}

// Result rows have one fixed height, so the index alone places them, 60 apart.
void CompoHistoryBet::setResultList(const std::vector<ResultHistoryRecord>& results) {
    mcHistoryResultList->removeChildren();
    resultRows.clear();
    // At least three rows are made; the spare ones are hidden. resultRows can therefore hold more
    // rows than there are results: one result still gives three.
    const size_t count = std::max<size_t>(results.size(), 3);
    for (size_t i = 0; i < count; ++i) {
        auto row = runtime::ClipLibrary::create("mcHistoryResultRow");
        row->setY(60.0 * i);
        row->setMouseChildren(false);
        row->setMouseEnabled(false);
        if (i < results.size()) {
            setText(*row, "lblHistoryResultID", std::to_string(results[i].matchId));
            setText(*row, "lblHistoryResult", results[i].result);
            auto strip = std::make_shared<runtime::Sprite>();
            strip->setName("strip");
            strip->setX(180);
            strip->setY(25);
            for (size_t k = 0; k < results[i].listCuoc.size(); ++k) {
                auto cell = runtime::ClipLibrary::create("mcHistoryResultDetail");
                setText(*cell, "lblHistoryResultName", results[i].listCuoc[k]);
                // Cells stand 110 apart inside a strip that starts at 180, so the third one is at
                // 400 in the row.
                cell->setX(110.0 * k);
                strip->addChild(cell);
            }
            row->addChild(strip);
        } else {
            row->setVisible(false);
        }
        mcHistoryResultList->addChild(row);
        resultRows.push_back(row);
    }
}

CompoListUserInBoard::CompoListUserInBoard() : mcUserInBoard(runtime::ClipLibrary::create("mcUserInBoard")) {
    setName("compoListUserInBoard");
    addChild(mcUserInBoard);
    mcUserList = mcUserInBoard->getChildByName<runtime::Sprite>("mcUserList");
    if (!mcUserList) throw std::runtime_error("mcUserInBoard has no mcUserList");
    closeBtn = closeButton(*this);
    addChild(closeBtn);
    scroll = scrollOver(*mcUserInBoard, mcUserList, 1274, 597, 11, 117);
    setVisible(false);
}

// Sorts the caller's own list in place, richest first, so the caller's order changes too.
void CompoListUserInBoard::show(std::vector<UserInRoom>& list) {
    mcUserList->removeChildren();
    mcUserList->setY(117);
    rows.clear();
    // NaN counts as 0, both in the sort and in the text. Compared directly it would break the
    // consistent ordering that stable_sort requires.
    auto gold = [](const UserInRoom& u) { return u.coin == u.coin ? u.coin : 0.0; };
    // Users with equal gold keep the order in which they came.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return gold(a) > gold(b); });
    // Fills up to seven rows, the spare ones blank and hidden, so rows.size() is not the number of
    // users.
    for (size_t i = 0; i < std::max<size_t>(list.size(), 7); ++i) {
        auto row = runtime::ClipLibrary::create("mcUserRow");
        row->setY(87.0 * i);
        setText(*row, "txbSTT", std::to_string(i + 1) + ".");
        if (i < list.size()) {
            setText(*row, "txbUserName", list[i].nickName);
            setText(*row, "txbGold", "G " + kit::Format::MobileCoinFormat(gold(list[i])));
        } else {
            setText(*row, "txbUserName", "");
            setText(*row, "txbGold", "");
            row->setVisible(false);
        }
        mcUserList->addChild(row);
        rows.push_back(row);
    }
    setVisible(true);
    raise(*this);
}

}  // namespace taixiu
