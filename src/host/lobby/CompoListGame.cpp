/*
 * Shows a column of game icons in a vertical scroll area and folds it away behind an arrow. Load
 * builds an icon per entry, and arrangeItemGame stacks them in the container, leaving out the game
 * being played. The flag isHide is the shared state: a click on the arrow flips it, and active
 * reads it before letting the scroll area take input again.
 */
#include "host/lobby/CompoListGame.h"

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/lobby/LobbyScreen.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"

namespace host {

namespace {

constexpr double kShownArrowX = 235;
constexpr double kHiddenArrowX = 30;

}  // namespace

CompoListGame::CompoListGame(ItemGame::EnterGame enterGame, LobbyScreen* lobby, double height)
    : enterGame_(std::move(enterGame)), lobby_(lobby), height_(height) {
    setName("compoListGame");
    panel_ = std::make_shared<runtime::Sprite>();
    panel_->setName("panel");
    panel_->graphics().beginFill(0x0E223F, 0.92);
    panel_->graphics().drawRect(0, 0, WIDTH, height_);
    panel_->graphics().endFill();
    addChild(panel_);
    container_ = std::make_shared<runtime::Sprite>();
    container_->setName("iconContainer");
    addChild(container_);
    scroll_ = std::make_shared<kit::IOSScrollArea>(WIDTH, height_, false);
    addChild(scroll_);
    scroll_->Initialize(kit::IOSScrollArea::VERTICAL, container_);
    extendListGame_mc = runtime::ClipLibrary::create("extends_mc");
    extendListGame_mc->setName("extendListGame_mc");
    extendListGame_mc->setButtonMode(true);
    extendListGame_mc->setMouseChildren(false);
    extendListGame_mc->setX(kShownArrowX);
    extendListGame_mc->setY(height_ / 2);
    extendListGame_mc->addEventListener(runtime::MouseEvent::CLICK,
                                        [this](runtime::Event&) { onExtendClick(); });
    addChild(extendListGame_mc);
}

CompoListGame::~CompoListGame() = default;

void CompoListGame::Load(const std::vector<ItemGame::Entry>& data) {
    listItem.clear();
    for (const auto& entry : data) {
        auto item = std::make_shared<ItemGame>(lobby_);
        item->ParseData(entry, true, enterGame_);
        listItem.push_back(std::move(item));
    }
    // Without a loader or its global the id falls back to 0, and then just an entry with id 0
    // would be left out.
    auto* loader = GameLoader::getInstance();
    arrangeItemGame(loader && loader->global ? loader->global->gameID : 0);
}

// Can run again with another id, since the container is emptied first and listItem still holds the
// game that was skipped.
void CompoListGame::arrangeItemGame(int gameId) {
    container_->removeChildren();
    double y = 20;
    for (const auto& item : listItem) {
        // A skipped icon does not advance y, so it leaves no gap.
        if (item->gameId == gameId) continue;
        item->setX(10);
        item->setY(y);
        item->resetOriPos();
        container_->addChild(item);
        // Two icons 100 high stand at y 20 and y 140.
        y += item->height() + 20;
    }
}

std::vector<int> CompoListGame::shownGames() const {
    std::vector<int> ids;
    for (int i = 0; i < container_->numChildren(); ++i)
        if (auto item = std::dynamic_pointer_cast<ItemGame>(container_->getChildAt(i)))
            ids.push_back(item->gameId);
    return ids;
}

void CompoListGame::onExtendClick() {
    if (auto* loader = GameLoader::getInstance()) loader->playSoundClick();
    isHide = !isHide;
    container_->setVisible(!isHide);
    container_->setMouseEnabled(!isHide);
    container_->setMouseChildren(!isHide);
    panel_->setVisible(!isHide);
    scroll_->isActive = !isHide;
    extendListGame_mc->setRotation(isHide ? -180 : 0);
    extendListGame_mc->setX(isHide ? kHiddenArrowX : kShownArrowX);
    // Without a lobby the column still folds; there is just no board list to resize.
    if (!lobby_) return;
    if (isHide)
        lobby_->expandListBoard();
    else
        lobby_->collapseListBoard();
}

void CompoListGame::active() {
    // A hidden column takes no drag over the list beside it.
    scroll_->isActive = !isHide;
}

void CompoListGame::deactive() {
    // Leaves isHide alone, so a later active restores the state the player chose.
    scroll_->isActive = false;
}

}  // namespace host
