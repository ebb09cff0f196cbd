/*
 * Builds the host's shared dialogs on first request and hands out the same objects from then on. A
 * getter as a rule names and scales a new dialog, wires its callbacks to the host and adds it as
 * the host's child; on later requests it may raise, centre or update it. The reconnect shade is
 * made in the same lazy way and carries two clips, one for waiting and one for a login elsewhere.
 * When a new game comes, refreshComponents brings what already exists into line with it.
 */
#include "host/session/GlobalComponents.h"

#include <stdexcept>

#include "host/api/GlobalConstants.h"
#include "host/board/CompoBetDialogM.h"
#include "host/board/CompoCountDown.h"
#include "host/board/CompoInputPassword.h"
#include "host/board/CompoMatchResult.h"
#include "host/board/CompoSettingM.h"
#include "host/board/GameScreen.h"
#include "host/board/MatchResult.h"
#include "host/board/StandUpPopUpMC.h"
#include "host/connection/GameLoaderController.h"
#include "host/jackpot/CompoHistoryJackpot.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/lobby/LobbyScreen.h"
#include "host/seat/CompoMenuMyInfo.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/social/CompoChat.h"
#include "host/social/CompoPUBInGame.h"
#include "host/social/CompoReceiveInviteJoinBoard.h"
#include "host/star/Star_mc.h"
#include "host/util/ShellLink.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace host {

GlobalComponents::GlobalComponents(GameLoader& gameLoader) : gameLoader_(gameLoader) {
    // Throws before instance_ is touched. The destructor does not run for an object whose
    // constructor threw, so the first instance stays registered.
    if (instance_) throw std::logic_error(INSTANCE_ERROR);
    instance_ = this;
}

GlobalComponents::~GlobalComponents() {
    if (instance_ == this) instance_ = nullptr;
}

void GlobalComponents::raise(const std::shared_ptr<runtime::Sprite>& dialog) {
    // Adding a child again moves it to the end of the list, above its siblings. The test keeps a
    // dialog that was taken off the host from coming back by a mere request.
    if (dialog->parent() == &gameLoader_) gameLoader_.addChild(dialog);
}

// The place comes from the dialog's size at this moment, so scaling has to come first.
void GlobalComponents::centre(const std::shared_ptr<runtime::Sprite>& dialog) {
    gameLoader_.setToCenterPoint(*dialog);
}

// One factor, taken from the stage's width, serves both axes, so a dialog keeps its proportions on
// a surface of another shape.
void GlobalComponents::scale(runtime::Sprite& dialog) {
    dialog.setScaleX(gameLoader_.appScaleSize);
    dialog.setScaleY(gameLoader_.appScaleSize);
}

void GlobalComponents::attach(const std::shared_ptr<runtime::Sprite>& dialog) {
    gameLoader_.addChild(dialog);
}

std::shared_ptr<kit::CompoNotify> GlobalComponents::compoNotify() {
    if (!compoNotify_) {
        compoNotify_ = std::make_shared<kit::CompoNotify>();
        compoNotify_->setName("CompoNotify");
        // Asking for a dialog must not make it appear: callers fetch it, fill it and then call
        // Show.
        compoNotify_->setVisible(false);
        scale(*compoNotify_);
        // The callback holds a plain pointer to this object, so a caller must not keep the dialog
        // in use beyond this object's life.
        compoNotify_->playSoundClick = [this] { gameLoader_.playSoundClick(); };
        attach(compoNotify_);
    }
    // Raised and centred at each request, so that the notice lies on top and its place follows its
    // present size.
    raise(compoNotify_);
    centre(compoNotify_);
    return compoNotify_;
}

std::shared_ptr<CompoBetDialogM> GlobalComponents::compoBETDialog() {
    if (!compoBETDialog_) {
        compoBETDialog_ = std::make_shared<CompoBetDialogM>();
        compoBETDialog_->setName("CompoBETDialog");
        compoBETDialog_->setVisible(false);
        scale(*compoBETDialog_);
        // Has to follow scale(), so that the dialog finds its new factor in place.
        compoBETDialog_->scaleChanged();
        compoBETDialog_->playSoundClick = [this] { gameLoader_.playSoundClick(); };
        attach(compoBETDialog_);
        // Without a surface there is no full-screen height to take, and the dialog keeps the
        // height it has.
        if (auto* stage = gameLoader_.surface())
            compoBETDialog_->setHeight(stage->fullScreenHeight());
    }
    raise(compoBETDialog_);
    return compoBETDialog_;
}

