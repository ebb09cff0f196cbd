/*
 * Declares the bar as a sprite that keeps the raw values next to the widgets showing them, so
 * getters return what was set and not the shortened or formatted text. The widget types are only
 * forward-declared, which keeps their headers out of every includer.
 */
#pragma once

#include <memory>
#include <string>

#include "kit/manager/VTSprite.h"
#include "runtime/net/WireValue.h"

namespace runtime {
class PushButton;
class TextField;
}  // namespace runtime

namespace shell {
class PreLoader;
}

namespace host {

// The player's bar of the lobby: own nick, coin and avatar, and play now, create a board,
// room users and top-up.
class CompoBottomControlBar : public kit::VTSprite {
  public:
    static constexpr double HEIGHT = 90;

    CompoBottomControlBar();
    ~CompoBottomControlBar() override;

    // A plain pointer that this class does not delete; null until someone assigns it.
    shell::PreLoader* preLoader = nullptr;
    const std::string& NickName() const { return nickName_; }
    void setNickName(const std::string& nick);
    double Coin() const { return coin_; }
    void setCoin(double coin);
    void setCurrency(const std::string& currency);
    const std::string& Avatar() const { return avatar_; }
    void setAvatar(const std::string& address);
    void ShowNapGoldButton(bool show);
    void ShowBtnTaoBan(bool show);
    bool taoBanShown() const;
    bool napGoldShown() const;

  private:
    void showCoin();

    std::string nickName_;
    // NaN means no coin was set yet. It compares unequal even to itself, so test it with
    // std::isnan.
    double coin_ = runtime::wire::NaN;
    std::string currency_;
    std::string avatar_;
    std::shared_ptr<runtime::TextField> nick_;
    std::shared_ptr<runtime::TextField> coinText_;
    std::shared_ptr<runtime::PushButton> taoBan_;
    std::shared_ptr<runtime::PushButton> napGold_;
};

}  // namespace host
