#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kit/manager/VTSprite.h"
#include "runtime/net/WireValue.h"

namespace runtime {
class TextField;
}

namespace host {

// The lobby's top strip: the game's name and one entry per room group the server offers.
class HeaderLobbyInfo : public kit::VTSprite {
  public:
    HeaderLobbyInfo();
    ~HeaderLobbyInfo() override;

    std::string GameName() const;
    void setGameName(const std::string& name);
    // Marks the group with that room id.
    void SelectionRoom(double roomId);
    double selectionRoom() const { return selectionRoom_; }
    // Rebuilds the entries from the "lgi" rows.
    void loadRoom(const nlohmann::json& listRoom);
    void removeAll();
    // A tap on the entry of that group (what a press and release on it does).
    void onRoomClick(double roomId);
    // The room ids of the entries, in order.
    std::vector<double> entries() const;

  private:
    struct Group {
        double roomId;
        std::string roomName;
        std::string serverAndPort;
        double minJoinRoom;
        double minCoin, maxCoin;
        int32_t roomType;
        std::shared_ptr<runtime::Sprite> button;
    };
    bool IsJoinable(const Group& group) const;
    void showSelection();

    std::shared_ptr<runtime::TextField> gameName_;
    std::vector<Group> groups_;
    double selectionRoom_ = runtime::wire::NaN;
};

}  // namespace host
