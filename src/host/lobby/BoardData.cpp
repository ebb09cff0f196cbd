/*
 * Takes a snapshot of a room in the constructor and copies it to a list row on refeshView. Changes
 * to the fields stay invisible until that call. The row is not owned: view is a plain pointer,
 * null while there is no row, and release has to clear it before the row is destroyed.
 */
#include "host/lobby/BoardData.h"

#include "host/api/GlobalConstants.h"

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/RoomInfo.h"
#include "host/lobby/ListBoardNewItem.h"
#include "host/api/TextCut.h"
#include "runtime/net/WireValue.h"

namespace host {

namespace {

constexpr const char* kDefaultPrefix = "Default_";

// The first occurrence of word taken out, or the word added after a blank, as the flag says.
void settleSuffix(std::string& text, const std::string& word, bool wanted) {
    // A word already present is not added twice, which matters because refeshView writes the
    // result back to textRule and may run many times.
    const size_t at = text.find(word);
    if (wanted && at == std::string::npos)
        text += " " + word;
    else if (!wanted && at != std::string::npos)
        text.erase(at, word.size());
}

}  // namespace

BoardData::BoardData(const sorv::RoomPtr& room) {
    const RoomInfo info(room);
    const std::string name = room->getName();
    boardName = name.find(kDefaultPrefix) != std::string::npos ? DEFAULT_BOARD_NAME : name;
    std::string number = name;
    // "Default_12" becomes "12", so boardId is 12 even though the name shown is the default one.
    if (const size_t at = number.find(kDefaultPrefix); at != std::string::npos)
        number.erase(at, std::char_traits<char>::length(kDefaultPrefix));
    const nlohmann::json numberText = number;
    boardId = runtime::wire::looseNumber(&numberText);
    betCoin = info.betCoin();
    textRule = info.rules();
    listNick = info.arrNick();
    numUser = static_cast<uint32_t>(listNick.size());
    roomId = room->getId();
    isLocked = info.oKhoa() == 1;
    roomOwnerID = info.ownerId();
    isDefaultBoard = info.isDefault();
    isSolo = info.isSolo();
    isGopGa = info.isGopGa();
    // Comes after roomOwnerID and listNick are set, since it looks for that id in that list.
    updateOwnerName(listNick);
}

void BoardData::updateOwnerName(const std::vector<UserInBoard>& arrNick) {
    if (arrNick.empty()) {
        ownerName.clear();
        ownerNameFull.clear();
        return;
    }
    for (const auto& user : arrNick) {
        // When no user matches, the loop ends without touching the names, so the last known owner
        // stays.
        if (user.userId() != roomOwnerID) continue;
        ownerNameFull = user.nickName().value_or("");
        ownerName = TextCut::cut(ownerNameFull, 12, "...");
        return;
    }
}

void BoardData::refeshView() {
    if (!view) return;
    auto* loader = GameLoader::getInstance();
    // Nine seats are assumed while there is no session.
    const int32_t maxPlayer = loader && loader->global ? loader->global->maxPlayer : 9;
    const bool seats = !(loader && loader->global && loader->global->gameID == GlobalConstants::TaiXiuId);
    // TaiXiu boards show no seats and solo boards two. The maximum is raised to 0 before the
    // unsigned conversion, as -1 would turn into 4294967295.
    view->setMaxPlayer(!seats ? 0 : isSolo ? 2 : static_cast<uint32_t>(std::max(maxPlayer, 0)));
    view->setBetCoin(betCoin);
    view->roomId = roomId;
    view->setBoardName(boardName);
    view->setNumUser(numUser);
    // Both words are settled before the rule text is handed to the row.
    settleSuffix(textRule, "Solo", isSolo);
    settleSuffix(textRule, "Góp Gà", isGopGa);
    view->setTextRule(textRule);
    view->setHasPassword(hasPassword);
    view->setIsLocked(isLocked);
    view->setVisible(true);
    view->setOwnerName(ownerName);
    view->ownerNameFull = ownerNameFull;
    view->showLook(1);
    view->listNick = listNick;
    view->setVisibleExpandICon(!listNick.empty());
}

}  // namespace host
