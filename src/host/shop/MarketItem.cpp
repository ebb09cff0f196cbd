/*
 * Builds a shop tile from its library clip and looks up the two text fields that MarketMC fills.
 */
#include "host/shop/MarketItem.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace host {

MarketItem::MarketItem() : tile(runtime::ClipLibrary::create("MarketItem")) {
    tile->setName("tile");
    addChild(tile);
    txtName = tile->getChildByName<runtime::TextField>("txtName");
    txtExpiredDate = tile->getChildByName<runtime::TextField>("txtExpiredDate");
    setButtonMode(true);
    // Clicks land on the tile itself, not its inner parts.
    setMouseChildren(false);
}

}  // namespace host
