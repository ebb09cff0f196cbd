#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace shell {

class PreLoader;

// The label tile of an SMS offer: a white rounded card with the price and the gold.
class NapGoldBlankItem : public runtime::Sprite {
  public:
    static constexpr double WIDTH = 333;
    static constexpr double HEIGHT = 220;
    explicit NapGoldBlankItem(const std::string& text);
    std::string text() const;

  private:
    std::shared_ptr<runtime::TextField> label_;
};

// The SMS tab of the top-up screen: the offers the web service lists, one tile each
// (Vinaphone on the left half, Mobifone and Viettel on the right), and a tap that checks the
// player's carrier against the offer before the phone sends the message.
class NapGoldSMS {
  public:
    static constexpr const char* WRONG_CARRIER = "Chọn không đúng nhà mạng";
    static constexpr const char* NO_SIM = "Thiết bị của bạn không có Sim";
    static constexpr const char* NO_PUBLIC_NUMBER =
        "Tài khoản của bạn chưa thể nạp Gold qua tin nhắn. Vui lòng liên hệ hotline để được hỗ "
        "trợ.";
    static constexpr double TILE_WIDTH = 270;
    static constexpr double TILE_HEIGHT = 170;

    // What a tap on an offer gives: the message body, or the refusal shown instead.
    struct Message {
        std::string body;
        std::string refusal;
    };
    // The carrier rule. carrier: as detected ("VIETTEL", "MOBIFONE", "VINAPHONE", "NULL", another
    // name), none when not detected; row: the offer; publicNumber: fills every "{0}".
    static Message compose(const std::optional<std::string>& carrier, const nlohmann::json& row,
                           int64_t publicNumber);
    // The text of an offer's label tile.
    static std::string labelOf(const nlohmann::json& row);

    explicit NapGoldSMS(PreLoader& preloader);
    ~NapGoldSMS();

    // Phones only, once, when the top-up screen is made.
    void detectMobilePrivoder();
    // The offers, asked until a request succeeds; screen: raised over the shell's overlay.
    void callWSGetThongTinNapSMS(runtime::DisplayObject& screen);
    // Builds the tiles on the panel the first time rows are held, then only shows them.
    void setNapSMSInFor(runtime::MovieClip& panel);
    void clearScreenNapGoldSMS();
    void callNotifySMS(size_t index);

    const std::optional<nlohmann::json>& listData() const { return listData_; }
    const std::vector<std::shared_ptr<runtime::Sprite>>& cardArray() const { return cardArray_; }
    std::optional<std::string> operatorName;

  private:
    PreLoader& preloader_;
    std::optional<nlohmann::json> listData_;
    std::vector<std::shared_ptr<runtime::Sprite>> cardArray_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
