#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace u {

// The labels of the notes, by configuration key ("UTron", "Diem", ...).
using Labels = std::function<std::string(const std::string& key)>;

// One player's end-of-match record of the "rmi" text (17 fields joined by ","; a missing or
// unreadable field reads as 0 or empty), with the board's U player at the time and the coin
// change.
class MoreInfo {
  public:
    static constexpr int FIELDS = 17;

    MoreInfo(std::string_view record, int32_t playerU, std::string winLoseCoin);

    int64_t userId = 0;
    int32_t uType = 0;
    int32_t diem = 0;
    int32_t haveDenLao = 0;
    int32_t haveUK = 0;
    int32_t haveDongHoa = 0;
    int32_t haveDongHoaTrang = 0;
    int32_t haveUThong = 0;
    int32_t numMom = 0;
    int32_t isLeaver = 0;
    std::string anK;
    std::string biAnK;
    int32_t intGa = 0;
    int32_t intLooseGa = 0;
    int32_t intChot = 0;
    int32_t intLooseChot = 0;
    int32_t winrank = 0;
    int32_t playerU = 0;
    std::string winLoseCoin;

    // The notes, each label followed by a blank.
    std::string getMoreInfo(const Labels& labels) const;
    // The notes of a player no longer at the table.
    std::string getNoteWhenUserLeave(const Labels& labels) const;
    // The notes of the result kind alone (the first step of getMoreInfo).
    std::string kindNote(const Labels& labels) const;
    // The round notes and the chicken and chốt counts (the last steps of getMoreInfo).
    std::string roundAndCountNotes(const Labels& labels) const;

    // The record of a user id in the "rmi" text; "" when there is none.
    static std::string getMoreInfoByUserID(std::string_view moreInfo, std::string_view userId);
};

// One row of the result before it is joined: "rd" order is kept among equal places.
struct ResultRow {
    std::string nick;
    std::string coin;
    std::string notes;
    int32_t place = 0;
};

// The notes cut just before the points label followed by ":", when they hold it.
std::string hideMarked(const std::string& notes, const std::string& pointsLabel);
// Places 1 to 4 in turn, each in "rd" order, then the rows with any other place in "rd" order.
std::vector<ResultRow> arrangeForOrder(const std::vector<ResultRow>& rows);

// An "rd" entry's fields: user id, coin text, nick (fields 0, 1 and 5; missing ones empty).
struct ResultEntry {
    std::string userId;
    std::string coin;
    std::string nick;
    static ResultEntry read(std::string_view entry);
    // The user id's leading whole number (blanks before it skipped); 0 for none, and for one
    // beyond 64 bits.
    int64_t userIdNumber() const;
};

}  // namespace u
