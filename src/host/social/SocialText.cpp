/*
 * Reads whole ids from loose JSON values and keeps the friend list as one text with a comma on
 * both sides of each id, such as ",12,7,".
 */
#include "host/social/SocialText.h"

#include <cmath>

#include "host/session/Global.h"
#include "runtime/net/WireValue.h"

namespace host::social {

double idOf(const nlohmann::json& value) {
    const double v = runtime::wire::looseNumber(&value);
    // The fraction is cut, so 12.9 gives 12; NaN and infinity give 0, which addFriendId takes as
    // no id.
    return std::isfinite(v) ? std::trunc(v) : 0;
}

double idOf(const nlohmann::json& object, std::string_view key) {
    const auto* v = runtime::wire::at(object, key);
    return v ? idOf(*v) : 0;
}

std::string idText(double id) {
    return runtime::wire::numberText(id);
}

bool isFriend(const Global& global, double id) {
    return global.ListFriendID.find("," + idText(id) + ",") != std::string::npos;
}

void addFriendId(Global& global, double id) {
    if (id == 0 || isFriend(global, id)) return;
    // The leading comma lets the search in isFriend find the first id too.
    if (global.ListFriendID.empty()) global.ListFriendID = ",";
    global.ListFriendID += idText(id) + ",";
}

std::string replaceFirst(std::string text, std::string_view marker, std::string_view value) {
    const auto at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
    return text;
}

}  // namespace host::social
