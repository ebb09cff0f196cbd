/*
 * Hosts the running game module on the table background and lays the shared widgets around it:
 * back button, header and bottom bars, star, jackpot, lock and notice. Calls from outside are
 * passed on to the game through IGame if one is set. The widgets are made on first access, and
 * some accessors also set position and depth anew, so calling them has visible effects and their
 * order matters. refreshUI brings the screen up for a board and clearUI empties it again. Sizes
 * and session state come from the GameLoader, which must outlive the screen.
 */
#include "host/board/GameScreen.h"

#include <cmath>
#include <stdexcept>

#include "host/seat/CompoMenuMyInfo.h"
#include "host/board/CompoSettingM.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/api/IGame.h"
#include "host/board/CompoBottomBarInGame.h"
#include "host/board/CompoHeaderBarInGame.h"
#include "host/session/ServerRequests.h"
#include "host/board/CompoMatchResult.h"
#include "host/session/GlobalComponents.h"
#include "host/jackpot/Jackpot.h"
#include "host/star/Star_mc.h"
#include "host/util/Widgets.h"
#include "kit/events/HeaderEvent.h"
#include "kit/format/Format.h"
#include "runtime/core/Loop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/platform/Device.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

constexpr double kNoticeMs = 3000;

// One tile of the table's repeating pattern: diagonal bands in two shades.
std::shared_ptr<runtime::BitmapData> patternTile(bool blue) {
    constexpr int size = 64;
    const uint32_t dark = blue ? 0xFF0D3B66 : 0xFF6B1F24;
    const uint32_t light = blue ? 0xFF14507F : 0xFF86292F;
    auto tile = std::make_shared<runtime::BitmapData>(size, size, false, dark);
    // Pixels whose x + y falls in an even band of 16 become light: a sum of 20 is in band 1 and
    // stays dark, 35 is in band 2 and turns light. The bands repeat every 32 pixels, which divides
    // 64, so neighbouring tiles join without a seam.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (((x + y) / 16) % 2 == 0) tile->setPixel32(x, y, light);
    return tile;
}

}  // namespace

GameScreen::GameScreen(GameLoader& gameLoader) : gameLoader_(gameLoader) {
    // Only one screen may exist at a time. The next one can be made once the destructor has
    // cleared instance_.
    if (instance_) throw std::logic_error(INSTANCE_ERROR);
    instance_ = this;
    setName("GameScreen");
    background_ = std::make_shared<runtime::Sprite>();
    background_->setName("background");
    // Presses go past the background to whatever else can take them.
    background_->setMouseEnabled(false);
    addChild(background_);
}

GameScreen::~GameScreen() {
    if (noticeTimer_) {
        // At shutdown the loop may already be gone, and then there is no timeout left to clear.
        if (auto* loop = runtime::Loop::currentOrNull()) loop->clearTimeout(noticeTimer_);
    }
    if (instance_ == this) instance_ = nullptr;
}

bool GameScreen::isMobile() {
    const auto& maker = runtime::DeviceInfo::current().manufacturer;
    return maker.find("iOS") != std::string::npos || maker.find("Android") != std::string::npos;
}

void GameScreen::stageChanged(bool onStage) {
    // Building waits for the first time on stage and happens once; leaving and coming back keeps
    // the same widgets.
    if (onStage && !built_) build();
}

