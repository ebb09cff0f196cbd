/*
 * Shows one game in the lobby's switcher and decides whether a press on it counts as a tap. The
 * constructor builds the background and an empty icon holder; ParseData() fills them and attaches
 * the press and click handlers to open games. onPress() enlarges the item and starts counting
 * pointer moves, restore() puts it back, and onTap() reads that count and the distance travelled
 * before it hands the game id to the callback.
 */
#include "host/lobby/ItemGame.h"

#include <cmath>

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/lobby/LobbyScreen.h"
#include "host/util/ShellLink.h"
#include "host/util/Widgets.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace host {

namespace {

constexpr double kIconScale = 0.67;
constexpr double kHitSize = 200;
constexpr double kIconX = 53;
// With the shift below, growth spreads around a point inside the item, not from its top left
// corner: local 150 lands on 150 * 1.1 - 15 = 150 and stays put.
constexpr double kPressScale = 1.1;
constexpr double kPressShift = 15;
constexpr int kMovesOfADrag = 5;
// A press let go this far from where it began dragged the column, however few its moves.
constexpr double kDragDistance = 12;
// The drawn background's square and the band across its lower part.
constexpr double kBackX = 8;
constexpr double kBackSize = 190;
constexpr double kBandY = 128;
constexpr double kBandHeight = 40;

// The closed game's look: 90 % of the way to grey.
std::shared_ptr<runtime::BitmapData> desaturated(const runtime::BitmapData& picture) {
    // The grey picture is a new bitmap, so the shared source keeps its colours.
    auto out = std::make_shared<runtime::BitmapData>(picture.width(), picture.height(), true, 0);
    const size_t n = size_t(picture.width()) * size_t(picture.height());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t p = picture.pixels()[i];
        const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        const double grey = 0.299 * r + 0.587 * g + 0.114 * b;
        // The result lies between the grey and the channel, so it stays within 0 to 255 without
        // clamping. Pure red (255, 0, 0) has grey 76.2 and becomes (94, 69, 69).
        const auto mix = [&](double c) { return uint32_t(std::lround(grey + (c - grey) * 0.1)); };
        out->pixels()[i] = (p & 0xFF000000u) | (mix(r) << 16) | (mix(g) << 8) | mix(b);
    }
    out->markChanged();
    return out;
}

void clickSound() {
    if (auto* loader = GameLoader::getInstance()) loader->playSoundClick();
}

}  // namespace

ItemGame::ItemGame(LobbyScreen* lobby) : lobby_(lobby) {
    background_ = runtime::ClipLibrary::create("BGListGame");
    background_->setName("BGListGame");
    addChild(background_);
    icon_ = std::make_shared<runtime::Sprite>();
    icon_->setName("icon");
    icon_->setX(kIconX);
    icon_->setMouseChildren(false);
    // Zero alpha keeps the square invisible while still giving the holder a 200 by 200 area when
    // there is no picture.
    icon_->graphics().beginFill(0, 0);
    icon_->graphics().drawRect(0, 0, kHitSize, kHitSize);
    icon_->graphics().endFill();
    addChild(icon_);
}

ItemGame::~ItemGame() = default;

