#pragma once

// The end of a match at a hidden-name tournament stage, as every game's test checks it: one
// table shape of the players' rows, each with the nick the server sent and the nick shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/board/CompoMatchResult.h"
#include "host/board/MatchResult.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "host/session/Global.h"
#include "runtime/text/TextField.h"
#include "sorv/entities/Room.h"

namespace hiddennames {

// The joined board becomes a tournament room at a stage that hides the names.
inline void hide(host::Global& global, const sorv::RoomPtr& room) {
    room->setVariable("rti", 5);
    global.tourId = 2;
    ASSERT_TRUE(global.isVongGiauMat());
}

struct Row {
    double userId;
    double coin;       // tells the rows apart in the result, whatever their order
    std::string sent;  // the nick of the server's result row
    std::string shown;
};

// Nick by coin in a result text of rows "nick,coin,..." joined by ";".
inline std::map<std::string, std::string> nicksByCoin(const std::string& text) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string row = text.substr(start, end - start);
        const size_t a = row.find(','), b = row.find(',', a + 1);
        if (a != std::string::npos) out[row.substr(a + 1, b - a - 1)] = row.substr(0, a);
        start = end + 1;
    }
    return out;
}

// Every row of the table shows its nick, found by its coin.
inline void expectShown(const std::vector<Row>& rows,
                        const std::map<std::string, std::string>& shown,
                        const std::string& where) {
    for (const auto& r : rows) {
        const auto coin = std::to_string(static_cast<long long>(r.coin));
        const auto it = shown.find(coin);
        EXPECT_EQ(it == shown.end() ? "(no row)" : it->second, r.shown) << r.sent << " in " << where;
    }
}
inline void expectShown(const std::vector<Row>& rows, const std::string& text) {
    expectShown(rows, nicksByCoin(text), text);
}

// The host's result dialog as the player reads it: row i of the list ("i. nick", the own one
// followed by a blank) shows row i of the result text.
inline void expectShownInDialog(const std::vector<Row>& rows, host::CompoMatchResult& dialog) {
    std::map<std::string, std::string> shown;
    const auto& list = *dialog.mainMovie->listContent();
    std::string where = dialog.ResultData + " shown as";
    int i = 0;
    size_t start = 0;
    while (start < dialog.ResultData.size() && i < list.numChildren()) {
        const size_t end = std::min(dialog.ResultData.find(';', start), dialog.ResultData.size());
        const std::string row = dialog.ResultData.substr(start, end - start);
        const size_t a = row.find(','), b = row.find(',', a + 1);
        auto item = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(list.getChildAt(i++));
        auto field = item ? item->getChildByName<runtime::TextField>("lbName") : nullptr;
        std::string name = field ? field->text() : "";
        where += " " + name + ";";
        if (const size_t dot = name.find(". "); dot != std::string::npos) name.erase(0, dot + 2);
        if (!name.empty() && name.back() == ' ') name.pop_back();
        if (a != std::string::npos) shown[row.substr(a + 1, b - a - 1)] = name;
        start = end + 1;
    }
    expectShown(rows, shown, where);
}

}  // namespace hiddennames
