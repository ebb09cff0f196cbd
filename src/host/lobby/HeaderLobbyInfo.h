#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kit/disposable/VTSprite.h"
#include "runtime/net/WireValue.h"

namespace runtime {
class MovieClip;
class Shape;
class TextField;
}  // namespace runtime

namespace host {

// The lobby's top strip: the game's name and the room groups of the "lgi" list, bucketed by
// room type (B, A, Vip as a button of their own or a drop-down, tournaments always in one);
// a tap on a group the player may enter raises "LoadNewRoomEvent".
class HeaderLobbyInfo : public kit::VTSprite {
  public:
    static constexpr double NAME_WIDTH = 288;
    static constexpr double FIRST_GAP = 106;

    // One group of the list.
    class roomDetail {
      public:
        roomDetail(const nlohmann::json& row, std::function<void(roomDetail&)> onSelect);

        double roomId = 0;
        std::string roomName;
        int32_t quantity = 0;
        std::string serverAndPort;
        int32_t maxConnection = 0;
        double minJoinRoom = 0;
        std::string rangeOfBet;
        double MinCoin = runtime::wire::NaN;
        double MaxCoin = runtime::wire::NaN;
        int32_t roomType = 0;
        std::shared_ptr<runtime::MovieClip> selection_mc;
    };

    // A drop-down of one room type.
    struct DropDown {
        int32_t roomType = 0;
        bool isOpen = false;
        std::shared_ptr<runtime::MovieClip> button;
        std::vector<std::shared_ptr<roomDetail>> groups;
        std::shared_ptr<runtime::Shape> backdrop;
    };

    HeaderLobbyInfo();
    ~HeaderLobbyInfo() override;

    std::string GameName() const;
    void setGameName(const std::string& name);
    void loadRoom(const nlohmann::json& listRoom);
    void SelectionRoom(double roomId);
    double selectionRoom() const { return selectionRoom_; }
    void removeAll();
    void arrangeRoom();
    double createRoomList(int32_t roomType, double xPos,
                          const std::vector<std::shared_ptr<roomDetail>>& listRoom);
    void hideAllDropDown(int32_t roomType);

    // What the strip shows, left to right: the buttons placed directly (a group's own or a
    // drop-down's), by name.
    std::vector<std::string> placed() const;
    DropDown* dropDown(int32_t roomType);
    std::shared_ptr<roomDetail> group(double roomId) const;
    const std::vector<std::shared_ptr<roomDetail>>& listItems() const { return listItems_; }

  private:
    std::vector<std::shared_ptr<roomDetail>>& bucket(int32_t roomType);
    bool IsJoinable(const roomDetail& group) const;
    void onRoomClick(roomDetail& group);
    void toggle(DropDown& dropDown);
    void close(DropDown& dropDown);

    std::shared_ptr<runtime::TextField> gameName_;
    std::vector<std::shared_ptr<roomDetail>> listRoomB, listRoomA, listRoomVip, listRoomTour;
    std::vector<std::shared_ptr<roomDetail>> listItems_;
    std::vector<std::shared_ptr<DropDown>> dropDowns_;
    double selectionRoom_ = runtime::wire::NaN;
    bool loaded_ = false;
};

}  // namespace host
