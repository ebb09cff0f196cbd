/*
 * Fills a dialog with one row per player, from a list text or from ready records, and turns taps
 * on a row into events for the rest of the program. Both list overloads of Show mark friends and
 * sort by nick before fill lays the rows out. Rows are kept after Hide and filled again by the
 * next list, so new ones are made only when a list is longer than any before it. Ids asked to be
 * friends stay in requestedFriends_ while the dialog lives and count as friends in later lists.
 */
#include "host/social/CompoPUBInGame.h"

#include <algorithm>
#include <cmath>

#include "host/social/ItemUserPUB.h"
#include "host/api/StringUtils.h"
#include "kit/events/MakeFriendEvent.h"
#include "kit/events/MenuInviteEvent.h"
#include "kit/format/Format.h"
#include "runtime/net/WireValue.h"

namespace host {

CompoPUBInGame::CompoPUBInGame() : DialogBase(1280, 720, "Mời chơi") {
    container_ = std::make_shared<kit::VTSprite>();
    container_->setName("rowContainer");
    container_->setX(8.6);
    container_->setY(116);
    addChild(container_);
}

CompoPUBInGame::~CompoPUBInGame() = default;

std::vector<UserData> CompoPUBInGame::parse(const std::string& data,
                                             const std::string& listFriends) const {
    std::vector<UserData> users;
    const std::string sep = RECORD_SEPARATOR;
    // Text before the first separator is ignored. "@!!!@7,An,x,500@!!!@9,Binh,x,20" gives the
    // records "7,An,x,500" and "9,Binh,x,20"; the last one runs to the end of the text.
    size_t at = data.find(sep);
    while (at != std::string::npos) {
        const size_t start = at + sep.size();
        const size_t next = data.find(sep, start);
        const std::string record =
            data.substr(start, next == std::string::npos ? std::string::npos : next - start);
        // Has to move on before the empty check, or the continue would read the same empty record
        // for ever.
        at = next;
        if (record.empty()) continue;
        const auto fields = StringUtils::split(record, ',');
        UserData user;
        const double id = fields.empty() ? NAN : runtime::wire::numberFromAny(nlohmann::json(fields[0]));
        user.userId = runtime::wire::clampedInt64(id);
        user.nickName = fields.size() > 1 ? fields[1] : "";
        user.coin = "G " + kit::Format::Coin(fields.size() > 3 ? fields[3] : "0");
        const std::string idText = fields.empty() ? "" : fields[0];
        // The commas on both sides keep id 12 from matching inside ",123,".
        user.isFriend = listFriends.find("," + idText + ",") != std::string::npos;
        users.push_back(std::move(user));
    }
    // The list text was already searched above, so this call only adds the players asked earlier
    // and sorts.
    markAndSort(users, "");
    return users;
}

void CompoPUBInGame::markAndSort(std::vector<UserData>& users,
                                 const std::string& listFriends) const {
    // A mark that is already set is kept; the list and the earlier requests can only add to it.
    for (auto& user : users)
        user.isFriend = user.isFriend ||
                        listFriends.find("," + std::to_string(user.userId) + ",") !=
                            std::string::npos ||
                        requestedFriends_.count(user.userId) > 0;
    // Compares bytes, so "Z" comes before "a"; players with equal nicks keep the order they came
    // in.
    std::stable_sort(users.begin(), users.end(),
                     [](const UserData& a, const UserData& b) { return a.nickName < b.nickName; });
}

void CompoPUBInGame::Show(const std::string& data, const std::string& listFriends) {
    fill(parse(data, listFriends));
}

void CompoPUBInGame::Show(std::vector<UserData> users, const std::string& listFriends) {
    markAndSort(users, listFriends);
    fill(users);
}

void CompoPUBInGame::fill(const std::vector<UserData>& users) {
    container_->setY(116);
    if (!container_->parent()) addChild(container_);
    for (size_t k = 0; k < users.size(); ++k) {
        // Rows grow by one per step, so k is at most rows_.size() here and the index below is
        // valid.
        if (k == rows_.size()) {
            auto row = std::make_shared<ItemUserPUB>(
                [this](int64_t id, const std::string& nick) { onInvite(id, nick); },
                [this](int64_t id, const std::string& nick) { onMakeFriend(id, nick); },
                [this](int64_t id) {
                    if (callBackViewProfile) callBackViewProfile(static_cast<double>(id));
                });
            container_->addChild(row);
            rows_.push_back(row);
        }
        // The place is set on every fill because release() puts a row back to 0; the third row (k
        // = 2) lands at 240.
        rows_[k]->setY(ROW_HEIGHT * static_cast<double>(k));
        rows_[k]->Init(users[k].userId, users[k].nickName, users[k].coin, users[k].isFriend);
    }
    setVisible(true);
}

void CompoPUBInGame::Hide() {
    setVisible(false);
    if (container_->parent()) removeChild(container_);
    for (auto& row : rows_)
        row->release();
}

void CompoPUBInGame::showBtnMoiChoi(const std::string& nickName) {
    // Hidden rows have an empty nick after release(), so the visibility checks keep an empty
    // nickName from matching them.
    if (!visible()) return;
    for (auto& row : rows_)
        if (row->visible() && row->nickName == nickName) row->showMoiChoiButton();
}

void CompoPUBInGame::onInvite(int64_t userId, const std::string& nick) {
    // Position, BetCoin and TimeOutInit are read at the tap, so a change made while the list is
    // open counts for the next invite.
    dispatchEvent(kit::MenuInviteEvent(kit::MenuInviteEvent::INVITE,
                                       {{"UserId", userId},
                                        {"NickNames", nick},
                                        {"NickName", ""},
                                        {"TimeOutInit", TimeOutInit},
                                        {"BetCoin", BetCoin},
                                        {"Position", Position}},
                                       true));
    clickSound();
}

void CompoPUBInGame::onMakeFriend(int64_t userId, const std::string& nick) {
    dispatchEvent(kit::MakeFriendEvent(kit::MakeFriendEvent::MAKE_FRIEND,
                                       {{"UserId", userId}, {"NickName", nick}}, true));
    clickSound();
    // The row hides its own button; this entry keeps it hidden when a later list holds the same
    // player.
    requestedFriends_.insert(userId);
}

}  // namespace host
