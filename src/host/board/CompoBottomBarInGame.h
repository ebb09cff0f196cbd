#pragma once

#include <memory>
#include <set>
#include <string>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class MovieClip;
}

namespace host {

class GameLoader;

// The bottom bar of the lobby (true) and of the game screen (false). Closed it is one expand
// button; open, a row of hide, chat, top-up, sound and the table's settings or the lobby's
// hotline. The body is built when the bar is first added to a screen.
class CompoBottomBarInGame : public kit::VTSprite {
  public:
    static constexpr const char* CHAT = "CHAT";
    static constexpr double HEIGHT = 70;
    static constexpr int OPENED_AT = 15;
    static constexpr int CLOSING_FROM = 16;
    static constexpr int CLOSED_AT = 30;

    explicit CompoBottomBarInGame(bool isInLobby = true);
    ~CompoBottomBarInGame() override;

    GameLoader* gameLoader = nullptr;
    // Closes the bar as its hide button does, without the click sound.
    void reset();
    // Takes effect the next time the bar opens.
    void ShowNapGoldButton(bool show) { showNapGold_ = show; }
    bool napGoldShown() const { return showNapGold_; }
    bool isInLobby() const { return isInLobby_; }

    bool built() const { return body_ != nullptr; }
    bool isOpen() const;
    const std::shared_ptr<runtime::MovieClip>& body() const { return body_; }
    // A button of the open panel, or the expand button, by name.
    std::shared_ptr<runtime::DisplayObject> button(const std::string& name) const;

  private:
    void build();
    void open();
    void close(bool withSound);
    void opened();
    void closed();
    void onButton(const std::string& name);
    // Gives the button its tap handler unless it has one.
    void wire(const std::string& name);
    void showSound();

    bool isInLobby_;
    bool showNapGold_ = false;
    bool napGoldActive_ = false;
    std::shared_ptr<runtime::MovieClip> body_;
    std::shared_ptr<runtime::MovieClip> slide_;
    std::set<const runtime::DisplayObject*> wired_;
};

}  // namespace host
