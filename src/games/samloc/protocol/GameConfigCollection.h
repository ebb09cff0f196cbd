#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>

namespace samloc {

// The texts the game takes from its configuration text, each stored under its key there. A key
// that is missing reads as an empty text.
struct GameConfigCollection {
    std::string Thang;
    std::string La;
    std::string Cong;
    std::string Thoat;
    std::string resultANTRANG;
    std::string resultTHOIHAI;
    std::string resultTHOITUQUI;
    std::string resultCHATHAI;
    std::string resultCHATTUQUI;
    std::string resultDENBAO;
    std::string resultDENSAM;
    std::string resultDENTRANG;
    std::string SamThanhCong;
    std::string SamThatBai;
    std::string ChanSam;
    std::string NoSelected;
    std::string InvalidSelected;
    std::string cancel;
    std::string tuQuy;

    struct Field {
        const char* key;
        std::string GameConfigCollection::*text;
    };
    // Every field with its key in the configuration text.
    static const std::array<Field, 19> FIELDS;

    GameConfigCollection() = default;
    // From the game's parsed configuration text.
    explicit GameConfigCollection(const nlohmann::json& config);
};

}  // namespace samloc
