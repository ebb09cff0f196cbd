/*
 * Turns the server's room group rows into a strip of clickable entries and keeps track of the
 * marked one. loadRoom() parses the rows into groups_, builds a button for each and then colours
 * them. A click goes to onRoomClick(), which checks the player's coins against the group's minimum
 * and sends a LoadNewRoomEvent either way, with its Error field telling refusal from acceptance.
 * Only an accepted click moves the mark.
 */
#include "host/ui/lobby/headerInfo/HeaderLobbyInfo.h"

#include <cmath>

#include "host/GameLoader.h"
#include "host/Global.h"
#include "host/utils/Widgets.h"
#include "kit/VTolaEvents/LoadNewRoomEvent.h"
#include "runtime/display/DisplayEvents.h"

namespace host {

namespace {

using namespace runtime::wire;

constexpr double kEntryWidth = 150;
constexpr double kEntryHeight = 60;

std::string typeLabel(int32_t type) {
    switch (type) {
        case 5:
            return "Tour";
        case 3:
            return "Vip";
        case 2:
            return "A";
        default:
            return "B";
    }
}

}  // namespace

HeaderLobbyInfo::HeaderLobbyInfo() {
    setName("headerLobbyInfo");
    gameName_ = widgets::text("", 40, 0xFFFFFF, true, 288, runtime::TextFormatAlign::Center);
    gameName_->setY(8);
    addChild(gameName_);
}

HeaderLobbyInfo::~HeaderLobbyInfo() = default;

std::string HeaderLobbyInfo::GameName() const {
    return gameName_->text();
}

void HeaderLobbyInfo::setGameName(const std::string& name) {
    gameName_->setText(name);
}

// Leaves selectionRoom_ alone, so after a reload the entry with the same id is marked again.
void HeaderLobbyInfo::removeAll() {
    for (auto& g : groups_)
        if (g.button && g.button->parent()) removeChild(g.button);
    groups_.clear();
}

// Old entries go first, so the strip never mixes two lists. Going through the rows once per type
// groups them while keeping the server's order inside a type: types 3, 1, 5, 1 give 1, 1, 3, 5.
void HeaderLobbyInfo::loadRoom(const nlohmann::json& listRoom) {
    removeAll();
    // Buckets from left to right: B, A, VIP, Tour; rows of any other type are not shown.
    for (const int32_t type : {1, 2, 3, 5}) {
        for (const auto& row : arrayOrEmpty(listRoom)) {
            if (looseInt32(at(row, 7)) != type) continue;
            Group g;
            g.roomId = looseNumber(at(row, 0));
            g.roomName = looseText(at(row, 1)).value_or("");
            g.serverAndPort = looseText(at(row, 3)).value_or("");
            g.minJoinRoom = looseNumber(at(row, 5));
            // The coin range comes as one text: "1000:5000" gives a minimum of 1000 and a maximum
            // of 5000. Without a colon the whole text is the minimum and the maximum is read as a
            // missing value.
            const std::string range = looseText(at(row, 6)).value_or("");
            const size_t colon = range.find(':');
            const Json low =
                colon == std::string::npos ? Json(range) : Json(range.substr(0, colon));
            const Json high = colon == std::string::npos ? Json() : Json(range.substr(colon + 1));
            g.minCoin = looseNumber(&low);
            g.maxCoin = looseNumber(colon == std::string::npos ? nullptr : &high);
            g.roomType = type;
            groups_.push_back(std::move(g));
        }
    }
    // The name field is 288 wide, so entries start clear of it at 300 and follow every 160: 300,
    // 460, 620.
    double x = 300;
    for (auto& g : groups_) {
        g.button = std::make_shared<runtime::Sprite>();
        g.button->setName("room_" + numberText(g.roomId));
        g.button->setButtonMode(true);
        g.button->setX(x);
        g.button->setY(6);
        // The handler carries the id instead of a reference into groups_, which a later loadRoom()
        // replaces.
        const double id = g.roomId;
        g.button->addEventListener(runtime::MouseEvent::CLICK,
                                   [this, id](runtime::Event&) { onRoomClick(id); });
        auto label = widgets::text(typeLabel(g.roomType) + " · " + g.roomName, 22, 0xFFFFFF, true,
                                   kEntryWidth, runtime::TextFormatAlign::Center);
        label->setName("label");
        label->setY(15);
        g.button->addChild(label);
        addChild(g.button);
        x += kEntryWidth + 10;
    }
    // The new buttons have no background until this call draws it.
    showSelection();
}

std::vector<double> HeaderLobbyInfo::entries() const {
    std::vector<double> ids;
    for (const auto& g : groups_)
        ids.push_back(g.roomId);
    return ids;
}

void HeaderLobbyInfo::SelectionRoom(double roomId) {
    selectionRoom_ = roomId;
    showSelection();
}

// Repaints every entry, so the old mark disappears together with the new one appearing. Before the
// first selection the stored id is NaN, which equals no id, so nothing is marked.
void HeaderLobbyInfo::showSelection() {
    for (auto& g : groups_) {
        auto& graphics = g.button->graphics();
        graphics.clear();
        const bool selected = g.roomId == selectionRoom_;
        widgets::box(*g.button, 0, 0, kEntryWidth, kEntryHeight, selected ? 0xE8B04A : 0x2B4F80, 1,
                     20);
    }
}

// Admins pass without a coin check, and nobody passes before the loader's global exists. In a tour
// room realCoin() is compared instead of coin().
bool HeaderLobbyInfo::IsJoinable(const Group& group) const {
    auto* loader = GameLoader::getInstance();
    if (!loader || !loader->global) return false;
    const auto me = loader->global->MyInfo();
    if (me.isAdmin()) return true;
    const double coin = loader->global->isTourRoom() ? me.realCoin() : me.coin();
    // The sign of the minimum picks the rule. 5000 asks for at least 5000 coins; -5000 admits only
    // players with fewer than 5000. NaN fails both comparisons, so such a group is refused.
    if (group.minJoinRoom >= 0) return coin >= group.minJoinRoom;
    return coin < std::fabs(group.minJoinRoom);
}

void HeaderLobbyInfo::onRoomClick(double roomId) {
    const Group* group = nullptr;
    for (const auto& g : groups_)
        if (g.roomId == roomId) group = &g;
    // A click on the entry already marked does nothing, so the same group is not requested twice
    // in a row.
    if (!group || roomId == selectionRoom_) return;
    if (!IsJoinable(*group)) {
        dispatchEvent(kit::LoadNewRoomEvent(kit::LoadNewRoomEvent::LOAD,
                                            {{"Error", true},
                                             {"RoomName", group->roomName},
                                             {"MinJoinRoom", fromNumber(group->minJoinRoom)}},
                                            true));
        return;
    }
    const nlohmann::json data = {{"MinCoin", fromNumber(group->minCoin)},
                                 {"MaxCoin", fromNumber(group->maxCoin)},
                                 {"RoomId", fromNumber(group->roomId)},
                                 {"RoomName", group->roomName},
                                 {"RoomType", group->roomType},
                                 {"ServerIP", group->serverAndPort},
                                 {"Error", false}};
    // The listener may rebuild the entries: nothing of them is used after it.
    dispatchEvent(kit::LoadNewRoomEvent(kit::LoadNewRoomEvent::LOAD, data, true));
    // Works from the id passed by value, which stays good even if the listener has rebuilt
    // groups_.
    SelectionRoom(roomId);
    if (auto* loader = GameLoader::getInstance()) loader->playSoundClick();
}

}  // namespace host
