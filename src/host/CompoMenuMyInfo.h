#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/components/DialogBase.h"

namespace host {

class EmoticonMC;
class MarketMC;

// The player menu: profile, emotions and the item shop of one player.
class CompoMenuMyInfo : public DialogBase {
  public:
    static constexpr const char* SHOW_EMOTICON = "showEmoticon";
    static constexpr const char* SHOW_MY_INFO = "showMyInfo";
    static constexpr const char* SHOW_MARKET = "showMarket";

    CompoMenuMyInfo();
    ~CompoMenuMyInfo() override;
    std::string Currency;
    int64_t UserId = 0;
    // The item shop, made on first use beneath the menu's other parts.
    const std::shared_ptr<MarketMC>& marketMC();

    // The emotion picker, made on first use beneath the menu's other parts.
    const std::shared_ptr<EmoticonMC>& emoticonMC();
    // The emotion tab: the picker shows; the info tab hides it.
    void showEmoticon();
    void showMyInfo();

  private:
    std::shared_ptr<EmoticonMC> emoticon_;
    std::shared_ptr<MarketMC> market_;
};

}  // namespace host
