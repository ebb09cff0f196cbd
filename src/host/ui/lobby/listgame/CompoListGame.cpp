/*
 * Shows the other games as a column of tiles and hands the chosen game id to a callback. Load()
 * and arrangeItemGame() both end in layout(), which rebuilds the tiles and skips the current game.
 * A tile click first makes the lobby step back and then runs the callback. The extend button hides
 * or shows the column and tells the lobby to widen or narrow its board list to match.
 */
#include "host/ui/lobby/listgame/CompoListGame.h"

#include "host/GameLoader.h"
#include "host/Global.h"
#include "host/ui/LobbyScreen.h"
#include "host/utils/Widgets.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayEvents.h"

namespace host {

namespace {

constexpr double kTile = 150;
constexpr double kGap = 14;

}  // namespace

CompoListGame::CompoListGame(std::function<void(int)> action, LobbyScreen* lobby, double height)
    : action_(std::move(action)), lobby_(lobby), height_(height) {
    // The narrow strip is drawn on this sprite and the wide one on column_, so hiding column_
    // leaves the 65 wide strip with the button on it. The button is added last to lie above the
    // column.
    widgets::box(*this, 0, 0, CLOSED_WIDTH, height_, 0x0E223F, 0.9);
    column_ = std::make_shared<runtime::Sprite>();
    widgets::box(*column_, 0, 0, OPEN_WIDTH, height_, 0x0E223F, 0.9);
    addChild(column_);
    extend_ = widgets::button(
        "≡", 50, 50, [this] { onExtendClick(); }, 30);
    extend_->setName("btnExtend");
    extend_->setX(7);
    extend_->setY(8);
    addChild(extend_);
}

CompoListGame::~CompoListGame() = default;

void CompoListGame::Load(std::vector<Tile> tiles) {
    tiles_ = std::move(tiles);
    layout();
}

void CompoListGame::arrangeItemGame(int gameId) {
    currentGame_ = gameId;
    layout();
}

// Uses the same filter as layout(), so the ids match the tiles on screen in order.
std::vector<int> CompoListGame::shownGames() const {
    std::vector<int> ids;
    for (const auto& t : tiles_)
        if (t.gameId != currentGame_) ids.push_back(t.gameId);
    return ids;
}

void CompoListGame::layout() {
    column_->removeChildren();
    // The tiles start below the button, which ends at 58, and step by 164: 70, 234, 398.
    double y = 70;
    for (const auto& tile : tiles_) {
        if (tile.gameId == currentGame_) continue;
        auto item = std::make_shared<runtime::Sprite>();
        item->setName("game_" + std::to_string(tile.gameId));
        widgets::box(*item, 0, 0, kTile, kTile, 0x244A7A, 1, 24);
        if (tile.picture) {
            auto picture = std::make_shared<runtime::Bitmap>(tile.picture, true);
            picture->setWidth(kTile - 10);
            picture->setHeight(kTile - 10);
            picture->setX(5);
            picture->setY(5);
            item->addChild(picture);
        } else {
            auto label = widgets::text(Global::GetGameName(tile.gameId), 26, 0xFFFFFF, true, kTile,
                                       runtime::TextFormatAlign::Center);
            label->setY(kTile / 2 - 16);
            item->addChild(label);
        }
        // A closed game is only dimmed; its tile still takes clicks.
        if (!tile.isOpen) item->setAlpha(0.5);
        item->setButtonMode(true);
        const int id = tile.gameId;
        item->addEventListener(runtime::MouseEvent::CLICK,
                               [this, id](runtime::Event&) { onTileClick(id); });
        item->setX((OPEN_WIDTH - kTile) / 2);
        item->setY(y);
        y += kTile + kGap;
        column_->addChild(item);
    }
}

// The sound plays even when the column is inactive or the tile is the current game; nothing else
// happens then. The global flag is set before onBack(), so code run by the lobby can already see
// that another game is being joined.
void CompoListGame::onTileClick(int gameId) {
    auto* loader = GameLoader::getInstance();
    if (loader) loader->playSoundClick();
    if (!isActive_ || gameId == currentGame_) return;
    if (loader && loader->global) loader->global->isJoinAnotherGameInLobby = true;
    if (lobby_) {
        lobby_->onBack();
        lobby_->activeFocusListGame(false);
    }
    if (action_) action_(gameId);
}

void CompoListGame::onExtendClick() {
    auto* loader = GameLoader::getInstance();
    if (loader) loader->playSoundClick();
    // Flipped first, because the column's visibility and the lobby call both follow the new value.
    // An open column narrows the board list and a closed one widens it.
    isOpen_ = !isOpen_;
    column_->setVisible(isOpen_);
    if (!lobby_) return;
    if (isOpen_)
        lobby_->collapseListBoard();
    else
        lobby_->expandListBoard();
}

}  // namespace host
