#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace host {

class IGame;

// A typed view over a user's variables (or over nobody), made per use. Whether the user takes
// part in the running match is the game's to say: the view asks the game it was made with.
class UserInfo {
  public:
    explicit UserInfo(sorv::UserPtr user = nullptr, IGame* game = nullptr)
        : user_(std::move(user)), game_(game) {}
    static UserInfo fromUser(sorv::UserPtr user, IGame* game = nullptr) {
        return UserInfo(std::move(user), game);
    }
    // The icon of a user category (1 to 7).
    static int32_t getIconIdBy(int32_t categoryUser);

    bool isSet() const { return user_ != nullptr; }
    const sorv::UserPtr& getUserData() const { return user_; }
    bool isAdmin() const;

    int32_t userKind() const;
    int32_t timePlay() const;
    std::optional<std::string> nickName() const;
    // The avatar file name.
    std::string emotionPath() const;
    int32_t betCondition() const;
    double userId() const;
    std::string categoryUser() const;
    std::optional<std::string> awardedThresholdTime() const;
    double pubId() const;
    std::optional<std::string> fullName() const;
    int32_t gender() const;
    std::string genderString() const { return gender() == 1 ? "Nam" : "Nữ"; }
    int32_t levelUser() const;
    double expScore() const;
    double coin() const;
    // -1 when the server gave none.
    double realCoin() const;
    std::optional<std::string> awardedCoinTime() const;
    int32_t freeBet() const;
    std::optional<std::string> ownerNickName() const;
    std::optional<std::string> assName() const;
    int32_t isAssOwner() const;
    bool isSubOwner() const;
    int32_t levelAss() const;
    int32_t associationID() const;
    std::optional<std::string> levelName() const;
    std::optional<std::string> tranferNo() const;
    std::optional<std::string> itemBarInfo() const;
    int32_t toolKind() const;
    int32_t nextExpScore() const;
    bool isActiveJackPot() const;
    // The seat (player id) when above 0, else -1.
    int32_t position() const;
    bool isPlayer() const { return position() > 0; }
    // Seated in a game room and taking part in its running match, as the game says (false for
    // a view made without a game).
    bool isPlaying() const;
    bool isRoomOwner() const;
    sorv::RoomPtr joinedRoom() const;

    // The item the seat panel's item bar shows: the last entry of "ibs", "," made "|".
    std::string getItemBar() const;
    // The user as one line of 20 fields joined by "," and ended by ";".
    std::string getString() const;

  private:
    const nlohmann::json* variable(const char* name) const;

    sorv::UserPtr user_;
    IGame* game_ = nullptr;
};

}  // namespace host
