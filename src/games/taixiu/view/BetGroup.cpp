/*
 * Builds the betting board from drawn clips and keeps its chip piles, totals and lit cells. Each
 * area scans its art by child name to collect cells and chip anchors; the board finds the area for
 * a cell id and passes the call on to it. Even-money piles read the running total, chip maker and
 * random source back from the board, so a bet must be added to the total before its chip is piled
 * if the pile is to count it. reset() returns cells, piles and totals to an empty match.
 */
#include "games/taixiu/view/BetGroup.h"

#include <algorithm>
#include <string>

#include "games/taixiu/rules/Chips.h"
#include "runtime/core/Log.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/text/TextField.h"

namespace taixiu {

namespace {

// Where one area goes, in unscaled board units; the BetGroup constructor multiplies both
// coordinates by the board's scale.
struct GroupPlace {
    BetGroupId id;
    const char* art;
    double x, y;
};

// In the order they are added: later ones lie on top.
constexpr std::array<GroupPlace, 12> kGroups{{
    {BetGroupId::groupDon, "groupDonXiNgau", 404.5, 536.25},
    {BetGroupId::groupDoi, "groupDoiXiNgau", 49.6, 402},
    {BetGroupId::groupDiem, "groupDiemXiNgau", 35.1, 282.4},
    {BetGroupId::groupCapNho, "groupCapXiNgauNho", 196.15, 85.4},
    {BetGroupId::groupCapLon, "groupCapXiNgauLon", 843.2, 82.55},
    {BetGroupId::groupTamNho, "groupTamXiNgauNho", 441.45, 85.35},
    {BetGroupId::groupTamLon, "groupTamXiNgauLon", 704.1, 83.9},
    {BetGroupId::groupXiu, "groupXiuXiNgau", 33.05, 79.9},
    {BetGroupId::groupTai, "groupTaiXiNgau", 1079.2, 78.05},
    {BetGroupId::groupLe, "GroupLe", 35, 105.45},
    {BetGroupId::groupChan, "GroupChan", 1082.9, 105.45},
    {BetGroupId::groupBoTam, "groupBoTamXiNgau", 575.1, 110.75},
}};

// Reads the number behind a name's prefix: "cuoc_12" with "cuoc_" gives 12. Another prefix, no
// digits or a number too large for an int gives none, so decorative children of the art are passed
// over.
std::optional<int> idAfter(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    try {
        return std::stoi(name.substr(prefix.size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// Keeps a reference to the board, which must outlive the area. The board is still under
// construction at this point, so nothing here may call into it.
BetCompo::BetCompo(BetGroup& board, const std::string& art, double scaleX, double scaleY)
    : mainBet(runtime::ClipLibrary::create(art)), parent_mc(board) {
    mainBet->setName(art);
    addChild(mainBet);
    setScaleX(scaleX);
    setScaleY(scaleY);
    for (int i = 0; i < mainBet->numChildren(); ++i) {
        auto child = mainBet->getChildAt(i);
        if (const auto id = idAfter(child->name(), "cuoc_")) {
            auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(child);
            if (!clip) continue;
            // emplace keeps the first clip when two children carry the same id.
            cells_.emplace(*id, clip);
            maxCuocId = std::max(maxCuocId, *id);
            // Makes the cell itself the target of a tap on its label or mark, so the board can
            // report the cell's name.
            clip->setMouseChildren(false);
            if (auto label = clip->getChildByName<runtime::TextField>("label"))
                label->setText(TaiXiuRules::getTenCuocById(*id));
            if (auto mark = clip->getChildByName("highlight")) mark->setVisible(false);
        } else if (const auto anchorId = idAfter(child->name(), "phinhPosition_")) {
            auto sprite = std::dynamic_pointer_cast<runtime::Sprite>(child);
            if (!sprite) continue;
            // Anchors and the chips on them take no taps; otherwise a pile would cover the cell
            // under it.
            sprite->setMouseEnabled(false);
            sprite->setMouseChildren(false);
            anchors_.emplace(*anchorId, sprite);
        }
    }
}

std::shared_ptr<runtime::MovieClip> BetCompo::cell(int cuocId) const {
    auto it = cells_.find(cuocId);
    return it == cells_.end() ? nullptr : it->second;
}

std::shared_ptr<runtime::Sprite> BetCompo::anchor(int cuocId) const {
    auto it = anchors_.find(cuocId);
    return it == anchors_.end() ? nullptr : it->second;
}

void BetCompo::reset() {
    for (auto& [id, clip] : cells_) {
        clip->gotoAndStop(1);
        if (auto mark = clip->getChildByName("highlight")) mark->setVisible(false);
    }
    // Emptying the anchors also restarts the piles, since the child count is what addPhinh() takes
    // as the pile's height.
    for (auto& [id, a] : anchors_) a->removeChildren();
}

void BetCompo::turnOnDiceHighLight(int cuocId) {
    if (auto clip = cell(cuocId)) clip->gotoAndStop(2);
}

void BetCompo::turnOnHighLight(int cuocId) {
    if (auto clip = cell(cuocId))
        if (auto mark = clip->getChildByName("highlight")) mark->setVisible(true);
}

std::optional<runtime::Point> BetCompo::getPhinhPositionByCuocId(int cuocId) const {
    auto a = anchor(cuocId);
    if (!a) return std::nullopt;
    // Scales the anchor's place but leaves out the area's own offset, which
    // BetGroup::getPhinhPositionByCuocId() adds.
    return runtime::Point{a->x() * scaleX(), a->y() * scaleY()};
}

// Piles in one of two ways. An ordinary cell takes the given chip itself; an even-money cell gets
// new chips worked out from its total. A cell without an anchor or a null chip changes nothing.
void BetCompo::addPhinh(int cuocId, std::shared_ptr<runtime::DisplayObject> chip, double) {
    auto a = anchor(cuocId);
    if (!a || !chip) return;
    if (!Chips::isEvenMoney(cuocId)) {
        // Past the limit the chip is not shown, though the stake still counts in the board's
        // total.
        if (a->numChildren() >= Chips::MAX_ORDINARY) return;
        // The anchor lies in the scaled group: the chip keeps its look against the board.
        chip->setScaleY(chip->scaleX());
        if (chip->width() > Chips::MAX_CHIP_SIZE) {
            chip->setWidth(Chips::MAX_CHIP_SIZE);
            chip->setHeight(Chips::MAX_CHIP_SIZE);
        }
        chip->setX(0);
        // The count is read before the chip is added, so the first chip lies at 0 and the third at
        // two steps up.
        chip->setY(-Chips::PILE_STEP * a->numChildren());
        a->addChild(chip);
        return;
    }
    // The even-money piles show the cell's total in steps; the chip handed in is dropped.
    const auto add = Chips::addEvenMoney(cuocId, a->numChildren(), parent_mc.total(cuocId),
                                         parent_mc.random);
    for (const auto& c : add.chips) {
        auto piece = parent_mc.chipMaker(c.face);
        // Without a picture the pile stops growing here and the anchor keeps its height.
        if (!piece) return;
        piece->setScaleX(Chips::SCALE_COIN * parent_mc.scaleX_);
        piece->setScaleY(Chips::SCALE_COIN * parent_mc.scaleX_);
        if (piece->width() > Chips::MAX_CHIP_SIZE) {
            piece->setWidth(Chips::MAX_CHIP_SIZE);
            piece->setHeight(Chips::MAX_CHIP_SIZE);
        }
        piece->setX(c.x);
        piece->setY(c.y);
        a->addChild(piece);
    }
    if (add.settle) a->setY(add.anchorY);
}

// Creates the areas in table order, which is also their stacking order, and groups_ keeps the same
// indexes as kGroups for later lookup.
BetGroup::BetGroup(double scaleX, double scaleY, ChipMaker chip, TaiXiuRules::RandomFraction rnd)
    : scaleX_(scaleX), scaleY_(scaleY), chipMaker(std::move(chip)), random(std::move(rnd)) {
    setName("betGroup");
    for (size_t i = 0; i < kGroups.size(); ++i) {
        auto g = std::make_shared<BetCompo>(*this, kGroups[i].art, scaleX, scaleY);
        // The place is scaled along with the art: at scale 0.5 an x of 404.5 becomes 202.25.
        g->setX(kGroups[i].x * scaleX);
        g->setY(kGroups[i].y * scaleY);
        groups_[i] = g;
        addChild(g);
    }
    for (int id = BetCells::FIRST_ID; id <= BetCells::LAST_ID; ++id) listCuocIdWithTotalGold[id] = 0;
    // One listener serves the whole board. A target that is no display object is reported as an
    // empty name.
    addEventListener<runtime::MouseEvent>(runtime::MouseEvent::CLICK, [this](runtime::MouseEvent& e) {
        auto* target = dynamic_cast<runtime::DisplayObject*>(e.target());
        if (onTap) onTap(target ? target->name() : std::string());
    });
}

// The returned pointer is owned by groups_ and must not be kept beyond the board's life.
BetCompo* BetGroup::getBetCompoByCuocId(int cuocId) const {
    // The ranges below have an upper bound only, so an id under the first cell would otherwise
    // match the first range.
    if (!BetCells::isCell(cuocId)) return nullptr;
    // The groups are asked in the fixed order of the rules; the first that reaches the id.
    for (const auto& range : BetCells::groupLookupOrder()) {
        if (range.maxCuocId < cuocId) continue;
        for (size_t i = 0; i < kGroups.size(); ++i)
            if (kGroups[i].id == range.group) return groups_[i].get();
        return nullptr;
    }
    return nullptr;
}

std::optional<runtime::Point> BetGroup::getPhinhPositionByCuocId(int cuocId) const {
    auto* g = getBetCompoByCuocId(cuocId);
    if (!g) return std::nullopt;
    auto p = g->getPhinhPositionByCuocId(cuocId);
    if (!p) return std::nullopt;
    // Area offset plus scaled anchor: an area at x 100 with its anchor at 20 gives 120.
    return runtime::Point{p->x + g->x(), p->y + g->y()};
}

void BetGroup::addPhinh(int cuocId, std::shared_ptr<runtime::DisplayObject> chip, double amount) {
    if (auto* g = getBetCompoByCuocId(cuocId)) g->addPhinh(cuocId, std::move(chip), amount);
}

double BetGroup::total(int cuocId) const {
    auto it = listCuocIdWithTotalGold.find(cuocId);
    // Looks up with find() because operator[] would insert an entry for an unknown id.
    return it == listCuocIdWithTotalGold.end() ? 0 : it->second;
}

void BetGroup::addTotal(int cuocId, double amount) {
    // The self-comparison is false for NaN; a single NaN added would stay in the cell's total
    // until the next reset.
    if (!BetCells::isCell(cuocId) || !(amount == amount)) return;
    listCuocIdWithTotalGold[cuocId] += amount;
}

void BetGroup::turnOnHighLight(int cuocId) {
    if (auto* g = getBetCompoByCuocId(cuocId)) g->turnOnHighLight(cuocId);
}

// Lights the cells listed in listCuocIdOfDice, which must be filled beforehand and is emptied by
// reset(). Texts that hold no number are skipped, as are ids that name no cell, so one bad entry
// doesn't stop the rest.
void BetGroup::turnOnHighLightDiceCuoc() {
    for (const auto& text : listCuocIdOfDice) {
        int id = 0;
        try {
            id = std::stoi(text);
        } catch (const std::exception&) {
            continue;
        }
        if (auto* g = getBetCompoByCuocId(id)) g->turnOnDiceHighLight(id);
    }
}

void BetGroup::reset() {
    // Zeroes the values and keeps the keys, so each cell still has an entry in the next match.
    for (auto& [id, t] : listCuocIdWithTotalGold) t = 0;
    for (auto& g : groups_) g->reset();
    listCuocIdWinWithBetCoin.clear();
    listCuocIdOfDice.clear();
    enableBetGroup = true;
}

}  // namespace taixiu
