/*
 * Keeps the host's overlay dialogs behind one object, so that callers share a dialog instead of
 * making their own. Two families of getters lead to the same private pointers: the plain ones may
 * create the dialog they return, while the underscored ones only look and leave the state as it
 * is. The reconnect overlay is kept apart from the dialogs and is driven by its own show and hide
 * calls, with two queries telling which picture is up. Global::updateWebConfig calls
 * refreshComponents once the new game id is stored, so dialogs that depend on the game can follow
 * it.
 */
#pragma once

#include <memory>
#include <string>

namespace kit {
// Forward declarations are enough here because the header only names these types inside shared
// pointers. A source file that calls a method on a dialog must include that dialog's own header.
class CompoNotify;
}
namespace runtime {
class MovieClip;
class Sprite;
}  // namespace runtime

namespace host {

class CompoBetDialogM;
class CompoChat;
class CompoCountDown;
class CompoHistoryJackpot;
class CompoInputPassword;
class CompoMatchResult;
class CompoMenuMyInfo;
class CompoPUBInGame;
class CompoReceiveInviteJoinBoard;
class CompoSettingM;
class GameLoader;
class StandUpPopUpMC;

// The holder of the host's overlay dialogs, each made on the first read of its property and
// kept (shown and hidden, never detached), and of the reconnect overlay.
class GlobalComponents {
  public:
    static constexpr const char* INSTANCE_ERROR = "Cannot instance more than once";

    explicit GlobalComponents(GameLoader& gameLoader);
    GlobalComponents(const GlobalComponents&) = delete;
    GlobalComponents& operator=(const GlobalComponents&) = delete;
    ~GlobalComponents();

    // Most reads also raise their dialog above the host's other children.
    std::shared_ptr<kit::CompoNotify> compoNotify();
    // Returned by value: a caller that stores the result shares ownership and keeps the dialog
    // alive beyond this object.
    std::shared_ptr<CompoBetDialogM> compoBETDialog();
    std::shared_ptr<CompoMatchResult> compoMatchResult();
    std::shared_ptr<CompoMenuMyInfo> compoMenuMyInfo();
    std::shared_ptr<CompoSettingM> compoSetting();
    std::shared_ptr<StandUpPopUpMC> standUpPopUp_mc();
    std::shared_ptr<CompoReceiveInviteJoinBoard> compoReceiveInviteJoinBoard();
    std::shared_ptr<CompoChat> compoChat();
    std::shared_ptr<CompoCountDown> compoCountDown();
    std::shared_ptr<CompoHistoryJackpot> compoHistoryJackpot();
    std::shared_ptr<CompoPUBInGame> compoPUBInGame();
    std::shared_ptr<CompoInputPassword> compoInputPassword();

    // Whether a dialog exists, without making it.
    const std::shared_ptr<CompoSettingM>& _compoSetting() const { return compoSetting_; }
    // The underscored getters return a reference to the member itself, so test it for null before
    // use, and copy the pointer if it must outlive this object.
    const std::shared_ptr<CompoBetDialogM>& _compoBETDialog() const { return compoBETDialog_; }
    const std::shared_ptr<CompoChat>& _compoChat() const { return compoChat_; }
    const std::shared_ptr<CompoCountDown>& _compoCountDown() const { return compoCountDown_; }
    const std::shared_ptr<kit::CompoNotify>& _compoNotify() const { return compoNotify_; }
    const std::shared_ptr<CompoMatchResult>& _compoMatchResult() const { return compoMatchResult_; }

    // The reconnect overlay: waiting, logged in elsewhere, or hidden.
    void showEffectWaitingReconnect();
    void showEffectLoginOtherSession();
    void hideEffectWaitingReconnect();
    const std::shared_ptr<runtime::Sprite>& reconnectShade() const { return shade_; }
    bool waitingShown() const;
    bool loginOtherSessionShown() const;

    // The per-game refresh after a new game module was installed.
    void refreshComponents();

  private:
    void raise(const std::shared_ptr<runtime::Sprite>& dialog);
    void centre(const std::shared_ptr<runtime::Sprite>& dialog);
    void scale(runtime::Sprite& dialog);
    void attach(const std::shared_ptr<runtime::Sprite>& dialog);
    void makeShade();
    int matchResultStyle() const;
    std::string settingTimeOut() const;

    // Held by reference and not owned: the loader must outlive this object.
    GameLoader& gameLoader_;
    std::shared_ptr<kit::CompoNotify> compoNotify_;
    std::shared_ptr<CompoBetDialogM> compoBETDialog_;
    std::shared_ptr<CompoMatchResult> compoMatchResult_;
    std::shared_ptr<CompoMenuMyInfo> compoMenuMyInfo_;
    std::shared_ptr<CompoSettingM> compoSetting_;
    std::shared_ptr<StandUpPopUpMC> standUpPopUp_;
    std::shared_ptr<CompoReceiveInviteJoinBoard> compoReceiveInviteJoinBoard_;
    std::shared_ptr<CompoChat> compoChat_;
    std::shared_ptr<CompoCountDown> compoCountDown_;
    std::shared_ptr<CompoHistoryJackpot> compoHistoryJackpot_;
    std::shared_ptr<CompoPUBInGame> compoPUBInGame_;
    std::shared_ptr<CompoInputPassword> compoInputPassword_;
    std::shared_ptr<runtime::Sprite> shade_;
    std::shared_ptr<runtime::MovieClip> waiting_;
    std::shared_ptr<runtime::MovieClip> loginOther_;

    // Being an inline static, this is one pointer for the whole program, even though many source
    // files include the header.
    static inline GlobalComponents* instance_ = nullptr;
};

}  // namespace host