void GameScreen::build() {
    built_ = true;
    // A game set earlier is normally a child already. One that has lost its place is added before
    // the buttons, so that they lie above it.
    if (gameObject_ && gameObject_->parent() != this) addChild(gameObject_);
    const double scale = gameLoader_.appScaleSize;

    back_ = runtime::ClipLibrary::create("BtnBack_mc");
    back_->setName("btnBack");
    back_->setScaleX(scale);
    back_->setScaleY(scale);
    back_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        gameLoader_.playSoundClick();
        // The event goes out through the loader, not through this screen, so listeners have to be
        // on the loader.
        gameLoader_.dispatchEvent(kit::HeaderEvent(kit::HeaderEvent::GO_BACK_TO_PHONGCHO, nullptr));
    });
    addChild(back_);

    notice_MC_ = std::make_shared<runtime::Sprite>();
    notice_MC_->setName("notice_MC");
    // A passing word: presses reach what lies under it (a seat to sit at).
    notice_MC_->setMouseEnabled(false);
    notice_MC_->setMouseChildren(false);
    auto background = std::make_shared<runtime::Sprite>();
    background->setName("background");
    widgets::box(*background, 0, 0, 500, 95, 0x0B1A33, 0.85, 24);
    notice_MC_->addChild(background);
    noticeText_ =
        widgets::text("", 30, 0xFFFFFF, false, 470, runtime::TextFormatAlign::Center, true);
    noticeText_->setName("textInfo");
    // The field keeps a fixed 470 by 75 box, because verticalAlignTextField centres the text by
    // comparing the field's height with that of its text.
    noticeText_->setAutoSize(runtime::TextFieldAutoSize::None);
    noticeText_->setWidth(470);
    noticeText_->setHeight(75);
    noticeText_->setX(15);
    notice_MC_->addChild(noticeText_);
    notice_MC_->setX(back_->width() + gameLoader_.getScaleHorizontal(10));
    notice_MC_->setY(gameLoader_.getScaleVertical(10));
    notice_MC_->setScaleX(scale);
    notice_MC_->setScaleY(scale);
    notice_MC_->setVisible(false);
    addChild(notice_MC_);

    // The accessor makes the bar at this point; it stays hidden until refreshUI shows it.
    compoBottomBarInGame()->setVisible(false);
    gameLoader_.globalComponents->compoMenuMyInfo()->setVisible(false);

    addEventListener(CompoUserInfoPlay::COLLAPSE_EXPAND,
                     [this](runtime::Event&) { gameLoader_.playSoundClick(); });
}

void GameScreen::setGame(std::shared_ptr<runtime::DisplayObject> game,
                         const nlohmann::json& gameConfig) {
    if (gameObject_ && gameObject_->parent() == this) removeChild(gameObject_);
    gameObject_ = std::move(game);
    // game_ is a second view of the object that gameObject_ owns, so the two must always change
    // together. A null game leaves both null.
    game_ = dynamic_cast<IGame*>(gameObject_.get());
    if (gameObject_ && !game_)
        throw std::invalid_argument("the game module's main object does not implement IGame");
    // The game is on the screen before it receives its configuration.
    if (gameObject_) addChild(gameObject_);
    if (game_) game_->setGameConfig(gameConfig);
}

// --- forwarded to the game ---

void GameScreen::playMove(const nlohmann::json& content) {
    // This and the forwarders below accept a missing game: commands then do nothing, and queries
    // give null, false, 0 or an empty string.
    if (game_) game_->playMove(content);
}

std::shared_ptr<runtime::DisplayObject> GameScreen::getChildObjectbyName(const std::string& name) {
    return game_ ? game_->getChildObjectbyName(name) : nullptr;
}

void GameScreen::setInterfaceBoard(bool value) {
    if (game_) game_->setInterfaceBoard(value);
}

void GameScreen::setCardStyle(bool value) {
    if (game_) game_->setCardStyle(value);
}

bool GameScreen::getInterfaceBoard() {
    return game_ && game_->getInterfaceBoard();
}

bool GameScreen::getCardStyle() {
    return game_ && game_->getCardStyle();
}

std::string GameScreen::updateInterfaceWhenEndMatchAndGetResultString(
    const nlohmann::json& resultData, const std::string& moreInfo) {
    return game_ ? game_->updateInterfaceWhenEndMatchAndGetResultString(resultData, moreInfo) : "";
}

void GameScreen::processGameDataForViewer(const nlohmann::json& content) {
    if (game_) game_->processGameDataForViewer(content);
}

void GameScreen::updateCompoUserInfoPlay(double userId) {
    if (game_) game_->updateCompoUserInfoPlay(userId);
}

