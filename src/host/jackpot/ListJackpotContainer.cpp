/*
 * Turns the public data list into rows stacked by their own heights. A change to data shows only
 * after initListJackPot, which drops the old rows and builds all of them again; an empty list
 * leaves none.
 */
#include "host/jackpot/ListJackpotContainer.h"

#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace host {

ListJackpotContainer::ListJackpotContainer(double heightAfterScaleY, std::vector<JackpotKind> kinds)
    : data(std::move(kinds)),
      heightAfterScaleY_(heightAfterScaleY),
      rows_(std::make_shared<runtime::Sprite>()) {
    rows_->setName("rows");
    addChild(rows_);
}

ListJackpotContainer::~ListJackpotContainer() = default;

void ListJackpotContainer::initListJackPot() {
    rows_->removeChildren();
    if (data.empty()) return;
    double y = 0;
    for (const auto& kind : data) {
        auto row = runtime::ClipLibrary::create("ItemJackpotMC");
        row->getChildByName<runtime::TextField>("txtJackpotItem")->setText(kind.n);
        row->getChildByName<runtime::TextField>("txtPercent")->setText(kind.p + "%");
        row->setY(y);
        rows_->addChild(row);
        y += row->height();
    }
    if (!scroll_) {
        // The height scales from 430 at 720: a heightAfterScaleY of 360 gives 215. It is fixed
        // when the area is first made, which happens on the first list that is not empty.
        scroll_ =
            std::make_shared<kit::IOSScrollArea>(AREA_WIDTH, 430 * heightAfterScaleY_ / 720, false);
        addChild(scroll_);
        scroll_->Initialize(kit::IOSScrollArea::VERTICAL, rows_);
    }
}

}  // namespace host
