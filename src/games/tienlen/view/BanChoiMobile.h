#pragma once

#include <vector>

#include "games/shared/table/BoardMC.h"

namespace tlmn {

// The table's background: "board1" and "board2" of the shared board atlas.
using BanChoiMobile = games::BoardMC;

// The tester's deal panel: holds no controls; its card list is always empty.
class ChiaBaiTest : public runtime::Sprite {
  public:
    ChiaBaiTest() { setName("chiaBaiTest"); }
    std::vector<int> getText() const { return {}; }
};

}  // namespace tlmn
