/*
 * Holds one player's entry from a board's list as a plain value with read-only access. fromJSON is
 * the one place that fills the private fields, so a record does not change once built, except by
 * assigning another over it.
 */
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace host {

// One person at a board, as the board's room variable "arn" lists them.
class UserInBoard {
  public:
    static UserInBoard fromJSON(const nlohmann::json& object);

    double userId() const { return userId_; }
    // The text getters return references into this record, so they must not outlive it; take a
    // copy when reading from the temporary list that RoomInfo::arrNick returns.
    const std::optional<std::string>& bangHoiID() const { return bangHoiID_; }
    const std::optional<std::string>& avatar() const { return avatar_; }
    int32_t level() const { return level_; }
    double coin() const { return coin_; }
    int32_t userKind() const { return userKind_; }
    const std::optional<std::string>& nickName() const { return nickName_; }
    // A number as the wire gives it, not a bool.
    int32_t isBangChu() const { return isBangChu_; }
    // The decimal text of the icon id of the user's category.
    const std::string& categoryUser() const { return categoryUser_; }
    int32_t position() const { return position_; }
    int32_t exp() const { return exp_; }
    int32_t nextExp() const { return nextExp_; }
    const std::optional<std::string>& bangName() const { return bangName_; }
    const std::optional<std::string>& bangChuName() const { return bangChuName_; }
    const std::optional<std::string>& gender() const { return gender_; }

  private:
    double userId_ = 0;
    std::optional<std::string> bangHoiID_;
    std::optional<std::string> avatar_;
    int32_t level_ = 0;
    double coin_ = 0;
    int32_t userKind_ = 0;
    std::optional<std::string> nickName_;
    int32_t isBangChu_ = 0;
    // Empty in a default-made record; fromJSON fills it with a number's text.
    std::string categoryUser_;
    int32_t position_ = 0;
    int32_t exp_ = 0;
    int32_t nextExp_ = 0;
    std::optional<std::string> bangName_;
    std::optional<std::string> bangChuName_;
    std::optional<std::string> gender_;
};

}  // namespace host
