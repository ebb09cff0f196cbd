#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/util/DialogBase.h"
#include "host/social/UserData.h"

namespace host {

class ItemUserPUB;

// The list of players to invite to a seat or to ask to be friends.
class CompoPUBInGame : public DialogBase {
  public:
    static constexpr const char* RECORD_SEPARATOR = "@!!!@";
    static constexpr double ROW_HEIGHT = 120;

    CompoPUBInGame();
    ~CompoPUBInGame() override;
    std::function<void(double userId)> callBackViewProfile;

    // The invitation context copied into every invite.
    double Position = -1;
    double BetCoin = 0;
    double TimeOutInit = 0;

    // data: records each introduced by "@!!!@" (id, nick, unused, coin); listFriends: ids
    // between commas.
    void Show(const std::string& data, const std::string& listFriends);
    // The same from records, which keep a nick holding a separator in its own field.
    void Show(std::vector<UserData> users, const std::string& listFriends);
    void Show() override { DialogBase::Show(); }
    void Hide() override;
    // While open, the invite button again on the rows of that nick.
    void showBtnMoiChoi(const std::string& nickName);

    // The users of a list text, sorted by nick, friends marked.
    std::vector<UserData> parse(const std::string& data, const std::string& listFriends) const;
    const std::vector<std::shared_ptr<ItemUserPUB>>& rows() const { return rows_; }
    const std::shared_ptr<kit::VTSprite>& container() const { return container_; }

  private:
    void fill(const std::vector<UserData>& users);
    void markAndSort(std::vector<UserData>& users, const std::string& listFriends) const;
    void onInvite(int64_t userId, const std::string& nick);
    void onMakeFriend(int64_t userId, const std::string& nick);

    std::shared_ptr<kit::VTSprite> container_;
    std::vector<std::shared_ptr<ItemUserPUB>> rows_;
    std::set<int64_t> requestedFriends_;
};

}  // namespace host
