#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/util/DialogBase.h"

namespace runtime {
class PushButton;
class Sprite;
class TextField;
}  // namespace runtime

namespace host {

class EmoticonMC;
class MarketMC;

// The player menu: the own emotions and card, or another player's card with add friend,
// guild invite, stand up and lock chat; it also carries the item shop.
class CompoMenuMyInfo : public DialogBase {
  public:
    static constexpr const char* SHOW_EMOTICON = "showEmoticon";
    static constexpr const char* SHOW_MY_INFO = "showMyInfo";
    static constexpr const char* SHOW_MARKET = "showMarket";
    static constexpr int TAB_EMOTION = 1;
    static constexpr int TAB_THONGTIN = 3;
    static constexpr double DIMMED_ALPHA = 0.4;

    CompoMenuMyInfo();
    ~CompoMenuMyInfo() override;

    // --- values, written into the card of the current side ---
    int64_t UserId = 0;
    std::string NickName;
    std::string Bang;
    double CoinUser = 0;
    std::string Currency = "G";
    int32_t Level = 1;
    std::string Gender;
    double pubID = 0;
    std::string VipPoint;
    std::string TimePlayed;
    std::string CategoryUser;
    int32_t IsBangChuME = 0;
    std::string Exp;
    std::string NextLevelExpRequire;
    std::string BChuName;
    int32_t UserType = 0;
    int32_t IsBangChu = 0;
    int32_t Position = -1;
    bool isFriend = false;
    bool isRoomOwner = false;
    bool isLockChat = false;
    bool hideBangBtn = false;

    // A new address empties the holder and loads the picture (140 x 140); a failed one falls
    // back once to the guest picture of the same folder.
    const std::string& AvatarURL() const { return avatarURL_; }
    void setAvatarURL(const std::string& url);
    std::shared_ptr<runtime::Sprite> UIAvatar;
    static constexpr double AVATAR_SIZE = 140;

    bool IsMe() const { return isMe_; }
    void setIsMe(bool me);
    // Writes the values into the card (the coin as "G 1,234,567").
    void refreshCard();
    std::string coinText() const;
    // The category picture's state: 1 to 7, 8 for category 7 of a player who is not male.
    int categoryState() const;
    // The state the category picture shows now (0: none, for a category outside 1 to 7).
    int shownCategoryState() const { return shownCategory_; }

    // The emotion picker and the shop, made on first use beneath the menu's other parts.
    const std::shared_ptr<EmoticonMC>& emoticonMC();
    const std::shared_ptr<MarketMC>& marketMC();
    void showEmoticon();
    void showMyInfo();
    int currentTab() const { return tab_; }

    // Action buttons of the other player's strip, and the own tabs.
    std::shared_ptr<runtime::PushButton> btnInvite, btnInviteBang, btnKickout, btnLockChat;
    std::shared_ptr<runtime::PushButton> emoticonBtn, thongTinBtn;
    std::shared_ptr<runtime::Sprite> ThongTinMC;
    // The card's category picture and the guild-owner mark.
    std::shared_ptr<runtime::Sprite> KindUserEffect, coBangChu;
    std::shared_ptr<runtime::TextField> nickText, bangText, coinField, levelText, genderText,
        idText, vipText, timeText;
    bool buttonOn(const runtime::PushButton& button) const;

  private:
    void switchTab(int tab);
    void drawCategory(int state);
    void loadAvatar(const std::string& url, bool withFallback);
    void setButton(runtime::PushButton& button, bool on);
    void onEmoticonButton();
    void onAction(runtime::PushButton& button);

    std::string avatarURL_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool isMe_ = false;
    bool emoticonAsked_ = false;
    int shownCategory_ = -1;
    int tab_ = TAB_THONGTIN;
    std::shared_ptr<EmoticonMC> emoticon_;
    std::shared_ptr<MarketMC> market_;
};

}  // namespace host