void GameScreen::setLockBoard(bool isLocked) {
    if (game_) game_->setLockBoard(isLocked);
}

void GameScreen::addUserSit(double userId) {
    if (game_) game_->addUserSit(userId);
    // The new player's panel needs its currency and user kind as well, so all seats are gone
    // through again.
    updateCurrencyAllCompoUserInfoPlay();
}

void GameScreen::updateBoardOwner(double previousOwnerId, double newOwnerId) {
    if (game_) game_->updateBoardOwner(previousOwnerId, newOwnerId);
}

void GameScreen::updateDealerUser(double userId) {
    if (game_) game_->setDisplayDealerButton(userId);
}

bool GameScreen::isPlaying(double userId) {
    return game_ && game_->isPlaying(userId);
}

int32_t GameScreen::getTotalPlayer() {
    return game_ ? game_->getTotalPlayer() : 0;
}

void GameScreen::updatePosition(const sorv::RoomPtr& room, bool hasEffect) {
    // No room is passed on as an empty player list, so the game is still told to update its seats.
    if (game_)
        game_->updatePosition(room ? room->getPlayerList() : std::vector<sorv::UserPtr>{},
                              hasEffect);
    updateCurrencyAllCompoUserInfoPlay();
}

void GameScreen::userLeaveGame(double userId, int32_t position) {
    if (game_) game_->userLeaveGame(userId, position);
}

void GameScreen::handleUnknownObject(const std::string& cmd, const nlohmann::json& content) {
    if (game_) game_->handleUnknownObject(cmd, content);
}

void GameScreen::hideStartButton() {
    if (game_) game_->hideStartButton();
}

void GameScreen::updateCurrencyAllCompoUserInfoPlay() {
    const auto& global = *gameLoader_.global;
    const int32_t kind = global.MyInfo().userKind();
    // Seats count from 1 and are found by name, such as "compoUserInfoPlay_3". A seat without a
    // panel is skipped.
    for (int position = 1; position <= global.maxPlayer; ++position) {
        auto panel = std::dynamic_pointer_cast<CompoUserInfoPlay>(
            getChildObjectbyName("compoUserInfoPlay_" + std::to_string(position)));
        if (!panel) continue;
        panel->setCurrency(global.currency());
        panel->MyInfoUserType = kind;
    }
}

// --- the screen ---

void GameScreen::removeToolTest() {
    // Nothing is removed here: the panel is shown to users with a tool kind above 0 and hidden
    // from the others.
    if (auto panel = getChildObjectbyName("chiaBaiTest"))
        panel->setVisible(gameLoader_.global->MyInfo().toolKind() > 0);
}

void GameScreen::refreshUI() {
    auto& global = *gameLoader_.global;
    removeToolTest();
    auto header = compoHeaderBarInGame();
    header->SetBetCoin(kit::Format::MobileCoinFormat(global.getRoomBetCoin()));
    header->ShowAll();
    header->setVisible(!(global.isGameTaiXiu() || global.isTourRoom()));
    compoBottomBarInGame()->setVisible(true);
    // The notice is hidden below, so its pending timeout goes too; left running, it could close a
    // later notice too early.
    if (noticeTimer_) {
        runtime::Loop::current().clearTimeout(noticeTimer_);
        noticeTimer_ = 0;
    }
    if (notice_MC_) notice_MC_->setVisible(false);
    if (back_) {
        // Adding the button again brings it to the top, and the header goes right beneath it: with
        // 8 children they end at 7 and 6. This comes after the bottom bar's accessor, which raises
        // that bar to the top.
        addChild(back_);
        setChildIndex(header.get(), numChildren() - 2);
    }
    // Called last, because the accessor places the star by the header's final depth.
    starMC()->show();
}

void GameScreen::clearUI() {
    txtMatchInfo()->setText("");
    gameLoader_.global->resetBoardInfo();
    if (game_) game_->clearUI();
    // The result dialog's "do not show again" keeps what the player chose.
    compoHeaderBarInGame()->ClearAll();
    auto bottom = compoBottomBarInGame();
    bottom->reset();
    bottom->setVisible(false);
    starMC()->reset();
}

