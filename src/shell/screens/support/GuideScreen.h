#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"

namespace kit {
class IOSScrollArea;
}

namespace runtime {
class MovieClip;
}

namespace shell {

class IPanelHost;

// The game guides ("HƯỚNG DẪN"): the list the web service publishes, one row each with its
// title and picture, asked again at every opening; a row opens its page in the shared web view
// inside the screen, and closing from a page goes back to the list. Laid out on the 1280 x 720
// design grid; the shell scales it (horizontally by the uniform scale, vertically by the
// vertical one).
class GuideScreen : public runtime::Sprite {
  public:
    static constexpr runtime::Point ROWS_AT{20, 117};
    static constexpr double SCROLL_WIDTH = 1280;
    static constexpr double SCROLL_HEIGHT = 593;
    static constexpr runtime::Rectangle PAGE_AREA{10, 117, 1262, 583};
    static constexpr double AVATAR_SIZE = 85;

    explicit GuideScreen(IPanelHost& shell);
    ~GuideScreen() override;

    void show();
    // From a page: back to the list; from the list: the screen closes.
    void hide();
    void onRow(size_t index);

    const std::shared_ptr<runtime::Sprite>& rowContainer() const { return rows_; }
    const std::vector<std::shared_ptr<runtime::MovieClip>>& rowItems() const { return items_; }
    const std::shared_ptr<kit::IOSScrollArea>& scrollArea() const { return scroll_; }
    const std::shared_ptr<runtime::Sprite>& closeButton() const { return closeButton_; }
    // The page area in stage pixels.
    runtime::Rectangle pageViewPort() const;

  private:
    void onReply(const nlohmann::json& reply);
    void buildRows(const nlohmann::json& list);

    IPanelHost& shell_;
    std::shared_ptr<runtime::Sprite> closeButton_;
    std::shared_ptr<runtime::Sprite> rows_;
    std::vector<std::shared_ptr<runtime::MovieClip>> items_;
    std::vector<std::string> links_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