int GlobalComponents::matchResultStyle() const {
    const auto& g = *gameLoader_.global;
    if (g.isGameXiTo()) return CompoMatchResult::RESULT_STYLE_1ROW;
    if (g.isGameLieng()) return CompoMatchResult::RESULT_STYLE_HaveListCard;
    return CompoMatchResult::RESULT_STYLE_2ROW;
}

std::shared_ptr<CompoMatchResult> GlobalComponents::compoMatchResult() {
    if (!compoMatchResult_) {
        compoMatchResult_ = std::make_shared<CompoMatchResult>();
        compoMatchResult_->setName("CompoMatchResult");
        compoMatchResult_->setVisible(false);
        scale(*compoMatchResult_);
        // Unticked: a game that opens its result by itself does so until the player asks not.
        compoMatchResult_->setIsNotDisplayAgain(false);
        attach(compoMatchResult_);
    }
    // Style and currency are set at each request and not just at creation, because the one dialog
    // serves whatever game the host holds at the time.
    compoMatchResult_->setResultStyle(matchResultStyle());
    compoMatchResult_->Currency = gameLoader_.global->currency();
    raise(compoMatchResult_);
    // Centred by its frame: rows that scroll below its list (six with their cards) do not
    // lift it out of the window.
    gameLoader_.setToCenterPoint(*compoMatchResult_,
                                 MatchResult::FRAME_WIDTH * compoMatchResult_->scaleX(),
                                 MatchResult::FRAME_HEIGHT * compoMatchResult_->scaleY());
    return compoMatchResult_;
}

std::shared_ptr<CompoMenuMyInfo> GlobalComponents::compoMenuMyInfo() {
    if (!compoMenuMyInfo_) {
        compoMenuMyInfo_ = std::make_shared<CompoMenuMyInfo>();
        compoMenuMyInfo_->setName("CompoMenuMyInfo");
        compoMenuMyInfo_->setVisible(false);
        scale(*compoMenuMyInfo_);
        compoMenuMyInfo_->playSoundClick = [this] { gameLoader_.playSoundClick(); };
        attach(compoMenuMyInfo_);
        // Slightly larger than the surface: at the design size the menu is 8 wider and 4 higher,
        // and the surplus grows with the scale.
        compoMenuMyInfo_->setWidth(gameLoader_.surfaceWidth() + gameLoader_.getScaleHorizontal(8));
        compoMenuMyInfo_->setHeight(gameLoader_.surfaceHeight() + gameLoader_.getScaleVertical(4));
    }
    compoMenuMyInfo_->Currency = gameLoader_.global->currency();
    raise(compoMenuMyInfo_);
    return compoMenuMyInfo_;
}

// Two games have a text of their own, the rest share the default. It is read when the dialog is
// made and again in refreshComponents, since the game can change while the dialog lives on.
std::string GlobalComponents::settingTimeOut() const {
    const auto& g = *gameLoader_.global;
    if (g.gameID == GlobalConstants::BinhGameId) return g.timeOutTextBinh();
    if (g.gameID == GlobalConstants::CoCaNguaId) return g.timeOutTextCoCaNgua();
    return g.timeOutTextDefault();
}

std::shared_ptr<CompoSettingM> GlobalComponents::compoSetting() {
    if (!compoSetting_) {
        compoSetting_ = std::make_shared<CompoSettingM>();
        compoSetting_->setName("CompoSetting");
        compoSetting_->setVisible(false);
        scale(*compoSetting_);
        compoSetting_->scaleChanged();
        compoSetting_->playSoundClick = [this] { gameLoader_.playSoundClick(); };
        attach(compoSetting_);
        compoSetting_->setTimeOut(settingTimeOut());
    }
    raise(compoSetting_);
    return compoSetting_;
}

