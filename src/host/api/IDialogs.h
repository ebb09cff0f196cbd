#pragma once

#include <memory>
#include <string>

namespace runtime {
class DisplayObject;
}

namespace host {

class ICompoLuat;

// The host's dialogs and notices a game opens or fills.
class IDialogs {
  public:
    virtual ~IDialogs();

    // The board settings can (or cannot) be opened from the game screen.
    virtual void enableCompoSettings(bool enabled) = 0;
    // The rules panel of the board settings dialog; null when it has none.
    virtual ICompoLuat* settingsRulePanel() = 0;
    // The settings dialog the owner asked for during a match, opened now.
    virtual void showSettingsAskedDuringMatch() = 0;
    // A notice on the game screen.
    virtual void setNotice(const std::string& text) = 0;
    // A system notice in the chat box (HTML: what came from the server is escaped first).
    virtual void addSystemChat(const std::string& text) = 0;
    // The match result dialog with a new result text, again with the last one, or given a
    // text without showing (its button shows it).
    virtual void showMatchResult(const std::string& resultText) = 0;
    virtual void showMatchResultAgain() = 0;
    virtual void setMatchResult(const std::string& resultText) = 0;
    // The game screen's jackpot counter shown, or hidden with its history closed.
    virtual void showJackpot(bool shown) = 0;
    // The host's notice popup: a notice, a notice to confirm, or hidden.
    virtual void showNotify(const std::string& text) = 0;
    virtual void showNotifyWithConfirm(const std::string& text) = 0;
    virtual void hideNotify() = 0;
    // A dialog of the game put on the host, above the game screen (again: brought to the front).
    virtual void addDialog(const std::shared_ptr<runtime::DisplayObject>& dialog) = 0;
};

}  // namespace host
