#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "kit/popups/CompoWithLoading.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace shell {

class PreLoader;
class ShellButton;

// What both transfer panels read and check of the gold being sent.
struct TransferGold {
    static constexpr double MIN_AMOUNT = 20000;
    static constexpr double MIN_BALANCE = 1000000;  // the balance must be above it
    static constexpr const char* TITLE = "CHUYỂN GOLD";
    static constexpr const char* BALANCE_TOO_LOW =
        "Chuyển gold không thành công. Gold của bạn phải lớn hơn 1.000.000 gold";
    static constexpr const char* BELOW_MIN = "Số Gold cần chuyển phải >= 20.000,mời nhập lại!";
    static constexpr const char* ABOVE_MAX = "Số Gold cần chuyển phải <= Max Gold";
    static constexpr const char* CONFIRM = "Bạn chuyển Gold cho ";
    static constexpr const char* CONFIRM_AMOUNT = " với  số Gold ";

    // A reply value's whole part ("2500000.75" counts 2500000).
    static double wholePart(const nlohmann::json& value);
    // The amount typed, its "." removed; 0 for an empty field.
    static double amountOf(const std::string& text);
    // The notice that refuses an amount, or "" when it may be sent.
    static std::string refusal(double amount, double max);
    // Moves the caret of a field to its end.
    static void caretToEnd(runtime::TextField& field);
};

// The drawn controls of both transfer panels; the receiver is a label or, for a typed
// receiver, an input field.
struct TransferGoldMC {
    TransferGoldMC(runtime::Sprite& panel, bool typedReceiver);

    std::shared_ptr<runtime::TextField> lblUserReceive, lblCurrentGold, lblRemainGold, lblMaxGold,
        txbGold;
    std::shared_ptr<ShellButton> btnOK, btnClose;
};

// The transfer panel for a known receiver (the key nick + "|" + account id): the most the
// player may send is looked up, the amount checked and confirmed, and the registered transfer
// function sends it under the panel's overlay.
class CompoTransferGold : public kit::CompoWithLoading {
  public:
    explicit CompoTransferGold(PreLoader& preloader);
    ~CompoTransferGold() override;

    void show(const std::string& key);
    void hide();
    void registerTransferFunction(std::function<void(int64_t receiverId, double amount)> fn) {
        transfer_ = std::move(fn);
    }
    void registerPlaySoundFunction(std::function<void()> fn) { playSound_ = std::move(fn); }
    void onOK();

    double currentGold() const { return currentGold_; }
    double maxGold() const { return maxGold_; }
    int64_t receiverId() const { return receiverId_; }

    TransferGoldMC mc;

  private:
    void onLookup(const nlohmann::json& reply);
    void onAmountChanged();
    void onAmountLeft();
    void click();

    PreLoader& preloader_;
    std::function<void(int64_t, double)> transfer_;
    std::function<void()> playSound_;
    double currentGold_ = 0;
    double maxGold_ = 0;
    int64_t receiverId_ = 0;
    uint64_t lookup_ = 0;  // the opening whose lookup may still fill the panel
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
