#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace runtime {
class BitmapData;
}

namespace shell {

// One row of the menu's function column: an icon, its label and a count badge made on demand.
class ItemFunction : public runtime::Sprite {
  public:
    static constexpr double WIDTH = 160;
    static constexpr double ICON = 100;
    static constexpr int NOTICES = 10;  // the row whose badge a click keeps

    void Init(int actionId, std::shared_ptr<runtime::BitmapData> icon, const std::string& label,
              std::function<void(int)> onTap);
    // Shows the count on the row's badge; hidden for 0 or less.
    void showNotification(int count = 0);
    void hideNotification();

    int actionId() const { return actionId_; }
    // The badge's count while it shows, 0 otherwise.
    int notification() const;
    const std::shared_ptr<runtime::Bitmap>& icon() const { return icon_; }

  private:
    void press(bool down);

    int actionId_ = 0;
    std::shared_ptr<runtime::Bitmap> icon_;
    std::shared_ptr<runtime::Sprite> badge_;
    std::shared_ptr<runtime::TextField> badgeText_;
};

}  // namespace shell