// Call it once per item: the picture, the band and the listeners are added without removing
// earlier ones.
void ItemGame::ParseData(const Entry& content, bool filter, EnterGame enterGame) {
    gameId = content.gameId;
    enterGame_ = std::move(enterGame);
    isOpen_ = content.isOpen;
    available_ = content.available;
    setName("game_" + std::to_string(gameId));
    const bool grey = filter && !isOpen_;
    background_->gotoAndStop(grey ? 2 : 1);
    if (content.imagePath) {
        auto picture = std::make_shared<runtime::Bitmap>(
            grey ? desaturated(*content.imagePath) : content.imagePath, true);
        picture->setScaleX(kIconScale);
        picture->setScaleY(kIconScale);
        // Scaling comes first so that width() measures the scaled picture. One 200 wide becomes
        // 134 and stands at x -17, y 33. With kIconX its middle is at 53 + 50 = 103, the middle of
        // the drawn background (8 + 190 / 2).
        picture->setX(std::trunc((100 - picture->width()) / 2));
        picture->setY(std::trunc((kHitSize - picture->height()) / 2));
        icon_->addChild(picture);
    }
    if (!available_) {
        // Said on the icon itself, at once: the game comes in a later version.
        auto band = std::make_shared<runtime::Sprite>();
        band->setName("notAvailable");
        band->setMouseEnabled(false);
        band->setMouseChildren(false);
        widgets::box(*band, kBackX, kBandY, kBackSize, kBandHeight, 0x000000, 0.72);
        auto label = widgets::text(ShellLink::notAvailableLabel(), 24, 0xFFFFFF, true, kBackSize,
                                   runtime::TextFormatAlign::Center);
        label->setName("notAvailableText");
        label->setX(kBackX);
        label->setY(kBandY + 5);
        band->addChild(label);
        addChild(band);
    }
    // A closed game gets no listeners, whatever the filter; an open but unavailable one goes on
    // and can be tapped.
    if (!isOpen_) return;
    setButtonMode(true);
    addEventListener(runtime::MouseEvent::MOUSE_DOWN, [this](runtime::Event&) { onPress(); });
    addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { onTap(); });
}

// Call it while the item is at rest: during a press x() and y() already hold the shifted place,
// which would then become the resting one.
void ItemGame::resetOriPos() {
    oriX = x();
    oriY = y();
}

void ItemGame::onPress() {
    timeMove = 0;
    if (auto* s = stage()) pressedAt_ = s->pointerPosition();
    // NaN means no resting place was recorded yet, so the first press takes the current one. The
    // shift starts from oriX and oriY, so repeated presses don't add up.
    if (std::isnan(oriX)) resetOriPos();
    setScaleX(kPressScale);
    setScaleY(kPressScale);
    setX(oriX - kPressShift);
    setY(oriY - kPressShift);
    // Listeners left by a press that ended without an up or out would count each move twice.
    pressListeners_.removeAll();
    pressListeners_ +=
        addEventListener(runtime::MouseEvent::MOUSE_UP, [this](runtime::Event&) { restore(); });
    pressListeners_ +=
        addEventListener(runtime::MouseEvent::MOUSE_OUT, [this](runtime::Event&) { restore(); });
    pressListeners_ +=
        addEventListener(runtime::MouseEvent::MOUSE_MOVE, [this](runtime::Event&) { ++timeMove; });
}

// Complements timeMove, which stops counting once the pointer leaves the item. 9 right and 9 down
// is 12.7 and a drag; exactly 12 is still a tap. Off the stage nothing counts as dragged.
bool ItemGame::dragged() const {
    const auto* s = stage();
    if (!s) return false;
    const auto at = s->pointerPosition();
    return std::hypot(at.x - pressedAt_.x, at.y - pressedAt_.y) > kDragDistance;
}

// Runs on release, on leaving the item and again from onTap(), so it must stay harmless when
// repeated. It leaves timeMove alone because onTap() still needs the count.
void ItemGame::restore() {
    setScaleX(1);
    setScaleY(1);
    if (!std::isnan(oriX)) {
        setX(oriX);
        setY(oriY);
    }
    pressListeners_.removeAll();
}

void ItemGame::onTap() {
    clickSound();
    restore();
    auto* loader = GameLoader::getInstance();
    const int present = loader && loader->global ? loader->global->gameID : 0;
    // Tapping the game already being played does nothing beyond the click sound.
    if (gameId == present || timeMove > kMovesOfADrag || dragged()) return;
    // Not there yet: the shell tells the player, and this game's lobby stays.
    if (!available_) {
        if (enterGame_) enterGame_(gameId);
        return;
    }
    // The flag is already set while onBack() runs, and the callback comes last, after the lobby
    // has been told to go back.
    if (loader && loader->global) loader->global->isJoinAnotherGameInLobby = true;
    if (lobby_) {
        lobby_->onBack();
        lobby_->activeFocusListGame(false);
    }
    if (enterGame_) enterGame_(gameId);
}

}  // namespace host
