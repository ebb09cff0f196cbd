#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {
class BitmapData;
}
namespace kit {
class IOSScrollArea;
}

namespace shell {

class ItemFunction;

// The main menu's function column: one row per menu action, scrolled by touch or the mouse
// wheel; its notices row carries the unread-message badge. While rows lie beyond the top or the
// bottom, an arrow at that end says so, and a click on it brings the next page of rows in.
class CompoFunctionInMenu : public runtime::Sprite {
  public:
    static constexpr int NOTIFY_MESSAGE = 6;
    static constexpr int NOTIFY_NEWS = 7;
    static constexpr int NOTIFY_THONG_BAO = 10;

    struct Entry {
        int actionId;
        std::shared_ptr<runtime::BitmapData> path;
        std::string name;
    };

    CompoFunctionInMenu(double height, double width);
    ~CompoFunctionInMenu() override;

    void Load(const std::vector<Entry>& list, std::function<void(int)> onTap);
    void showNotification(int kind, int count = 0);
    void hideNotificationMessage();
    // Lets the column scroll, or freezes it (while the shell's shade is up).
    void isActiveScroll(bool active);
    bool scrollActive() const { return scrollActive_; }
    // Back at the top.
    void Refesh();

    const std::vector<std::shared_ptr<ItemFunction>>& rows() const { return rows_; }
    const std::shared_ptr<ItemFunction>& notices() const { return notices_; }
    const std::shared_ptr<runtime::Sprite>& content() const { return content_; }
    const std::shared_ptr<runtime::Sprite>& moreAbove() const { return moreAbove_; }
    const std::shared_ptr<runtime::Sprite>& moreBelow() const { return moreBelow_; }

  private:
    void showArrows();
    // The arrows follow the rows on frames while they may move.
    void followScroll();

    double height_, width_;
    bool scrollActive_ = true;
    std::shared_ptr<runtime::Sprite> content_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
    std::shared_ptr<runtime::Sprite> moreAbove_, moreBelow_;
    std::vector<std::shared_ptr<ItemFunction>> rows_;
    std::shared_ptr<ItemFunction> notices_;
    runtime::ListenerHandle frames_;
};

}  // namespace shell
