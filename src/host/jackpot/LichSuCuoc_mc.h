#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/jackpot/CardValue.h"
#include "runtime/display/Sprite.h"

namespace kit {
class IOSScrollArea;
}

namespace host {

// The jackpot popup's list of past winners, the latest on top, in a vertical touch-scroll area.
class LichSuCuoc_mc : public runtime::Sprite {
  public:
    static constexpr double AREA_WIDTH = 1260;
    static constexpr double AREA_HEIGHT = 430;

    LichSuCuoc_mc();
    ~LichSuCuoc_mc() override;

    // The winner records as the server sent them; the record of the match given (played now)
    // is left out.
    void show(const nlohmann::json& records, double currentMatchId = -1);
    // The chips of a card text (card ids joined by ","); ids outside 0 to 51 give none.
    static std::vector<CardChip> getCardValueAndType(const std::string& cards);

    runtime::Sprite& rows() const { return *rows_; }
    const std::shared_ptr<kit::IOSScrollArea>& scrollArea() const { return scroll_; }

  private:
    std::shared_ptr<runtime::Sprite> rows_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
};

}  // namespace host
