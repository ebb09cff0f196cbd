/*
 * Builds the strip from the rows of the room list and turns taps on groups into load events.
 * loadRoom sorts the parsed rows into buckets by type, and arrangeRoom places a bucket as a single
 * button or hands it to createRoomList for a drop-down. A tap on a group is checked by IsJoinable
 * and ends in an event that accepts or refuses, after which an accepted one moves the selection.
 * The clips carry state too: frame 2 marks a selected group, and onRoomClick reads it back.
 */
#include "host/lobby/HeaderLobbyInfo.h"

#include <cmath>

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/util/Widgets.h"
#include "kit/events/LoadNewRoomEvent.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

using namespace runtime::wire;

constexpr double kButtonY = 6;

// Frame 1 the normal look with its label, frame 2 the selected or active one with its own.
void showLook(runtime::MovieClip& clip, int frame) {
    clip.gotoAndStop(frame);
    if (auto normal = clip.getChildByName("lblRoomName")) normal->setVisible(frame == 1);
    if (auto active = clip.getChildByName("lblRoomNameActive")) active->setVisible(frame == 2);
}

std::shared_ptr<runtime::MovieClip> roomButton(const std::string& name, const std::string& label) {
    auto clip = runtime::ClipLibrary::create("RoomBtn");
    clip->setName(name);
    clip->setButtonMode(true);
    clip->setMouseChildren(false);
    // Both fields get the same text, so the label stays the same when showLook swaps them; a clip
    // without one of them is accepted.
    for (const char* field : {"lblRoomName", "lblRoomNameActive"})
        if (auto text = clip->getChildByName<runtime::TextField>(field)) text->setText(label);
    showLook(*clip, 1);
    return clip;
}

const char* typeName(int32_t roomType) {
    switch (roomType) {
        case 1: return "B";
        case 2: return "A";
        case 3: return "Vip";
        default: return "Tour";
    }
}

}  // namespace

// The row is read by position, so the indexes must match the order of the list's columns.
HeaderLobbyInfo::roomDetail::roomDetail(const nlohmann::json& row,
                                        std::function<void(roomDetail&)> onSelect) {
    roomId = looseNumber(at(row, 0));
    roomName = looseText(at(row, 1)).value_or("");
    quantity = looseInt32(at(row, 2));
    serverAndPort = looseText(at(row, 3)).value_or("");
    maxConnection = looseInt32(at(row, 4));
    minJoinRoom = looseNumber(at(row, 5));
    // NaN would fail both comparisons in IsJoinable and shut out everyone but admins; 0 lets in
    // anyone whose coin is not negative.
    if (std::isnan(minJoinRoom)) minJoinRoom = 0;
    rangeOfBet = looseText(at(row, 6)).value_or("");
    // "100:5000" splits into "100" and "5000". Without a colon the whole text is the lower bound
    // and MaxCoin is NaN.
    const size_t colon = rangeOfBet.find(':');
    const Json low(colon == std::string::npos ? rangeOfBet : rangeOfBet.substr(0, colon));
    const Json high(colon == std::string::npos ? std::string() : rangeOfBet.substr(colon + 1));
    MinCoin = looseNumber(&low);
    MaxCoin = colon == std::string::npos ? NaN : looseNumber(&high);
    roomType = looseInt32(at(row, 7));
    selection_mc = roomButton("room_" + numberText(roomId), roomName);
    // The listener keeps a bare pointer to this group, so the clip must not be tapped once the
    // group is gone.
    selection_mc->addEventListener(runtime::MouseEvent::CLICK,
                                   [this, onSelect = std::move(onSelect)](runtime::Event&) {
                                       onSelect(*this);
                                   });
}

HeaderLobbyInfo::HeaderLobbyInfo() {
    setName("headerLobbyInfo");
    gameName_ = widgets::text("", 40, 0xFFFFFF, true, NAME_WIDTH, runtime::TextFormatAlign::Center);
    gameName_->setName("gameName");
    gameName_->setSelectable(false);
    gameName_->setY(8);
    // The name has to be the first child, because removeAll keeps index 0 and drops the rest.
    addChild(gameName_);
}

HeaderLobbyInfo::~HeaderLobbyInfo() = default;

std::string HeaderLobbyInfo::GameName() const {
    return gameName_->text();
}

void HeaderLobbyInfo::setGameName(const std::string& name) {
    gameName_->setText(name);
}

std::vector<std::shared_ptr<HeaderLobbyInfo::roomDetail>>& HeaderLobbyInfo::bucket(
    int32_t roomType) {
    switch (roomType) {
        case 1: return listRoomB;
        case 2: return listRoomA;
        case 3: return listRoomVip;
        // Takes any other type as a tournament, so loadRoom filters unknown types before it calls
        // this.
        default: return listRoomTour;
    }
}

// Clears what is placed but keeps the buckets, so arrangeRoom can build the strip again from them.
void HeaderLobbyInfo::removeAll() {
    removeChildren(1);
    listItems_.clear();
    dropDowns_.clear();
}

