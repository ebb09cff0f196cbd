#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace danhchan {

// One player's record of the end-of-match text: eleven fields joined by ",", missing ones
// read as "" or 0.
struct MoreInfo {
    double userId = 0;
    int playerNo = 0;
    std::string listCard;
    int poin = 0;
    int gaNhaiAn = 0, gaNhaiThua = 0, diemGaNhai = 0;
    bool isBaoTreoTranh = false;
    bool isUserU = false;
    std::string note;

    explicit MoreInfo(const std::vector<std::string>& fields);
    // "Báo", "Gà Nhái:" and the chicken won less lost, "Thoát", the parts that apply joined
    // by ";".
    static std::string ParseInfoNote(const std::vector<std::string>& fields);
};

// What follows the "@": the kind of end (0 drawn, 1 won by a player leaving, else declared),
// the server's word on wrong cước, the codes declared, the chicken count and the points.
struct CuocPart {
    int typeU = 0;
    std::string notice;
    // Codes, count and points are there only with two ";"-fields or more.
    bool hasCodes = false;
    std::vector<std::string> codeTexts;  // as sent, for the voice
    std::vector<int> codes;              // those that are numbers
    int numCuocGa = 0;
    int points = 0;
};

// One row of the result: the user, his nick, what he won or lost and the note of his record.
struct ResultRow {
    double userId = 0;
    std::string nick;
    double coin = 0;
    std::string note;
    int playerNo = 0;  // 0 without a record
};

struct MatchEnd {
    std::vector<MoreInfo> records;
    CuocPart cuoc;
    std::vector<ResultRow> rows;

    // rd: one list per player [user id, coin, ..., nick at 5]; rmi: records "@" cước part (no
    // "@": no cước part).
    static MatchEnd read(const nlohmann::json& rd, const std::string& rmi);
    static CuocPart readCuocPart(const std::string& part);
    // The first record of that user; null when there is none.
    const MoreInfo* recordOf(double userId) const;
    // The row order of the popup: the first of the highest coins, then the others as given.
    static std::vector<size_t> winRankOrder(const std::vector<double>& coins);
};

}  // namespace danhchan
