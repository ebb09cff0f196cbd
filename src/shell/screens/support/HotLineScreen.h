#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace shell {

class IPanelHost;

// The hotline list: one row per configured hotline number and a Viber row, each dialled by a
// tap. The rows are made once, from the configuration of that moment. Laid out in design
// units; the shell scales it.
class HotLineScreen : public runtime::Sprite {
  public:
    static constexpr double ROW_WIDTH = 364;
    static constexpr double ROW_HEIGHT = 76;

    struct Row {
        std::string shown;  // as configured
        std::string dial;   // without its dots
        bool viber = false;
    };
    // The number to dial: every "." removed.
    static std::string dialNumber(const std::string& configured);

    // dialled: after a dial, the support popups close.
    HotLineScreen(IPanelHost& shell, std::function<void()> dialled);

    void show();
    void hide();
    // "tel:" and the row's number, opened where the device can; otherwise the number is shown.
    void dial(size_t index);

    const std::vector<Row>& rows() const { return rows_; }
    std::shared_ptr<runtime::Sprite> row(size_t index) const;

  private:
    void addRow(const Row& row, size_t index);

    IPanelHost& shell_;
    std::function<void()> dialled_;
    std::vector<Row> rows_;
    std::vector<std::shared_ptr<runtime::Sprite>> rowSprites_;
};

}  // namespace shell
