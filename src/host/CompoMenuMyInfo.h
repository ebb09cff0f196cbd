#pragma once

#include <string>

#include "host/components/DialogBase.h"

namespace host {

// The player menu: profile, emotions and the item shop of one player.
class CompoMenuMyInfo : public DialogBase {
  public:
    static constexpr const char* SHOW_EMOTICON = "showEmoticon";
    static constexpr const char* SHOW_MY_INFO = "showMyInfo";
    static constexpr const char* SHOW_MARKET = "showMarket";

    CompoMenuMyInfo() : DialogBase(900, 600, "Thông tin người chơi") {}
    std::string Currency;
};

}  // namespace host
