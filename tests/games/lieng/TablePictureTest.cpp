// Pictures of the Liêng table for a person to look at.
#include "LiengFixture.h"

namespace {

using namespace liengtest;

class LiengPicture : public TableFixture {};

TEST_F(LiengPicture, ASixSeatTableInPlay) {
    startAndDeal();
    pm({{"cmd", 4}, {"pn", 2}, {"rac", 3000}, {"np", 3}, {"nac", 91}, {"cfl", 3000}, {"rob", 3}});
    pm({{"cmd", 2}, {"pn", 3}, {"cc", 3000}, {"np", 4}, {"nac", 91}, {"ccn", 3000}});
    pm({{"cmd", 6}, {"pn", 4}, {"cc", 3000}, {"np", 1}, {"nac", 91}});
    loop.advance(1200);
    snapshot("lieng-table");
}

}  // namespace

namespace {

TEST_F(LiengPicture, AShowdownWithTwoPotsFlyingToTheirWinner) {
    startAndDeal();
    pm({{"cmd", 4}, {"pn", 2}, {"rac", 3000}, {"np", 3}, {"nac", 91}, {"cfl", 3000}, {"rob", 3}});
    pm({{"cmd", 6}, {"pn", 4}, {"cc", 3000}, {"np", 1}, {"nac", 91}});
    pm({{"cmd", 23},
        {"gdt", json::array({{{"gci", 0}, {"c", 6000}, {"lpn", {1, 2, 3, 5, 6}}},
                             {{"gci", 1}, {"c", 3000}, {"lpn", {2, 3}}}})}});
    loop.advance(1500);
    pm({{"cmd", 30},
        {"lpn", "1,1,1,2,2,2,3,3,3,4,4,4,5,5,5,6,6,6"},
        {"lc", "48,44,40,0,1,2,12,16,20,5,9,13,24,28,33,6,10,14"},
        {"ubh", false},
        {"lt", true}});
    const json rd = {"1001,-1000,0,0,0,an",   "1002,6000,0,0,0,u1002", "1003,-4000,0,0,0,u1003",
                     "1004,-1000,0,0,0,u1004", "1005,-1000,0,0,0,u1005", "1006,-1000,0,0,0,u1006"};
    const std::string rmi =
        "1001,1,19000,1,48^44^40,7|1002,2,26000,5,0^1^2,0|1003,3,16000,1,12^16^20,8|"
        "1004,4,19000,6,5^9^13,0|1005,5,19000,1,24^28^33,4|1006,6,19000,1,6^10^14,6#1002#0#"
        "6000_3000${\"pn\":2,\"dgw\":[{\"gci\":0,\"c\":6000},{\"gci\":1,\"c\":3000}]}";
    host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(rd, rmi);
    // Five reveals a second apart, the pots step, then the second pot in flight.
    loop.advance(10 + 4 * 1000 + 1000 + 2100);
    snapshot("lieng-showdown");
}

}  // namespace
