#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace shell {

// Turns one element of a leaderboard reply into a row: the id a tap opens and three texts.
class DataParser {
  public:
    virtual ~DataParser() = default;
    virtual void init(const nlohmann::json& /*row*/) {}
    int id() const { return id_; }
    const std::string& text2() const { return text2_; }
    const std::string& text3() const { return text3_; }
    const std::string& text4() const { return text4_; }

    // "G " and the gold taken to the nearest whole number (halves up), grouped by dots.
    static std::string goldText(const nlohmann::json& gold);

  protected:
    int id_ = 0;
    std::string text2_, text3_, text4_;
};

// A top guild: its name, members and level.
class DataParserBangHoi : public DataParser {
  public:
    void init(const nlohmann::json& row) override;
};

// A top player of one game: nick, gold and level.
class DataParserUser : public DataParser {
  public:
    void init(const nlohmann::json& row) override;
};

// One of the richest players: nick and gold in the last column.
class DataParserDaiGia : public DataParser {
  public:
    void init(const nlohmann::json& row) override;
};

}  // namespace shell
