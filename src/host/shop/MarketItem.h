#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace host {

// One item tile of the shop: its picture, price and hours of use, and what the buy request
// needs of the item.
class MarketItem : public runtime::Sprite {
  public:
    MarketItem();

    std::shared_ptr<runtime::MovieClip> tile;
    std::shared_ptr<runtime::TextField> txtName;
    std::shared_ptr<runtime::TextField> txtExpiredDate;

    int64_t ItemID = 0;
    std::string ItemName;
    std::string ImagePath;
    double Price = 0;
    int32_t Phase = 0;
    std::string TimeEachPhase;
    int32_t IsSubMovie = 0;
    int32_t Direction = 0;
    int32_t HoursLeft = 0;
};

}  // namespace host
