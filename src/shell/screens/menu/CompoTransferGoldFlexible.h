#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "shell/screens/menu/CompoTransferGold.h"

namespace shell {

class PreLoader;

// The transfer panel for a receiver the player types (nick or account code): the receiver is
// looked up when the player moves on from the field, and the transfer is sent only for the
// receiver looked up, within the same limits as the known-receiver panel.
class CompoTransferGoldFlexible : public runtime::Sprite {
  public:
    static constexpr const char* RECEIVER_PLACEHOLDER = "NickName / Mã TK";
    static constexpr const char* NOT_LOOKED_UP =
        "Vui lòng nhập người nhận và chờ kiểm tra thông tin người nhận.";

    explicit CompoTransferGoldFlexible(PreLoader& preloader);
    ~CompoTransferGoldFlexible() override;

    void show();
    void hide();
    void onOK();
    // Looks the typed receiver up when it is new.
    void lookUp();

    double currentGold() const { return currentGold_; }
    double maxGold() const { return maxGold_; }
    bool lookedUp() const { return lookupDone_; }

    TransferGoldMC mc;

  private:
    std::string receiver() const;
    void onLookup(const std::string& receiver, const nlohmann::json& reply);

    PreLoader& preloader_;
    std::string lastLookedUp_;
    bool lookupDone_ = false;
    double currentGold_ = 0;
    double maxGold_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
