/*
 * Runs the shop panel: a tab tap moves the arrow and reports the category through MenuHandler, and
 * the host answers by calling applyDataSource with the items as text. That call replaces the whole
 * grid, one MarketItem per entry, and starts a picture load for each usable file name. Tile clicks
 * and finished loads hold their tile weakly, since the grid may have been replaced by then.
 */
#include "host/shop/MarketMC.h"

#include <algorithm>
#include <cmath>

#include "host/shop/MarketItem.h"
#include "host/api/StringUtils.h"
#include "kit/format/Format.h"
#include "kit/images/ImageLoader.h"
#include "runtime/core/Paths.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

constexpr double kGridX = 215;
constexpr const char* kPicture = "picture";

// A record with too few fields yields "" for the missing ones instead of reading past the end.
std::string field(const std::vector<std::string>& fields, size_t i) {
    return i < fields.size() ? fields[i] : "";
}
int64_t wholeNumber(const std::string& text) {
    return runtime::wire::int64FromAny(nlohmann::json(text));
}

}  // namespace

MarketMC::MarketMC() : tabLeft(runtime::ClipLibrary::create("TabMarket")) {
    tabLeft->setName("tabLeft");
    addChild(tabLeft);
    for (size_t i = 0; i < TABS.size(); ++i)
        addWeakEventListener(*tabLeft->getChildByName(TABS[i].button), runtime::MouseEvent::CLICK,
                             [this, i](runtime::Event&) { onTab(i); });
    // Matches currentTab_, which starts at 0. MenuHandler is not called here, so the host has to
    // ask for the first category itself.
    tabLeft->getChildByName("arrow")->setY(TABS[0].arrowY + 12);
    grid_ = std::make_shared<runtime::Sprite>();
    grid_->setName("grid");
    grid_->setX(kGridX);
    addChild(grid_);
}

MarketMC::~MarketMC() = default;

// Tapping the current tab again does nothing, so no second request goes out. For index 2 the arrow
// moves to 232 + 12 = 244 and the handler gets category 2.
void MarketMC::onTab(size_t index) {
    if (static_cast<int>(index) == currentTab_) return;
    currentTab_ = static_cast<int>(index);
    tabLeft->getChildByName("arrow")->setY(TABS[index].arrowY + 12);
    if (MenuHandler) MenuHandler(TABS[index].categoryId);
}

void MarketMC::applyDataSource(const std::string& text) {
    if (text.empty()) return;
    grid_->removeChildren();
    tiles_.clear();
    for (const auto& entry : StringUtils::split(text, ';')) {
        const auto f = StringUtils::split(entry, '|');
        auto tile = std::make_shared<MarketItem>();
        tile->ItemID = wholeNumber(field(f, 0));
        tile->ItemName = field(f, 1);
        tile->ImagePath = AssetsIconPath + field(f, 2);
        tile->Price = runtime::wire::numberFromAny(nlohmann::json(field(f, 3)));
        tile->Phase = static_cast<int32_t>(wholeNumber(field(f, 4)));
        tile->TimeEachPhase = field(f, 5);
        // The match is exact: "true" or "1" counts as 0.
        tile->IsSubMovie = field(f, 6) == "True" ? 1 : 0;
        tile->Direction = static_cast<int32_t>(wholeNumber(field(f, 7)));
        tile->HoursLeft = static_cast<int32_t>(wholeNumber(field(f, 8)));
        // Only the label drops the fraction; tile->Price keeps the full value.
        tile->txtName->setText("G " + kit::Format::Coin(runtime::wire::numberText(std::trunc(tile->Price))));
        tile->txtExpiredDate->setText(
            tile->HoursLeft > 0 ? "Sử dụng " + std::to_string(tile->HoursLeft) + " giờ" : "");
        // Taken before the push, so it is this tile's own index. Index 7 falls in column 2 of row
        // 1: x = 15 + 122 * 2 = 259, y = 135.
        const size_t i = tiles_.size();
        tile->setX(TILE_X0 + TILE_STEP_X * static_cast<double>(i % COLUMNS));
        tile->setY(TILE_STEP_Y * static_cast<double>(i / COLUMNS));
        // A shared pointer in the listener would make the tile own itself and never be freed.
        std::weak_ptr<MarketItem> weak = tile;
        // The tile holds its own listener, so a replaced grid leaves nothing behind.
        tile->addEventListener(runtime::MouseEvent::CLICK, [this, weak](runtime::Event&) {
            if (auto t = weak.lock(); t && MarketItemHandle) MarketItemHandle(*t);
        });
        // Has to follow the setting of ImagePath, which the loader reads; the bare file name is
        // passed for the path check.
        loadPicture(tile, field(f, 2));
        grid_->addChild(tile);
        tiles_.push_back(std::move(tile));
    }
}

void MarketMC::loadPicture(const std::shared_ptr<MarketItem>& tile, const std::string& file) {
    // The file name comes from the server: it may only name a picture below the item folder.
    if (file.empty() || !runtime::paths::isSafeRelative(file)) return;
    auto request = std::make_shared<kit::ImageDescriptor>();
    request->container = tile;
    request->name = kPicture;
    request->x = 5;
    request->y = 5;
    std::weak_ptr<MarketItem> weak = tile;
    request->onComplete = [weak](const std::string&, kit::ImageDescriptor&) {
        // The tile may be gone when the picture arrives, if a new category replaced the grid
        // meanwhile.
        auto t = weak.lock();
        if (!t) return;
        auto picture = t->getChildByName(kPicture);
        if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
        // The smaller ratio fits both sides into the box and keeps the proportions: 140 by 70
        // gives min(0.5, 1) = 0.5, so 70 by 35. Smaller pictures are enlarged. The size test above
        // prevents a division by zero.
        const double scale =
            std::min(PICTURE_BOX / picture->width(), PICTURE_BOX / picture->height());
        picture->setScaleX(scale);
        picture->setScaleY(scale);
    };
    kit::ImageLoader::getInstance().loadImagePath(tile->ImagePath, request);
}

}  // namespace host
