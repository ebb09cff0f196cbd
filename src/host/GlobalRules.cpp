// Global: the joined board's settings as room variables, their comparison with the board state,
// turn-time labels and the bet condition.
#include <vector>

#include "host/CompoSettingM.h"
#include "host/GameLoader.h"
#include "host/Global.h"
#include "host/keys/GlobalConstants.h"
#include "host/ui/GlobalComponents.h"
#include "host/utils/StringUtils.h"
#include "host/utils/TextCut.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextUnits.h"

namespace host {

namespace {

// Drops one trailing comma at most: "1,2," becomes "1,2", while "1,," keeps one.
std::string withoutTrailingComma(std::string text) {
    if (!text.empty() && text.back() == ',') text.pop_back();
    return text;
}

}  // namespace

std::string Global::getRoomRules() const {
    return RoomInfo(joinedRoom()).rules();
}

double Global::getRoomBetCoin() const {
    return RoomInfo(joinedRoom()).betCoin();
}

int32_t Global::getRoomBetTime() const {
    // The value needs a named local, as looseInt32 takes a pointer to a JSON value.
    const nlohmann::json v = RoomInfo(joinedRoom()).timeOut();
    return runtime::wire::looseInt32(&v);
}

double Global::getRoomTaiXiuMaxBet() const {
    return RoomInfo(joinedRoom()).getTaiXiuMaxBet();
}

std::string Global::getRuleString(const std::string&, int32_t) const {
    return "";
}

std::string Global::getRuleForNewUser(const std::string&, int32_t) const {
    return "Không áp dụng luật";
}

std::string Global::getRuleForListBoard(const std::string& rules, int32_t gameId) const {
    if (rules.empty()) return "";
    const auto codes = StringUtils::split(rules, ',');
    // Each game's short names by code, written one after the other.
    const auto join = [&](std::initializer_list<std::pair<const char*, const char*>> names) {
        std::string text;
        // The text follows the order of the codes, not of the table. An unknown code adds nothing
        // and a repeated one adds its name again. For game 42, "2,1" gives "- Tẩy Lá Bài Thứ 5
        // Theo 2 Lá".
        for (const auto& code : codes)
            for (const auto& [key, name] : names)
                if (code == key) text += name;
        return text;
    };
    switch (gameId) {
        case 40:
        case 251:
            return join({{"1", "Miền Nam"}, {"3", "Miền Bắc"}, {"2", "Đếm lá"}});
        case 41: {
            std::string text = join({{"1", "Chốt hạ, "},
                                     {"2", "Cá K, "},
                                     {"3", "Đồng hoa, "},
                                     {"4", "Ù thông, "},
                                     {"5", "Ù K, "},
                                     {"7", "Ăn láo, "},
                                     {"8", "Không Gửi, "},
                                     {"10", "Tự Hạ, "}});
            // Each name here ends in a comma and a space, so the last two bytes go: "1,2" gives
            // "Chốt hạ, Cá K". With no known code the text is empty and stays so.
            if (text.size() > 1) text.resize(text.size() - 2);
            // Measured in UTF-16 units, because accented letters take several bytes in UTF-8 and a
            // byte count would cut too early. A text of exactly 24 units stays whole.
            return runtime::utf16::length(text) > 24 ? TextCut::cut(text, 21, "...") : text;
        }
        case 42:
            return join({{"1", "Theo 2 Lá"}, {"2", "- Tẩy Lá Bài Thứ 5 "}, {"3", "Tẩy Max"}});
        case 43:
            return join({{"1", "- Max Tẩy \n"}});
        case 201:
            return join({{"1", "Sâm Giàu - Nghèo"}});
        case 207:
            return join({{"1", "Ăn quân"}});
        default:
            return "";
    }
}

std::string Global::getRuleSetupOnBoard(const RoomInfo& roomInfo) const {
    return roomInfo.isGopGa() ? "\nBàn Góp Gà" : "";
}

std::string Global::timeOutToText(int32_t value) const {
    const std::string list = gameID == GlobalConstants::BinhGameId   ? timeOutTextBinh()
                             : gameID == GlobalConstants::CoCaNguaId ? timeOutTextCoCaNgua()
                                                                     : timeOutTextDefault();
    for (const auto& entry : StringUtils::split(list, ';')) {
        const auto parts = StringUtils::split(entry, ',');
        const nlohmann::json seconds = parts[0];
        // An entry counts only with a label and a non-empty seconds part, so one like ",x" can't
        // match through whatever number empty text converts to. The first match wins: in
        // "10,A;20,B" the value 20 gives "B".
        if (parts.size() > 1 && runtime::wire::looseInt32(&seconds) == value && !parts[0].empty())
            return parts[1];
    }
    return "";
}

bool Global::isDifferenceSetting(double betCoin, int32_t timeOut,
                                 const std::optional<std::string>& rules, bool isSolo,
                                 bool isGopGa) const {
    // The parameters hide the members of the same names; without this-> each test would compare a
    // value with itself.
    if (betCoin != this->betCoin) return true;
    if (timeOut != betTime) return true;
    // Rules that are not given are not compared. A trailing comma alone is no difference: "1,3,"
    // against "1,3" goes on to the next test.
    if (rules && *rules != this->rules &&
        withoutTrailingComma(*rules) != withoutTrailingComma(this->rules))
        return true;
    if (isGopGa != this->isGopGa) return true;
    auto* l = GameLoader::getInstance();
    // Solo counts only when the settings dialog has a rules panel, since the dialog reads and sets
    // that choice through it. Each link of the chain is tested before the next one is used.
    const bool hasPanel = l && l->globalComponents && l->globalComponents->_compoSetting() &&
                          l->globalComponents->_compoSetting()->luat();
    return hasPanel && isSolo != this->isSolo;
}

void Global::ShowCompoSettingForRoomowner() {}

double Global::getBetCondition(const std::string& rules) const {
    // The fixed factor needs exactly the rule string "1"; "1," or "1,2" falls through to the
    // user's own condition.
    if (gameID == GlobalConstants::TienlenMNGame41Id && isB() && rules == "1")
        return GlobalConstants::TLMN41_BETCONDITION;
    return MyInfo().betCondition();
}

bool Global::checkUserCoinWithBetCoin() const {
    // The condition multiplies the room's bet: at a bet of 1000 and a condition of 5, 5000 coins
    // pass and 4999 do not. NaN on either side gives false.
    return MyInfo().coin() >= getRoomBetCoin() * getBetCondition(getRoomRules());
}

}  // namespace host
