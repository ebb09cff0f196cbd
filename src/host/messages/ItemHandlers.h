#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "host/connection/IHandlerMessage.h"

namespace host {

class MarketItem;

// "ib" and "ibc": sets up the player menu's shop and asks for the first category.
class ItemBarHandler : public IHandlerMessage {
  public:
    static constexpr int FIRST_CATEGORY = 5;
    void handleMessage(const nlohmann::json& content) override;
    // The purchase check of a clicked shop item; a purchase asked for is kept until agreed.
    void onItemClicked(const MarketItem& item);
    const nlohmann::json& pendingPurchase() const { return purchase_; }

  private:
    nlohmann::json purchase_;
};

// "gtb": the items of one category, as the shop's text.
class SpecificItemBarHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
    // Rows joined by ";", fields by "|".
    static std::string marketText(const nlohmann::json& items);
};

// "uua": the picture of an item a player uses, on the player's seat.
class UserUseAssestHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "176": a bet item on a seat.
class ReceiveItemBetHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "ba": how an asset purchase ended.
class BuyAssetsHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json& content) override;
};

// "jpi" and "jpr": the jackpot amount, history, winners, my contribution, rates and status.
class JackpotHandler : public IHandlerMessage {
  public:
    static constexpr int NOTICE_INFO = 1;
    static constexpr int NOTICE_HISTORY = 2;
    static constexpr int NOTICE_USER_WIN = 3;
    static constexpr int NOTICE_USER_CONTRIBUTE_COIN = 4;
    static constexpr int NOTICE_JACKPOT_RATE = 5;
    static constexpr int HANDLE_REFESH_JACKPOT_STATUS = 6;
    static constexpr double COIN_FLY_SECONDS = 0.8;
    void handleMessage(const nlohmann::json& content) override;

  private:
    void contribution(double amount);
};

// "jpat": whether my jackpot choice applies from the next match.
class JackpotRequestApplyRule : public IHandlerMessage {
  public:
    static constexpr const char* isActiveKey = "iat";
    static constexpr const char* isApplyNextMathKey = "ianm";
    void handleMessage(const nlohmann::json& content) override;
};

class AssetsListHandler : public IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json&) override {}
};
using PersonalAssetsHandler = AssetsListHandler;

}  // namespace host
