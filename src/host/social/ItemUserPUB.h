#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kit/disposable/VTSprite.h"
#include "runtime/core/EventDispatcher.h"

namespace runtime {
class DisplayObject;
class MovieClip;
class TextField;
}  // namespace runtime

namespace host {

// One player of the invitation list: nick, gold, the invite and make-friend buttons, and the
// row itself as a tap area that opens the player's profile card. Rows are reused: release()
// empties one, Init() fills it again.
class ItemUserPUB : public kit::VTSprite {
  public:
    using UserAction = std::function<void(int64_t userId, const std::string& nick)>;
    using ViewProfile = std::function<void(int64_t userId)>;

    // A release sooner than this after the press on the row is a tap.
    static constexpr double TAP_LIMIT_MS = 151;

    ItemUserPUB(UserAction onInvite, UserAction onMakeFriend, ViewProfile onViewProfile);
    ~ItemUserPUB() override;

    std::shared_ptr<runtime::MovieClip> itemUser_resource;
    std::shared_ptr<runtime::TextField> txt_Name;
    std::shared_ptr<runtime::TextField> txt_Coin;
    std::shared_ptr<runtime::DisplayObject> btn_dongy;
    std::shared_ptr<runtime::DisplayObject> btn_ketban;
    std::shared_ptr<runtime::DisplayObject> btnMask;

    // The list finds rows by nick.
    std::string nickName;
    int64_t userId() const { return userId_; }

    void Init(int64_t userId, const std::string& nick, const std::string& coin, bool isFriend);
    void showMoiChoiButton();
    void release();

  private:
    void onPressMask();
    void onReleaseMask();

    UserAction onInvite_;
    UserAction onMakeFriend_;
    ViewProfile onViewProfile_;
    int64_t userId_ = -1;
    std::optional<double> pressedAt_;
    runtime::ListenerHandle invite_, friend_, press_, release_;
};

}  // namespace host