void HeaderLobbyInfo::loadRoom(const nlohmann::json& listRoom) {
    removeAll();
    listRoomB.clear();
    listRoomA.clear();
    listRoomVip.clear();
    listRoomTour.clear();
    for (const auto& row : arrayOrEmpty(listRoom)) {
        const int32_t type = looseInt32(at(row, 7));
        // Types other than 1, 2, 3 and 5 are dropped here; otherwise bucket would file them under
        // tournaments.
        if (type != 1 && type != 2 && type != 3 && type != 5) continue;
        bucket(type).push_back(
            std::make_shared<roomDetail>(row, [this](roomDetail& g) { onRoomClick(g); }));
    }
    loaded_ = true;
    arrangeRoom();
}

// Can be repeated without new data: it takes down the placed buttons and drop-downs, then lays out
// the buckets afresh from left to right.
void HeaderLobbyInfo::arrangeRoom() {
    // The parent is checked first because a clip may have been removed or moved under another
    // parent since it was placed.
    for (const auto& item : listItems_)
        if (item->selection_mc->parent() == this) removeChild(item->selection_mc);
    listItems_.clear();
    for (const auto& d : dropDowns_) {
        if (d->button->parent() == this) removeChild(d->button);
        if (d->backdrop && d->backdrop->parent() == this) removeChild(d->backdrop);
    }
    dropDowns_.clear();
    // With a name field 288 wide the first button stands at x 394.
    double x = gameName_->width() + FIRST_GAP;
    for (const int32_t type : {1, 2, 3}) {
        const auto& groups = bucket(type);
        if (groups.size() == 1) {
            auto& clip = groups.front()->selection_mc;
            clip->setX(x);
            clip->setY(kButtonY);
            // A clip that was last in a drop-down may still be hidden.
            clip->setVisible(true);
            addChild(clip);
            listItems_.push_back(groups.front());
            x += clip->width();
        } else if (groups.size() > 1) {
            x = createRoomList(type, x, groups);
        }
    }
    // Even a single tournament gets a drop-down. It comes last, so the returned x is not needed.
    if (!listRoomTour.empty()) createRoomList(5, x - 2, listRoomTour);
}

double HeaderLobbyInfo::createRoomList(int32_t roomType, double xPos,
                                       const std::vector<std::shared_ptr<roomDetail>>& listRoom) {
    auto dropDown = std::make_shared<DropDown>();
    dropDown->roomType = roomType;
    dropDown->groups = listRoom;
    dropDown->button = roomButton(std::string(typeName(roomType)) + "_mc", typeName(roomType));
    dropDown->button->setX(xPos);
    dropDown->button->setY(kButtonY);
    // The groups hang under the button, so a tap on one also reaches it and closes it.
    dropDown->button->setMouseChildren(true);
    // Read before the groups are added, while it is still the height of the button alone. With a
    // button and groups 40 high, the groups stand at y 40, 80 and so on.
    double y = dropDown->button->height();
    for (const auto& g : listRoom) {
        g->selection_mc->setX(0);
        g->selection_mc->setY(y);
        g->selection_mc->setVisible(false);
        dropDown->button->addChild(g->selection_mc);
        y += g->selection_mc->height();
    }
    // A bare pointer will do because dropDowns_ owns the object. A shared one would make a cycle,
    // as the drop-down owns the button and the button holds this listener.
    auto* raw = dropDown.get();
    dropDown->button->addEventListener(runtime::MouseEvent::CLICK,
                                       [this, raw](runtime::Event&) { toggle(*raw); });
    addChild(dropDown->button);
    dropDowns_.push_back(dropDown);
    // Measures the bg child alone, so the groups hanging inside the button cannot push the next
    // one away.
    return xPos + dropDown->button->getChildByName("bg")->width();
}

// Returns null when the type has no drop-down, as with a single B group. The pointer is borrowed
// and ends with the next arrangeRoom or removeAll.
HeaderLobbyInfo::DropDown* HeaderLobbyInfo::dropDown(int32_t roomType) {
    for (const auto& d : dropDowns_)
        if (d->roomType == roomType) return d.get();
    return nullptr;
}

// Searches the buckets, so it also finds groups in closed drop-downs. A NaN id matches nothing.
std::shared_ptr<HeaderLobbyInfo::roomDetail> HeaderLobbyInfo::group(double roomId) const {
    for (const auto* list : {&listRoomB, &listRoomA, &listRoomVip, &listRoomTour})
        for (const auto& g : *list)
            if (g->roomId == roomId) return g;
    return nullptr;
}

std::vector<std::string> HeaderLobbyInfo::placed() const {
    std::vector<std::pair<double, std::string>> items;
    for (const auto& g : listItems_) items.emplace_back(g->selection_mc->x(), g->selection_mc->name());
    for (const auto& d : dropDowns_) items.emplace_back(d->button->x(), d->button->name());
    // Pairs compare by x first and by name when the x is equal.
    std::sort(items.begin(), items.end());
    std::vector<std::string> names;
    for (auto& [x, name] : items) names.push_back(name);
    return names;
}

