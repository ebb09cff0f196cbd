/*
 * Turns a JSON array of games into a column of clickable entries and tracks which one is selected.
 * A click moves the highlight and then asks the owning board to load its user tab. The board can
 * read the chosen entry, with its id and list, through currentselected(), which stays null until a
 * non-empty array has been given to init().
 */
#include "shell/leaderboard/MenuItem.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "shell/leaderboard/CompoLeaderBoard.h"

namespace shell {

using namespace runtime::wire;

itemMenuGame::itemMenuGame() {
    setName("itemMenuGame");
    itemMenu_ = runtime::ClipLibrary::create("ItemMenuGame_mc");
    itemMenu_->setName("itemMenu");
    addChild(itemMenu_);
    setMouseChildren(false);
    setButtonMode(true);
    unselected();
}

// The text field is looked up after the frame jump, so the color goes to the field the clip has at
// that frame.
void itemMenuGame::draw(int frame, uint32_t color) {
    itemMenu_->gotoAndStop(frame);
    if (auto field = itemMenu_->getChildByName<runtime::TextField>("txtGameName"))
        field->setTextColor(color);
}

void itemMenuGame::selected() {
    selected_ = true;
    draw(2, SELECTED_COLOR);
}

void itemMenuGame::unselected() {
    selected_ = false;
    draw(1, 0xFFFFFF);
}

void itemMenuGame::setGamename(const std::string& name) {
    if (auto field = itemMenu_->getChildByName<runtime::TextField>("txtGameName"))
        field->setText(name);
}

std::string itemMenuGame::gamename() const {
    auto field = itemMenu_->getChildByName<runtime::TextField>("txtGameName");
    return field ? field->text() : "";
}

MenuItem::MenuItem(CompoLeaderBoard& owner, std::shared_ptr<runtime::MovieClip> background,
                   std::shared_ptr<runtime::Sprite> container)
    : owner_(owner), bgLeaderBoard_(std::move(background)), container_(std::move(container)) {}

void MenuItem::init(const nlohmann::json& games) {
    // Anything but an array leaves the menu empty and the selection null.
    if (!games.is_array()) return;
    for (size_t i = 0; i < games.size(); ++i) {
        const auto& game = games[i];
        auto item = std::make_shared<itemMenuGame>();
        // Entries stack by index: the third one (i = 2) sits at 75 * 2 = 150.
        item->setY(itemMenuGame::HEIGHT * static_cast<double>(i));
        item->gameid = textFromAny(member(game, "gameid"));
        item->data = arrayOrEmpty(member(game, "list"));
        item->setGamename(textFromAny(member(game, "gamename")));
        // The listener belongs to the item, so a strong pointer in it would make the item keep
        // itself alive.
        std::weak_ptr<itemMenuGame> weak = item;
        item->addEventListener(runtime::MouseEvent::CLICK, [this, weak](runtime::Event&) {
            if (auto it = weak.lock()) onItem(it);
        });
        container_->addChild(item);
        items_.push_back(item);
    }
    // The first game is highlighted directly, without onItem(), so no load is requested here.
    if (!items_.empty()) {
        currentselected_ = items_.front();
        currentselected_->selected();
    }
}

void MenuItem::onItem(const std::shared_ptr<itemMenuGame>& item) {
    // A click on the game already selected neither redraws nor reloads.
    if (item == currentselected_) return;
    currentselected_ = item;
    for (const auto& each : items_)
        each->unselected();
    item->selected();
    owner_.loadItem(CompoLeaderBoard::TAB_USER);
}

void MenuItem::show() {
    bgLeaderBoard_->gotoAndStop(2);
    container_->setVisible(true);
}

void MenuItem::hide() {
    bgLeaderBoard_->gotoAndStop(1);
    container_->setVisible(false);
}

}  // namespace shell
