#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "games/chan/protocol/Messages.h"

namespace danhchan {

// Reads the content of one "pm" (or the "gd" snapshot) into its command's value. Any content,
// of any shape, reads: what is missing or of another type takes the value's default.
class MessageParser {
  public:
    MessageParser() = delete;
    using Json = nlohmann::json;

    static RandCardMessage randCard(const Json& content);
    static DanhBaiMessage danhBai(const Json& content);
    static AnMessage an(const Json& content);
    static BocNocMessage bocNoc(const Json& content);
    static DuoiMessage duoi(const Json& content);
    static TraCuaMessage traCua(const Json& content);
    static ChiuMessage chiu(const Json& content);
    static GaNhaiMessage gaNhai(const Json& content);
    static UserLeaveMessage userLeave(const Json& content);
    static UserUMessage userU(const Json& content);
    static XemNocMessage xemNoc(const Json& content);
    static BoChiuMessage boChiu(const Json& content);
    static ChonNocMessage chonNoc(const Json& content);
    static HaveUserUMessage haveUserU(const Json& content);
    static TotalCoinChickenMessage totalCoinChicken(const Json& content);
    static ChuaTronBaiMessage chuaTronBai(const Json& content);
    static GameDataMessage gameData(const Json& content);
    static ReconnectMessage reconnect(const Json& content);

    // A card id 0..99; anything else (101, the back, too) is no card.
    static int card(const Json& value);
    // The cards of a list, at most `most`; what is no card is dropped (and traced as `what`).
    static CardList cards(const Json& value, size_t most, std::string_view what);
};

}  // namespace danhchan
