/*
 * Rebuilds the winners' rows from JSON records, walking them backwards so that the last one
 * received gets the top row. Fields are read loosely, so an absent one becomes empty text instead
 * of an error. CompoHistoryJackpot::gameId decides whether a row shows card chips or a win type,
 * so it has to be set before show runs. The scroll area is made once and keeps the same row
 * container from then on.
 */
#include "host/jackpot/LichSuCuoc_mc.h"

#include <cmath>

#include "host/jackpot/CardUtilities.h"
#include "host/jackpot/CompoHistoryJackpot.h"
#include "host/api/StringUtils.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

std::string textOf(const nlohmann::json& record, const char* key) {
    return runtime::wire::looseText(record, key).value_or("");
}

}  // namespace

LichSuCuoc_mc::LichSuCuoc_mc() : rows_(std::make_shared<runtime::Sprite>()) {
    rows_->setName("rows");
    // Rows are for display only: neither the container nor anything in it takes the mouse.
    rows_->setMouseEnabled(false);
    rows_->setMouseChildren(false);
    addChild(rows_);
}

LichSuCuoc_mc::~LichSuCuoc_mc() = default;

std::vector<CardChip> LichSuCuoc_mc::getCardValueAndType(const std::string& cards) {
    static const char* const kFaces[] = {"J", "Q", "K", "A"};
    std::vector<CardChip> chips;
    for (const auto& piece : StringUtils::split(cards, ',')) {
        if (piece.empty()) continue;
        const nlohmann::json text = piece;
        const double id = runtime::wire::looseNumber(&text);
        // Written as a negated range so that NaN, for which both comparisons are false, is dropped
        // too. The floor test drops fractions such as 3.5.
        if (!(id >= 0 && id <= 51) || id != std::floor(id)) continue;
        const int card = static_cast<int>(id);
        // Four ids in a row share a value from 2 to 14. Id 0 gives "2" with suit 1; id 51 gives 51
        // / 4 + 2 = 14, so "A", with suit 4.
        const int value = card / 4 + 2;
        chips.push_back({value > 10 ? kFaces[value - 11] : std::to_string(value), card % 4 + 1});
    }
    return chips;
}

void LichSuCuoc_mc::show(const nlohmann::json& records, double currentMatchId) {
    // Old rows go before the input is checked, so an empty or malformed list leaves a blank view,
    // not stale winners.
    rows_->removeChildren();
    if (!records.is_array() || records.empty()) return;
    // The id is compared as text, because MID is read as text from the record.
    const std::string current = runtime::wire::numberText(currentMatchId);
    double y = 0;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const auto& record = *it;
        if (!record.is_object() || textOf(record, "MID") == current) continue;
        auto row = runtime::ClipLibrary::create("JackpotRowMC");
        row->getChildByName<runtime::TextField>("txtName")->setText(textOf(record, "nn"));
        row->getChildByName<runtime::TextField>("txtMatchID")
            ->setText(textOf(record, "bid") + " (" + textOf(record, "MID") + ")");
        row->getChildByName<runtime::TextField>("txtDate")->setText(textOf(record, "dt"));
        row->getChildByName<runtime::TextField>("txtGold")->setText(
            CompoHistoryJackpot::formatCoin(textOf(record, "c")));
        auto valueCard = row->getChildByName<runtime::TextField>("txtValueCard");
        if (CompoHistoryJackpot::gameId == CardUtilities::GAME_XITO) {
            auto chips = std::make_shared<CardValue>();
            chips->show(getCardValueAndType(textOf(record, "lc")));
            row->getChildByName<runtime::Sprite>("mcCardValue")->addChild(chips);
            valueCard->setText("");
        } else {
            const auto* wti = runtime::wire::at(record, "wti");
            // A record without "wti" is passed on as win type -1.
            valueCard->setText(
                CardUtilities::getWinTypeString(wti ? runtime::wire::looseInt32(wti) : -1));
        }
        row->setY(y);
        rows_->addChild(row);
        // Advances only for rows really added, so skipped records leave no gap.
        y += row->height();
    }
    // Later shows only change the children of rows_, which the area already holds.
    if (!scroll_) {
        scroll_ = std::make_shared<kit::IOSScrollArea>(AREA_WIDTH, AREA_HEIGHT, false);
        addChild(scroll_);
        scroll_->Initialize(kit::IOSScrollArea::VERTICAL, rows_);
    }
}

}  // namespace host