void HeaderLobbyInfo::hideAllDropDown(int32_t roomType) {
    for (const auto& d : dropDowns_)
        if (d->isOpen && d->roomType != roomType) close(*d);
}

void HeaderLobbyInfo::toggle(DropDown& dropDown) {
    // Runs first, so at most one drop-down is open; the tapped one is exempt and is handled below.
    hideAllDropDown(dropDown.roomType);
    if (dropDown.isOpen) {
        close(dropDown);
        return;
    }
    const auto bg = dropDown.button->getChildByName("bg");
    // One part for the button and one per group: a bg 40 high with three groups gives a backdrop
    // of 160.
    const double count = 1 + static_cast<double>(dropDown.groups.size());
    dropDown.backdrop = std::make_shared<runtime::Shape>();
    dropDown.backdrop->graphics().beginFill(0x000000, 0.2);
    dropDown.backdrop->graphics().drawRect(dropDown.button->x(), dropDown.button->y(), bg->width(),
                                           bg->height() * count);
    dropDown.backdrop->graphics().endFill();
    // Taking the button's own index puts the backdrop directly behind it.
    addChildAt(dropDown.backdrop, getChildIndex(dropDown.button.get()));
    for (const auto& g : dropDown.groups) g->selection_mc->setVisible(true);
    dropDown.isOpen = true;
    showLook(*dropDown.button, 2);
}

void HeaderLobbyInfo::close(DropDown& dropDown) {
    if (dropDown.backdrop && dropDown.backdrop->parent()) removeChild(dropDown.backdrop);
    dropDown.backdrop.reset();
    bool holdsSelected = false;
    for (const auto& g : dropDown.groups) {
        g->selection_mc->setVisible(false);
        holdsSelected = holdsSelected || g->roomId == selectionRoom_;
    }
    dropDown.isOpen = false;
    // A drop-down that holds the selected group keeps frame 2 when closed, so the player still
    // sees where the selection is.
    if (!holdsSelected) showLook(*dropDown.button, 1);
}

// Remembers the id even before a list is loaded, but painting has to wait until there are groups.
// An id that matches none sets all the looks back to normal.
void HeaderLobbyInfo::SelectionRoom(double roomId) {
    selectionRoom_ = roomId;
    if (!loaded_) return;
    for (const int32_t type : {2, 5, 1, 3}) {
        bool holds = false;
        for (const auto& g : bucket(type)) {
            const bool selected = g->roomId == roomId;
            showLook(*g->selection_mc, selected ? 2 : 1);
            holds = holds || selected;
        }
        // The drop-down's button follows its groups, so it is marked when one of them is selected.
        if (auto* d = dropDown(type)) showLook(*d->button, holds ? 2 : 1);
    }
}

// Without a loader or its global the answer is no, for admins too, since the player's data comes
// from there.
bool HeaderLobbyInfo::IsJoinable(const roomDetail& group) const {
    auto* loader = GameLoader::getInstance();
    if (!loader || !loader->global) return false;
    const auto me = loader->global->MyInfo();
    if (me.isAdmin()) return true;
    const double coin = loader->global->isTourRoom() ? me.realCoin() : me.coin();
    // The sign of minJoinRoom chooses the rule: 500 asks for at least 500 coins, while -500 admits
    // players with less than 500.
    if (group.minJoinRoom >= 0) return coin >= group.minJoinRoom;
    return coin < std::fabs(group.minJoinRoom);
}

void HeaderLobbyInfo::onRoomClick(roomDetail& group) {
    // Frame 2 means the group is already selected, so another tap raises no event.
    if (group.selection_mc->currentFrame() == 2) return;
    if (!IsJoinable(group)) {
        // A refusal has the same event type as an acceptance, so listeners have to look at "Error"
        // first. The selection stays as it was and no click sound is played.
        kit::LoadNewRoomEvent refusal(kit::LoadNewRoomEvent::LOAD,
                                      {{"Error", true},
                                       {"RoomName", group.roomName},
                                       {"MinJoinRoom", fromNumber(group.minJoinRoom)}},
                                      true);
        dispatchEvent(refusal);
        return;
    }
    const double roomId = group.roomId;
    kit::LoadNewRoomEvent event(kit::LoadNewRoomEvent::LOAD,
                                {{"MinCoin", fromNumber(group.MinCoin)},
                                 {"MaxCoin", fromNumber(group.MaxCoin)},
                                 {"RoomId", fromNumber(group.roomId)},
                                 {"RoomName", group.roomName},
                                 {"RoomType", group.roomType},
                                 {"ServerIP", group.serverAndPort},
                                 {"Error", false}},
                                true);
    // The listener may rebuild the strip: only the id is used after it.
    dispatchEvent(event);
    // Comes after the dispatch so that the look is applied to whatever strip the listener has left
    // in place.
    SelectionRoom(roomId);
    if (auto* loader = GameLoader::getInstance()) loader->playSoundClick();
}

}  // namespace host
