/*
 * Tests the lookup of rule codes in a comma-separated rule text. It first compares single codes
 * with one another, then runs whole texts through the named helpers, for rules that are present
 * and rules that are absent.
 */
#include "games/phom/rules/RuleCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using u::RuleCodes;

// The rules are tested by a text search; it must not find a tested code inside another one.
TEST(RuleCodes, ATextSearchFindsExactlyTheCodesOfTheList) {
    const char* all[] = {RuleCodes::LUAT_CHOT_HA,     RuleCodes::LUAT_CA_K,
                         RuleCodes::LUAT_DONG_HOA,    RuleCodes::LUAT_U_THONG,
                         RuleCodes::LUAT_U_K,         RuleCodes::LUAT_AN_LAO,
                         RuleCodes::LUAT_KHONG_GUI,   RuleCodes::LUAT_JACKPOT,
                         RuleCodes::LUAT_TU_HA_BAI_U, RuleCodes::LUAT_TAT_CA};
    // Just these four are searched for. Chốt hạ is left out because its code 1 is also part of 10
    // and 11, so a text search for it would match those too.
    for (const char* tested : {RuleCodes::LUAT_CA_K, RuleCodes::LUAT_AN_LAO,
                               RuleCodes::LUAT_KHONG_GUI, RuleCodes::LUAT_JACKPOT})
        for (const char* code : all)
            EXPECT_EQ(RuleCodes::has(code, tested), std::string(code) == tested)
                << code << " " << tested;

    EXPECT_TRUE(RuleCodes::hasRuleCaK("1,2,10"));
    EXPECT_FALSE(RuleCodes::hasRuleAnLao("1,2,10"));
    EXPECT_TRUE(RuleCodes::hasRuleAnLao("7"));
    EXPECT_TRUE(RuleCodes::hasRuleKhongGui("3,8"));
    EXPECT_TRUE(RuleCodes::hasRuleJackpot("9"));
    EXPECT_FALSE(RuleCodes::hasRuleCaK(RuleCodes::LUAT_MAC_DINH));
    EXPECT_FALSE(RuleCodes::hasRuleJackpot("10,11"));
}

}  // namespace
