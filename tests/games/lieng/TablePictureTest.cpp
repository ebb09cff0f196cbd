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