std::shared_ptr<StandUpPopUpMC> GlobalComponents::standUpPopUp_mc() {
    if (!standUpPopUp_) {
        standUpPopUp_ = std::make_shared<StandUpPopUpMC>();
        standUpPopUp_->setName("standUpPopUp_mc");
        standUpPopUp_->setVisible(false);
        standUpPopUp_->resetStateBtn();
        scale(*standUpPopUp_);
        // Centred once, after scaling. Later requests raise the dialog but do not move it.
        centre(standUpPopUp_);
        attach(standUpPopUp_);
    }
    raise(standUpPopUp_);
    return standUpPopUp_;
}

// Unlike its neighbours this getter neither hides the new dialog nor raises it on later requests;
// it leaves both to the dialog's state and its place among the children.
std::shared_ptr<CompoReceiveInviteJoinBoard> GlobalComponents::compoReceiveInviteJoinBoard() {
    if (!compoReceiveInviteJoinBoard_) {
        compoReceiveInviteJoinBoard_ = std::make_shared<CompoReceiveInviteJoinBoard>();
        compoReceiveInviteJoinBoard_->setName("compoReceiveInviteJoinBoard");
        compoReceiveInviteJoinBoard_->AvatarPath = gameLoader_.global->avatarPath();
        compoReceiveInviteJoinBoard_->isIOS = gameLoader_.isIOS();
        scale(*compoReceiveInviteJoinBoard_);
        compoReceiveInviteJoinBoard_->playSoundClick = [this] { gameLoader_.playSoundClick(); };
        attach(compoReceiveInviteJoinBoard_);
    }
    return compoReceiveInviteJoinBoard_;
}

std::shared_ptr<CompoChat> GlobalComponents::compoChat() {
    if (!compoChat_) {
        compoChat_ = std::make_shared<CompoChat>();
        compoChat_->setName("compoChat");
        compoChat_->setVisible(false);
        // The chat is scaled by the height, against 700, and not by appScaleSize. A surface 1050
        // high gives 1.5, which places the chat 879 from the right edge, 586 times 1.5.
        const double factor = gameLoader_.surfaceHeight() / 700;
        compoChat_->setScaleX(factor);
        compoChat_->setScaleY(factor);
        compoChat_->setX(gameLoader_.surfaceWidth() - 586 * factor);
        compoChat_->playSoundClick = [this] { gameLoader_.playSoundClick(); };
        attach(compoChat_);
    }
    raise(compoChat_);
    return compoChat_;
}

std::shared_ptr<CompoCountDown> GlobalComponents::compoCountDown() {
    if (!compoCountDown_) {
        compoCountDown_ = std::make_shared<CompoCountDown>();
        compoCountDown_->setName("CompoCountDown");
        compoCountDown_->setVisible(false);
        // The place follows each axis by its own scale, while the size takes one factor for both,
        // 1.3 times the common one, so the countdown moves with the surface but is not stretched.
        compoCountDown_->setX(gameLoader_.getScaleHorizontal(550));
        compoCountDown_->setY(gameLoader_.getScaleVertical(60));
        compoCountDown_->setScaleX(1.3 * gameLoader_.appScaleSize);
        compoCountDown_->setScaleY(1.3 * gameLoader_.appScaleSize);
        attach(compoCountDown_);
    }
    raise(compoCountDown_);
    return compoCountDown_;
}

std::shared_ptr<CompoHistoryJackpot> GlobalComponents::compoHistoryJackpot() {
    if (!compoHistoryJackpot_) {
        compoHistoryJackpot_ = std::make_shared<CompoHistoryJackpot>();
        compoHistoryJackpot_->setName("CompoHistoryJackpot");
        compoHistoryJackpot_->isIOS = gameLoader_.isIOS();
        scale(*compoHistoryJackpot_);
        compoHistoryJackpot_->functionActiveJackpot = [this](bool on) {
            // Looked up when the callback runs, because the controller is made after this object
            // and goes before it.
            if (gameLoader_.controller) gameLoader_.controller->sendUpdateActiveJackpot(on);
        };
        compoHistoryJackpot_->playSoundClick = [this] { gameLoader_.playSoundClick(); };
        attach(compoHistoryJackpot_);
    }
    raise(compoHistoryJackpot_);
    return compoHistoryJackpot_;
}