void GameScreen::setNotice(const std::string& text) {
    // Before the screen is built there is no notice to show, and the text is dropped.
    if (!notice_MC_) return;
    // Each new text gets its full time: one that comes 2 seconds after another closes 5 seconds
    // after the first.
    if (noticeTimer_) runtime::Loop::current().clearTimeout(noticeTimer_);
    notice_MC_->setVisible(true);
    addChild(notice_MC_);
    // The alignment below adds to the current y, so the shift of the previous text has to be taken
    // back first.
    noticeText_->setY(0);
    noticeText_->setText(text);
    // The token expires with the screen, so a late callback returns before it touches any member.
    std::weak_ptr<bool> alive = alive_;
    noticeTimer_ = runtime::Loop::current().setTimeout(
        [this, alive] {
            if (!alive.lock()) return;
            // The timeout has fired and its id is spent; zero keeps later code from clearing it.
            noticeTimer_ = 0;
            notice_MC_->setVisible(false);
        },
        kNoticeMs);
    verticalAlignTextField(*noticeText_);
}

void GameScreen::verticalAlignTextField(runtime::TextField& field) {
    // A text 35 high in the 75 high field moves down by 20. One 95 high would move up by 10, above
    // the background, and is put back to 0.
    field.setY(field.y() + std::round((field.height() - field.textHeight()) / 2));
    if (auto background = notice_MC_->getChildByName("background"))
        if (field.y() < background->y()) field.setY(0);
}

void GameScreen::InitBg() {
    auto& global = *gameLoader_.global;
    const bool blue = global.IdBg == 1;
    // Keeps the id that was last painted.
    paintedBg_ = global.IdBg;
    auto& g = background_->graphics();
    // Without this each repaint would be drawn on top of the earlier ones.
    g.clear();
    const double width = gameLoader_.surfaceWidth();
    const double height = gameLoader_.surfaceHeight();
    runtime::Matrix m;
    // Only the pattern is turned, by 2.38 radians; the rectangle stays straight and covers the
    // surface. Its size is read on each call, so a changed surface needs another call.
    m.rotate(-2.38);
    g.beginBitmapFill(patternTile(blue), m, true, true);
    g.drawRect(0, 0, width, height);
    g.endFill();
}

