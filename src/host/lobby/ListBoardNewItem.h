#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/session/UserInBoard.h"
#include "kit/disposable/VTSprite.h"

namespace runtime {
class BitmapText;
class DisplayObject;
class MovieClip;
}  // namespace runtime

namespace host {

// One pooled row of the lobby's board list. Its parts take no pointer: a press anywhere on it
// is a press on the row. Texts are drawn in the packaged bitmap font.
class ListBoardNewItem : public kit::VTSprite {
  public:
    static constexpr double TEXT_Y = 18;
    static constexpr uint32_t FULL_COLOUR = 0xFFF600;
    static constexpr const char* FULL_TEXT = "Full";

    ListBoardNewItem();
    ~ListBoardNewItem() override;

    double roomId = 0;
    std::string ownerNameFull;
    std::vector<UserInBoard> listNick;

    const std::string& boardName() const;
    void setBoardName(const std::string& name);
    double betCoin() const { return betCoin_; }
    void setBetCoin(double coin);
    void setCurrency(const std::string& currency);
    const std::string& textRule() const;
    void setTextRule(const std::string& rule);
    uint32_t maxPlayer() const { return maxPlayer_; }
    void setMaxPlayer(uint32_t value) { maxPlayer_ = value; }
    uint32_t numUser() const { return numUser_; }
    // "Full" in yellow and the full look when it reaches maxPlayer; else "n/max" in white.
    void setNumUser(uint32_t value);
    // A board without seats (maxPlayer 0: the dice game) is never full and shows its player
    // count alone.
    bool isBoardFull() const { return maxPlayer_ > 0 && numUser_ == maxPlayer_; }
    bool isLocked() const { return isLocked_; }
    // Unlocking drops the password flag too.
    void setIsLocked(bool value);
    bool hasPassword() const { return hasPassword_; }
    void setHasPassword(bool value) { hasPassword_ = value; }
    const std::string& ownerName() const;
    void setOwnerName(const std::string& name);
    bool visibleExpandICon() const;
    void setVisibleExpandICon(bool value);

    // 1 normal (the full look for a full board), 2 pressed, 3 full.
    void showLook(int look);
    int look() const;
    void clearAll() { setVisible(false); }
    void expand() { layout(true); }
    void collapse() { layout(false); }
    bool isWide() const { return wide_; }
    // The left edge, in row units, of the users icon's tap box.
    double getXBoundOfExpandButton() const;

    // The texts, for readers of what the row shows: board name, currency, bet, users, owner,
    // rule.
    const runtime::BitmapText& textAt(int column) const { return *texts_[column]; }

  private:
    void layout(bool wide);

    std::shared_ptr<runtime::MovieClip> background_;
    std::shared_ptr<runtime::MovieClip> bg_;
    std::shared_ptr<runtime::DisplayObject> lock_;
    std::shared_ptr<runtime::DisplayObject> usersIcon_;
    std::array<std::shared_ptr<runtime::BitmapText>, 6> texts_;
    double betCoin_ = 0;
    uint32_t maxPlayer_ = 0;
    uint32_t numUser_ = 0;
    bool isLocked_ = false;
    bool hasPassword_ = false;
    bool wide_ = false;
};

}  // namespace host
