/*
 * Builds the dialog's fixed parts once in the constructor, then refills the scrolling list each
 * time bindingdata is called. That call empties the list, splits the result text into rows, has
 * makeRow turn each into a sprite, and stacks them by backdrop height before adding invisible
 * fillers. Both steps read resultStyle as they run, so it must be set before binding; a later
 * change leaves the rows already made as they are.
 */
#include "host/board/MatchResult.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/session/GameLoader.h"
#include "host/session/HostServices.h"
#include "host/session/Global.h"
#include "host/api/CardsManager.h"
#include "host/api/StringUtils.h"
#include "host/util/Widgets.h"
#include "kit/format/Format.h"
#include "kit/widgets/CheckBox.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"

namespace host {

namespace {

// Result cards count the twos first (0 to 47), then the aces (48 to 51) and the backs.
int frameworkCard(int id) {
    // For example 0 becomes 4, 47 becomes 51, 48 becomes 0 and 51 becomes 3; a negative id or one
    // from 52 up shows the back.
    if (id >= 0 && id < 48) return id + 4;
    if (id >= 48 && id <= 51) return id - 48;
    return CardsManager::BACK;
}

// The step is 2 wider than the box, which leaves a small gap between cards. Three cards end at 310
// + 2 * 42 + 40 = 434, short of the coin field at 470.
constexpr double kCardStep = 42;
constexpr double kCardBoxWidth = 40;
constexpr double kCardBoxHeight = 65;
constexpr double kCardScale = 0.8;
// A row's cards, right of its name and hand, left of its coin.
constexpr double kCardsX = 310;

}  // namespace

// The counterpart of rowFields: both hand over to StringUtils, so the writing and the reading of a
// row have to change together.
std::string MatchResult::resultRow(const std::vector<std::string>& fields) {
    return StringUtils::resultRow(fields);
}

std::vector<std::string> MatchResult::rowFields(std::string_view row) {
    return StringUtils::resultRowFields(row);
}

MatchResult::MatchResult() {
    setName("MatchResult_mc");
    widgets::box(*this, 0, 0, FRAME_WIDTH, FRAME_HEIGHT, 0x14233A, 0.97, 30);
    graphics().lineStyle(3, 0xE8B04A);
    graphics().drawRoundRect(0, 0, FRAME_WIDTH, FRAME_HEIGHT, 30);
    lbTitle = widgets::text("Kết quả ván chơi", 34, 0xFFFFFF, true, FRAME_WIDTH,
                            runtime::TextFormatAlign::Center);
    lbTitle->setName("lbTitle");
    lbTitle->setMouseEnabled(true);
    lbTitle->setY(20);
    addChild(lbTitle);
    btnClose = widgets::button("Đóng", 110, 50, nullptr);
    btnClose->setName("btnClose");
    btnClose->setX(FRAME_WIDTH - 126);
    btnClose->setY(14);
    addChild(btnClose);

    content_ = std::make_shared<runtime::Sprite>();
    content_->setName("listContent");
    content_->setX(LIST_X);
    content_->setY(LIST_Y);
    addChild(content_);
    scroll_ = std::make_shared<kit::IOSScrollArea>(LIST_WIDTH, LIST_HEIGHT, false);
    scroll_->setX(LIST_X);
    scroll_->setY(LIST_Y);
    addChild(scroll_);
    scroll_->Initialize(kit::IOSScrollArea::VERTICAL, content_);

    checkBox_ = std::make_shared<kit::CheckBox>();
    checkBox_->setName("checkBox");
    checkBox_->setLabel("Không hiển thị ván sau");
    checkBox_->setColor(0xFFFFFF);
    checkBox_->setScaleX(1.25);
    checkBox_->setScaleY(1.25);
    checkBox_->setX(60);
    checkBox_->setY(FRAME_HEIGHT - 75);
    addChild(checkBox_);
}

MatchResult::~MatchResult() = default;

bool MatchResult::checkBoxChecked() const {
    return checkBox_->selected();
}

void MatchResult::setStatusCheckbox(bool checked) {
    checkBox_->setSelected(checked);
}

void MatchResult::clearUI() {
    // Scrolling may have moved the content, so its y is put back as well and the next result
    // starts at its first row.
    content_->removeChildren();
    content_->setY(LIST_Y);
}

std::shared_ptr<runtime::Sprite> MatchResult::makeRow(const std::string& text, size_t index,
                                                      const std::string& nick,
                                                      const IBoard* board) const {
    const auto fields = rowFields(text);
    // A row with too few fields still gets its sprite, with the absent texts left blank.
    const auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    // Compared with the raw nick, before escaping or shownNick can change the text.
    const bool own = field(0) == nick;
    // "1. Máy An": the number stands apart from the nick.
    const std::string number = std::to_string(index + 1) + ". ";
    // Nicks and coins come from other players and the server: shown as text, never as markup.
    const std::string nickText = runtime::escapeHtmlText(field(0));
    const std::string name =
        number + (board ? board->shownNick(nickText, own) : nickText) + (own ? " " : "");

    auto row = std::make_shared<runtime::Sprite>();
    row->setName("ItemMatchResult");
    row->setMouseEnabled(false);
    row->setMouseChildren(false);
    const bool oneRow = resultStyle == 2;
    // With cards the hand stands between the name and the coin, so that six rows fit the list
    // unscrolled.
    const bool withCards = resultStyle == 3;
    // In style 2 the name ends at 260, the coin at 510 and the note runs from 530 to 730, inside
    // the 736 of the list. In style 3 the name stops at 300, just before the cards.
    const double nameWidth = oneRow ? 260 : withCards ? 300 : 420;
    const auto bold = [own](const std::string& html) { return own ? "<B>" + html + "</B>" : html; };
    auto lbName = widgets::text("", 28, 0xFFFFFF, false, nameWidth);
    lbName->setHtmlText(bold(name));
    lbName->setName("lbName");
    row->addChild(lbName);
    auto lbCoin = widgets::text("", 28, 0xFFD54F, false, 250, runtime::TextFormatAlign::Right);
    lbCoin->setHtmlText(bold(runtime::escapeHtmlText(kit::Format::Coin(field(1)))));
    lbCoin->setName("lbCoin");
    lbCoin->setX(oneRow ? 260 : 470);
    row->addChild(lbCoin);
    auto lbNote = widgets::text("", 24, 0xCFD8E3, false, oneRow ? 200 : withCards ? 300 : 700,
                                runtime::TextFormatAlign::Left, !oneRow);
    lbNote->setName("lbNote");
    lbNote->setHtmlText(bold(field(2)));
    if (oneRow) {
        lbNote->setX(530);
    } else {
        lbNote->setY(withCards ? 36 : 40);
        lbNote->setAutoSize(runtime::TextFieldAutoSize::None);
        // As tall as its first line times its number of lines.
        lbNote->setHeight(lbNote->getLineMetrics(0).height * lbNote->numLines() + 4);
    }
    row->addChild(lbNote);
    auto cards = std::make_shared<runtime::Sprite>();
    cards->setName("listCardMC");
    if (resultStyle == 3) {
        cards->setX(kCardsX);
        cards->setY(14);
        const auto ids = StringUtils::split(field(3), '^');
        // Fewer than three ids draw no cards, but the empty listCardMC sprite is still added to
        // the row.
        if (fields.size() > 3 && ids.size() >= 3) {
            for (size_t k = 0; k < ids.size(); ++k) {
                const auto parsed = runtime::wire::parse(ids[k]);
                // An id that is not a number becomes 52, which frameworkCard maps to the back, so
                // the other cards keep their places.
                const int id = parsed && parsed->is_number() ? parsed->get<int>() : 52;
                auto box = std::make_shared<runtime::Sprite>();
                box->setX(kCardStep * static_cast<double>(k));
                box->setY(-10);
                auto card = CardsManager::getSSCardById(frameworkCard(id));
                card->setScaleX(kCardScale);
                card->setScaleY(kCardScale);
                box->addChild(card);
                // The mask is a child of the box it clips, so it moves with the card and lets only
                // a 40 by 65 part show.
                auto clip = std::make_shared<runtime::Shape>();
                clip->graphics().beginFill(0);
                clip->graphics().drawRect(0, 0, kCardBoxWidth, kCardBoxHeight);
                clip->graphics().endFill();
                box->addChild(clip);
                box->setMask(clip);
                cards->addChild(box);
            }
        }
    }
    row->addChild(cards);
    // The row's own backdrop, under its labels, as tall as what it holds.
    const double height = withCards ? std::max(70.0, lbNote->y() + lbNote->height())
                          : oneRow         ? 46.0
                                           : std::max(70.0, lbNote->y() + lbNote->height());
    widgets::box(*row, -10, -4, LIST_WIDTH - 10, height + 4, own ? 0x2B4F80 : 0x1B3358, 1, 12);
    return row;
}

void MatchResult::bindingdata(const std::string& text, const std::string& nick) {
    clearUI();
    auto* loader = GameLoader::getInstance();
    // Without a loader the board is null, and makeRow then shows the escaped nick as it is.
    const IBoard* board = loader ? loader->services() : nullptr;
    double y = 0;
    int made = 0;
    // A plain split is enough because resultRow writes a ";" inside a field so that it cannot end
    // the row.
    for (const auto& rowText : StringUtils::split(text, ';')) {
        auto row = makeRow(rowText, static_cast<size_t>(made), nick, board);
        row->setY(y);
        content_->addChild(row);
        // By its backdrop: a card's picture reaches below the box that shows of it.
        runtime::Rectangle backdrop;
        row->graphics().addBounds(runtime::Matrix{}, backdrop);
        y += backdrop.height + ROW_GAP;
        ++made;
    }
    const auto filler = [&](double height, double at) {
        auto f = std::make_shared<runtime::Sprite>();
        f->setName("filler");
        widgets::box(*f, 0, 0, 1, height > 0 ? height : 0, 0, 0);
        f->setVisible(false);
        f->setY(at);
        content_->addChild(f);
    };
    // The single filler ends at 501, below the list height of 473, however few rows there are.
    if (resultStyle == 2) {
        filler(1, 500);
        return;
    }
    if (made < 5) {
        // Shares the space left among the missing rows. Three rows of 74 give y = 237, so each
        // filler is (473 - 237) / 2 = 118 high. The test for fewer than five rows also keeps the
        // divisor above zero. Tall rows can make the share negative; filler then draws a height of
        // 0.
        const double each = (LIST_HEIGHT - y) / (5 - made);
        for (int i = made; i < 5; ++i) {
            filler(each, y);
            y += each + ROW_GAP;
        }
    }
}

}  // namespace host
