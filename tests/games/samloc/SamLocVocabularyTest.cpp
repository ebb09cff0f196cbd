/*
 * Holds the game's command numbers, message keys, constants and seat states to literals written
 * out here, so a renumbered or renamed value fails a test. The second half covers the
 * configuration texts: kConfigKeys pairs each key with a pointer to the member it fills, and the
 * tests build a GameConfigCollection from JSON and read it back through those pointers. The
 * collection's own FIELDS list is compared with that table by size, so the two have to grow
 * together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/samloc/protocol/GameConfigCollection.h"
#include "games/samloc/protocol/SamLocCommand.h"
#include "games/samloc/protocol/SamLocConstants.h"
#include "games/samloc/protocol/SamLocJSONKeys.h"
#include "games/shared/protocol/GameJSONKeys.h"
#include "host/api/PositionState.h"

namespace {

using namespace samloc;
using host::PositionState;

// One row of a number table: value comes from the code under test, expected is the literal it must
// equal, and name serves only the failure message.
struct Named {
    const char* name;
    int value;
    int expected;
};

// A mismatch doesn't stop the loop, so a shift in numbering shows up as the full list of rows it
// touched.
void expectTable(std::initializer_list<Named> table) {
    for (const auto& row : table)
        EXPECT_EQ(row.value, row.expected) << row.name;
}

TEST(SamLocVocabulary, Commands) {
    EXPECT_STREQ(SamLocCommand::GAME, "g");
    using C = SamLocCommand;
    // The numbers have gaps: the rows go from 4 to 7, and AUTO_MOVE stands apart at 999. A new
    // command therefore needs its number written out, not counted from its place in the list.
    expectTable({
        {"RAND_CARD", C::RAND_CARD, 0},
        {"AUTOWIN", C::AUTOWIN, 1},
        {"DOWN_CARD", C::DOWN_CARD, 2},
        {"PASS_PLAY", C::PASS_PLAY, 3},
        {"USER_LEAVE", C::USER_LEAVE, 4},
        {"REMAIN_CARD", C::REMAIN_CARD, 7},
        {"END_ROUND", C::END_ROUND, 8},
        {"ERRROR", C::ERRROR, 9},
        {"NEXT_PLAYER", C::NEXT_PLAYER, 10},
        {"SAM", C::SAM, 11},
        {"BAO", C::BAO, 12},
        {"CONG_HEO", C::CONG_HEO, 13},
        {"AUTO_MOVE", C::AUTO_MOVE, 999},
    });
}

TEST(SamLocVocabulary, MessageKeys) {
    using K = SamLocJSONKeys;
    using G = games::GameJSONKeys;
    // Different keys can share a text: G::CARDS and HostJSONKeys::COIN are both "c", and
    // G::LIST_CARDS and HostJSONKeys::LIST_CARD are both "lc". The text alone doesn't tell which
    // of them is meant.
    const std::pair<const char*, const char*> keys[] = {
        {G::COMMAND, "cmd"},
        {G::PLAYER_NO, "pn"},
        {G::CARDS, "c"},
        {G::LIST_CARDS, "lc"},
        {G::START_TIME, "st"},
        {G::UPDATE_PLAYER_INFO, "upi"},
        {G::MATCH_DATA, "mt"},
        {G::PLAYER_STATUS, "pst"},
        {G::PLAYER_GO_FIRST, "pgf"},
        {G::STT_MATCH, "stm"},
        {G::AUTO_WIN, "aw"},
        {K::DEALLING_TIME_OUT, "dto"},
        {G::IS_END_ROUND, "ier"},
        {G::IS_IN_ROUND, "iir"},
        {G::NEXT_PLAYER, "np"},
        {K::IS_BAO, "ib"},
        {K::IS_FINISH, "if"},
        {G::ERROR_CODE, "ec"},
        {G::ERROR_MSG, "em"},
        {K::IS_SAM, "is"},
        {G::PLAYER_CHAT_HEO, "cuter"},
        {G::PLAYER_BI_CHAT_HEO, "cutee"},
        {G::COIN_WIN, "cwi"},
        {G::COIN_LOSE, "clo"},
        {K::IS_END_MATCH, "iem"},
        {K::LIST_DOWN_CARDS, "ldc"},
        {K::PREV_PLAYER_NO, "ppn"},
        {K::CURRENT_PLAYER_NO, "cpn"},
        {G::TIME_OUT, "to"},
        // The host's keys in the game's messages.
        {HostJSONKeys::USER_ID, "uid"},
        {HostJSONKeys::PLAYER_NO, "pn"},
        {HostJSONKeys::POSITION, "pos"},
        {HostJSONKeys::COIN, "c"},
        {HostJSONKeys::LIST_CARD, "lc"},
    };
    // Compares characters; EXPECT_EQ on two const char* would compare addresses.
    for (const auto& [key, text] : keys)
        EXPECT_STREQ(key, text);
}

TEST(SamLocVocabulary, ConstantsSoundsAndSeatButtons) {
    using S = SamLocConstants;
    // Numbers are distinct only within a group. S::SAM is 1, as are S::NO_SOUND and
    // S::SAM_THANH_CONG, while the command SamLocCommand::SAM is 11, so a value must not be
    // carried from one group to another.
    expectTable({
        {"MaxPlayer", S::MaxPlayer, 4},
        {"CARD_CLASSIC", S::CARD_CLASSIC, 1},
        {"CARD_MODERN", S::CARD_MODERN, 1},
        {"MSpace", S::MSpace, 53},
        {"CardW", S::CardW, 131},
        {"CardH", S::CardH, 174},
        {"OSpace", S::OSpace, 5},
        {"SAM_NGHEO_SAM_GIAU", S::SAM_NGHEO_SAM_GIAU, 1},
        {"NAM_DOI", S::NAM_DOI, 2},
        {"BA_XAM_CO", S::BA_XAM_CO, 3},
        {"ALL_CARD_SAME_COLOR", S::ALL_CARD_SAME_COLOR, 4},
        {"TU_QUY_2", S::TU_QUY_2, 5},
        {"SANH_RONG", S::SANH_RONG, 6},
        {"AN_TRANG", S::AN_TRANG, 7},
        {"KHONG_DEN", S::KHONG_DEN, 0},
        {"DEN_BAO", S::DEN_BAO, -1},
        {"DEN_SAM", S::DEN_SAM, -2},
        {"DEN_TRANG", S::DEN_TRANG, -3},
        {"SAM", S::SAM, 1},
        {"BAO", S::BAO, 2},
        {"CONG", S::CONG, 3},
        {"SAM_THANH_CONG", S::SAM_THANH_CONG, 1},
        {"SAM_THAT_BAI", S::SAM_THAT_BAI, 2},
        {"NO_SOUND", S::NO_SOUND, 1},
        {"SOUND_TOI_LUOT", S::SOUND_TOI_LUOT, 2},
        {"SOUND_BO_QUA", S::SOUND_BO_QUA, 3},
        {"SOUND_DOWN_CARD1", S::SOUND_DOWN_CARD1, 4},
        {"SOUND_DOWN_CARD2", S::SOUND_DOWN_CARD2, 5},
        {"SOUND_DOWN_CARD3", S::SOUND_DOWN_CARD3, 6},
        {"SOUND_CHAT_DUNG_LAI", S::SOUND_CHAT_DUNG_LAI, 7},
        {"SOUND_TOI", S::SOUND_TOI, 8},
        {"SOUND_HET_GIO", S::SOUND_HET_GIO, 9},
        {"SOUND_THANG_TRANG", S::SOUND_THANG_TRANG, 10},
        {"SOUND_THANG_SAM", S::SOUND_THANG_SAM, 11},
        {"SOUND_THUA_SAM", S::SOUND_THUA_SAM, 12},
        {"SIT", PositionState::SIT, 1},
        {"INVITE", PositionState::INVITE, 2},
        {"LOCK", PositionState::LOCK, 3},
    });
}

using G = GameConfigCollection;

// Key in the configuration text, and the field it fills.
const std::pair<const char*, std::string G::*> kConfigKeys[] = {
    {"{Thang}", &G::Thang},
    {"{LA}", &G::La},
    {"{Cong}", &G::Cong},
    {"{Thoat}", &G::Thoat},
    {"{resultANTRANG}", &G::resultANTRANG},
    {"{resultTHOIHAI}", &G::resultTHOIHAI},
    {"{resultTHOITUQUI}", &G::resultTHOITUQUI},
    {"{resultCHATHAI}", &G::resultCHATHAI},
    {"{resultCHATTUQUI}", &G::resultCHATTUQUI},
    {"{resultDENBAO}", &G::resultDENBAO},
    {"{resultDENSAM}", &G::resultDENSAM},
    {"{resultDENTRANG}", &G::resultDENTRANG},
    {"{SamThanhCong}", &G::SamThanhCong},
    {"{SamThatBai}", &G::SamThatBai},
    {"{ChanSam}", &G::ChanSam},
    {"{NoSelected}", &G::NoSelected},
    {"{InvalidSelected}", &G::InvalidSelected},
    {"{Cancel}", &G::cancel},
    {"{TuQuy}", &G::tuQuy},
};

TEST(GameConfigCollection, EveryFieldHoldsTheTextOfItsKey) {
    // Two keys that no field may pick up: an unknown one, and "{cancel}", which differs from the
    // real "{Cancel}" only in case.
    nlohmann::json config = {{"{Other}", "not taken"}, {"{cancel}", "not this case"}};
    // Every key gets a text of its own, so a field filled from the wrong key shows up. With one
    // shared text, two swapped fields would still pass.
    for (const auto& [key, field] : kConfigKeys)
        config[key] = std::string("text of ") + key;
    const G texts(config);
    for (const auto& [key, field] : kConfigKeys)
        EXPECT_EQ(texts.*field, std::string("text of ") + key);
    // A field added to FIELDS under a new key changes this count and fails until kConfigKeys gets
    // its row. Being a set, it counts a key listed twice once.
    std::set<std::string> keys;
    for (const auto& f : G::FIELDS)
        keys.insert(f.key);
    EXPECT_EQ(keys.size(), std::size(kConfigKeys));
}

TEST(GameConfigCollection, AMissingKeyReadsAsAnEmptyText) {
    // "{Cancel}" is present but null, while "{TuQuy}" is absent altogether; both must read the
    // same, and neither may throw.
    const G some(nlohmann::json{{"{Thang}", "Nhất"}, {"{Cancel}", nullptr}});
    EXPECT_EQ(some.Thang, "Nhất");
    EXPECT_EQ(some.cancel, "");
    EXPECT_EQ(some.tuQuy, "");
    // A null, an array and a plain string in place of the object. The last two contain the text of
    // a real key, which still must not count as an entry.
    for (const nlohmann::json& notAnObject :
         {nlohmann::json(), nlohmann::json::array({"{Thang}"}), nlohmann::json("{Thang}")}) {
        const G none(notAnObject);
        for (const auto& f : G::FIELDS)
            EXPECT_EQ(none.*f.text, "") << f.key;
    }
}

}  // namespace
