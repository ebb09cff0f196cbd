#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/session/UserInBoard.h"
#include "kit/disposable/VTSprite.h"

namespace runtime {
class DisplayObject;
class MovieClip;
}  // namespace runtime

namespace host {

// The popup that lists the users of one board, the owner marked.
class PopupUserInBoard : public kit::VTSprite {
  public:
    static constexpr double ROW_HEIGHT = 40;

    PopupUserInBoard();
    ~PopupUserInBoard() override;

    std::function<void()> playSoundClick;

    // False (and nothing shown) in a tournament group or for an empty list. target: the row
    // it is opened for (the list places the popup).
    bool show(const std::vector<UserInBoard>& listUser, const std::string& ownerName,
              const runtime::DisplayObject* target = nullptr);
    void hide() { setVisible(false); }
    // The user rows shown, in order.
    const std::vector<std::shared_ptr<runtime::MovieClip>>& rows() const { return rows_; }

  private:
    std::shared_ptr<runtime::MovieClip> header_;
    std::shared_ptr<runtime::MovieClip> footer_;
    std::vector<std::shared_ptr<runtime::MovieClip>> rows_;
};

}  // namespace host