void GameScreen::updateMatchId(const std::string& roomName, double matchId, bool isDefault) {
    auto& global = *gameLoader_.global;
    std::string board = roomName;
    if (isDefault) {
        // The names of default rooms carry the board number between the first two underscores:
        // "A_12_x" gives "12", and so does "A_12". A name without an underscore is used whole.
        const size_t first = roomName.find('_');
        if (first != std::string::npos) {
            const size_t next = roomName.find('_', first + 1);
            board = roomName.substr(
                first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
        }
    }
    const std::string match =
        matchId == 0 || std::isnan(matchId) ? "" : runtime::wire::numberText(matchId);
    // Only the board number is blanked here; the match id is still shown.
    if (global.isVongGiauMat()) board.clear();
    auto info = txtMatchInfo();
    if (global.isGameTaiXiu()) {
        info->setText("ID: " + match);
        // The parent is the holder that txtMatchInfo made around the field, so the two are shown
        // and hidden as one.
        if (info->parent()) info->parent()->setVisible(true);
    } else {
        info->setText("");
        if (info->parent()) info->parent()->setVisible(false);
    }
    auto header = compoHeaderBarInGame();
    header->SetBoardID(board);
    header->SetMatchID(match);
    header->SetBetCoin(kit::Format::MobileCoinFormat(global.getRoomBetCoin()));
}

void GameScreen::enableCompoSettings(bool) {
    auto& global = *gameLoader_.global;
    auto dialog = gameLoader_.globalComponents->compoSetting();
    const auto me = global.MyInfo();
    // The argument is ignored; the rights follow from the player's present role. The owner of a
    // default room who is also playing may change the settings but not the bet. In every branch
    // enableBetCoin comes after enableButtons, whose shared-pot rule may lock the bet, so the last
    // call decides.
    if (me.isRoomOwner() && global.isRoomDefault() && me.isPlayer()) {
        dialog->enableButtons(true);
        dialog->enableBetCoin(false);
    } else if (me.isRoomOwner()) {
        dialog->enableButtons(true);
        dialog->enableBetCoin(true);
    } else {
        dialog->enableButtons(false);
        dialog->enableBetCoin(false);
    }
}

// --- widgets made on first access ---

std::shared_ptr<CompoHeaderBarInGame> GameScreen::compoHeaderBarInGame() {
    if (!header_) {
        header_ = std::make_shared<CompoHeaderBarInGame>();
        header_->setName("compoHeaderBarInGame");
        header_->setScaleX(gameLoader_.appScaleSize);
        header_->setScaleY(gameLoader_.appScaleSize);
        // The width is read after scaling, so the bar's right edge meets that of the surface.
        header_->setX(gameLoader_.surfaceWidth() - header_->width());
        header_->playSoundCLick = [this] { gameLoader_.playSoundClick(); };
        addChild(header_);
    }
    return header_;
}

std::shared_ptr<CompoBottomBarInGame> GameScreen::compoBottomBarInGame() {
    if (!bottom_) {
        bottom_ = std::make_shared<CompoBottomBarInGame>(false);
        bottom_->setName("compoBottomBarInGame");
        bottom_->setScaleX(gameLoader_.appScaleSize);
        bottom_->setScaleY(gameLoader_.appScaleSize);
        bottom_->gameLoader = &gameLoader_;
        bottom_->addEventListener(CompoBottomBarInGame::CHAT,
                                  [this](runtime::Event&) { onChat(); });
        addChild(bottom_);
    }
    // Done on each access, not just the first: the bar is set to the bottom edge again and raised
    // above the other children. Code that needs another widget on top has to add it after this
    // call.
    bottom_->setY(gameLoader_.surfaceHeight() - bottom_->height());
    addChild(bottom_);
    return bottom_;
}

std::shared_ptr<Jackpot> GameScreen::jackPot() {
    if (!jackPot_) {
        jackPot_ = std::make_shared<Jackpot>();
        jackPot_->setX(gameLoader_.getScaleHorizontal(145));
        jackPot_->setY(gameLoader_.getScaleVertical(13));
        jackPot_->setScaleX(gameLoader_.appScaleSize);
        jackPot_->setScaleY(gameLoader_.appScaleSize);
        addChild(jackPot_);
    }
    // The depth is chosen anew on each access, since the game may have changed: id 34 puts the
    // jackpot at the bottom of the list, the others put it on top.
    if (gameLoader_.global->gameID == 34)
        addChildAt(jackPot_, 0);
    else
        addChild(jackPot_);
    return jackPot_;
}

std::shared_ptr<Star_mc> GameScreen::starMC() {
    if (!star_) {
        star_ = std::make_shared<Star_mc>();
        star_->setY(0);
        star_->setScaleX(gameLoader_.appScaleSize);
        star_->setScaleY(gameLoader_.appScaleSize);
        addChild(star_);
    }
    const auto& g = *gameLoader_.global;
    // Stays -1 for a game without a place of its own, and the star then keeps its present x.
    double x = -1;
    if (g.isGameDanhChan())
        x = 948.6;
    else if (g.isGameBinh())
        x = 697;
    else if (g.isGameTLMN())
        x = 705;
    else if (g.isGameSam())
        x = 697;
    else if (g.isGameLieng())
        x = 700;
    else if (g.isGameU9La())
        x = 1028;
    else if (g.isGameXiTo())
        x = 697;
    else if (g.isGameTaiXiu())
        x = 350;
    if (x >= 0) star_->setX(gameLoader_.getScaleHorizontal(x));
    // The header bar is drawn over it: a star whose place reaches under the bar stands right
    // below the bar's end instead, so the button and its count stay in sight.
    star_->setY(0);
    // The member is tested instead of calling the accessor, so asking for the star does not create
    // a header.
    if (header_) {
        const double size = Star_mc::SIZE * star_->scaleX();
        // On a surface 1000 wide with the bar at 800, a star 60 wide at x 760 would reach 820. It
        // goes to x 940, just under the bar.
        if (star_->x() + size > header_->x()) {
            star_->setX(gameLoader_.surfaceWidth() - size);
            star_->setY(header_->y() + header_->height());
        }
    }
    if (header_ && header_->parent() == this) {
        const int headerAt = getChildIndex(header_.get());
        const int starAt = getChildIndex(star_.get());
        // Moving a child takes it out of the list first. A star at 2 under a header at 6 shifts
        // the header to 5, so index 5 is right below it. A star at 7 shifts nothing, so it takes 6
        // and pushes the header to 7.
        addChildAt(star_, starAt < headerAt ? headerAt - 1 : headerAt);
    }
    return star_;
}

std::shared_ptr<runtime::MovieClip> GameScreen::OKhoa() {
    if (!oKhoa_) {
        oKhoa_ = runtime::ClipLibrary::create("OKhoa_mc");
        oKhoa_->setName("OKhoa_mc");
        oKhoa_->gotoAndStop(1);
        oKhoa_->setVisible(false);
        oKhoa_->setX(gameLoader_.getScaleHorizontal(6));
        oKhoa_->setY(gameLoader_.getScaleVertical(85));
        addChild(oKhoa_);
    }
    // The click follows the loader's current state on each access. The check for an active
    // listener keeps repeated calls from adding a second one. Showing the lock is left to the
    // caller, as it is made hidden.
    if (gameLoader_.isGame()) {
        oKhoa_->setButtonMode(true);
        if (!oKhoaClick_.active())
            oKhoaClick_ = oKhoa_->addEventListener(runtime::MouseEvent::CLICK,
                                                   [this](runtime::Event&) { onLockBoardClick(); });
    } else {
        oKhoa_->setButtonMode(false);
        oKhoaClick_.remove();
    }
    return oKhoa_;
}

std::shared_ptr<runtime::TextField> GameScreen::txtMatchInfo() {
    if (!txtMatchInfo_) {
        // The holder carries scale and position, and as it takes no mouse input, presses pass
        // through to what lies beneath.
        auto holder = std::make_shared<runtime::Sprite>();
        holder->setMouseEnabled(false);
        holder->setMouseChildren(false);
        txtMatchInfo_ = widgets::text("", 24, 0xFFFFFF, false, 200);
        txtMatchInfo_->setName("txtMatchId");
        txtMatchInfo_->setAutoSize(runtime::TextFieldAutoSize::None);
        txtMatchInfo_->setWidth(200);
        txtMatchInfo_->setHeight(50);
        holder->addChild(txtMatchInfo_);
        holder->setScaleX(gameLoader_.appScaleSize);
        holder->setScaleY(gameLoader_.appScaleSize);
        holder->setX(gameLoader_.getScaleHorizontal(815));
        holder->setY(gameLoader_.getScaleVertical(25));
        addChild(holder);
    }
    return txtMatchInfo_;
}

void GameScreen::onLockBoardClick() {
    gameLoader_.playSoundClick();
    auto& global = *gameLoader_.global;
    // Only the owner of a non-default room can lock it; others hear the click and nothing more
    // happens.
    if (!global.MyInfo().isRoomOwner() || global.isRoomDefault()) return;
    // The flag is flipped before sending, so the request carries the new state and not the old
    // one.
    global.isLocked = !global.isLocked;
    gameLoader_.requests()->sendLockBoard(global.isLocked);
}

void GameScreen::onChat() {
    // A true result ends the press here, and the chat does not open.
    if (gameLoader_.global->isTourRoomAndShowMessage()) return;
    gameLoader_.onOpenChat();
}

}  // namespace host