std::shared_ptr<CompoPUBInGame> GlobalComponents::compoPUBInGame() {
    if (!compoPUBInGame_) {
        compoPUBInGame_ = std::make_shared<CompoPUBInGame>();
        compoPUBInGame_->setName("CompoPUBInGame");
        scale(*compoPUBInGame_);
        compoPUBInGame_->playSoundClick = [this] { gameLoader_.playSoundClick(); };
        compoPUBInGame_->callBackViewProfile = [](double userId) {
            ShellLink::showPopupUserInfo(userId);
        };
        attach(compoPUBInGame_);
    }
    raise(compoPUBInGame_);
    return compoPUBInGame_;
}

std::shared_ptr<CompoInputPassword> GlobalComponents::compoInputPassword() {
    if (!compoInputPassword_) {
        compoInputPassword_ = std::make_shared<CompoInputPassword>();
        compoInputPassword_->setName("CompoInputPassword");
        attach(compoInputPassword_);
        scale(*compoInputPassword_);
        raise(compoInputPassword_);
    }
    // Centred at each request, though it was raised only when it was made.
    centre(compoInputPassword_);
    return compoInputPassword_;
}

// Builds the shade and its two clips once. The show and hide methods call it first, so they can
// use all three members without testing them.
void GlobalComponents::makeShade() {
    if (shade_) return;
    shade_ = std::make_shared<runtime::Sprite>();
    shade_->setName("reconnectShade");
    auto mask = Global::createMask(1280, 720, 0x000000, 0.5);
    shade_->addChild(mask);
    waiting_ = runtime::ClipLibrary::create("ReconnectEffect_mc");
    loginOther_ = runtime::ClipLibrary::create("LoginOtherSessionMC");
    for (const auto& clip : {waiting_, loginOther_}) {
        // Centred on a plane of 1280 by 720, before the whole shade is scaled: a clip 200 wide
        // gets 540 as its x.
        clip->setX(640 - clip->width() / 2);
        clip->setY(360 - clip->height() / 2);
        shade_->addChild(clip);
    }
    // The shell's full-screen scales, so that it covers the whole screen.
    shade_->setScaleX(gameLoader_.surfaceWidth() / 1280);
    // Each axis has its own factor, so the shade leaves no border. A surface of 1920 by 1440 gives
    // 1.5 and 2, and the clips inside are stretched along with it.
    shade_->setScaleY(gameLoader_.surfaceHeight() / 720);
    // Swallows every press over it.
    shade_->addEventListener(runtime::MouseEvent::MOUSE_DOWN,
                             [](runtime::Event& e) { e.stopPropagation(); });
    shade_->setVisible(false);
    attach(shade_);
}

void GlobalComponents::showEffectWaitingReconnect() {
    makeShade();
    waiting_->setVisible(true);
    waiting_->play();
    // Both clips lie on the one shade, so each show method switches off the other's clip.
    loginOther_->setVisible(false);
    shade_->setVisible(true);
}

void GlobalComponents::showEffectLoginOtherSession() {
    makeShade();
    waiting_->setVisible(false);
    // The clip may still be playing from a wait for the connection, so it is stopped as well as
    // hidden.
    waiting_->stop();
    loginOther_->setVisible(true);
    shade_->setVisible(true);
}

void GlobalComponents::hideEffectWaitingReconnect() {
    makeShade();
    waiting_->stop();
    // Switches off the shade alone; the clips keep their own visible flags for the next show
    // method to set.
    shade_->setVisible(false);
}

// Both flags are needed: after hideEffectWaitingReconnect the waiting clip still counts as visible
// inside a hidden shade. A null shade means that no effect has been asked for yet.
bool GlobalComponents::waitingShown() const {
    return shade_ && shade_->visible() && waiting_->visible();
}

bool GlobalComponents::loginOtherSessionShown() const {
    return shade_ && shade_->visible() && loginOther_->visible();
}

void GlobalComponents::refreshComponents() {
    // Looks at the member, since the getter would build a dialog that nobody has asked for.
    if (compoBETDialog_) compoBETDialog_->reset();
    if (!compoSetting_) return;
    compoSetting_->setTimeOut(settingTimeOut());
    gameLoader_.lobbyScreen->compoBottomControlBar->ShowBtnTaoBan(
        !gameLoader_.global->isGameTaiXiu());
    gameLoader_.gameScreen->starMC()->reset();
}

}  // namespace host
