/*
 * Builds one UserInBoard from a JSON object, reading each short wire key through a loose converter
 * by the type its field needs.
 */
#include "host/session/UserInBoard.h"

#include "host/session/Global.h"
#include "runtime/net/WireValue.h"

namespace host {

UserInBoard UserInBoard::fromJSON(const nlohmann::json& o) {
    using namespace runtime::wire;
    UserInBoard u;
    u.userId_ = looseNumber(o, "uid");
    u.bangHoiID_ = looseText(o, "bhi");
    u.avatar_ = looseText(o, "ava");
    u.level_ = looseInt32(o, "lvn");
    u.coin_ = looseNumber(o, "c");
    u.userKind_ = looseInt32(o, "utid");
    u.nickName_ = looseText(o, "nn");
    u.isBangChu_ = looseInt32(o, "ibc");
    // The wire carries a category number, not an icon: it is mapped first and then stored as text,
    // so icon id 7 becomes "7".
    u.categoryUser_ = std::to_string(Global::getIconIdBy(looseInt32(o, "cu")));
    u.position_ = looseInt32(o, "pos");
    u.exp_ = looseInt32(o, "es");
    u.nextExp_ = looseInt32(o, "nEXP");
    u.bangName_ = looseText(o, "an");
    u.bangChuName_ = looseText(o, "onn");
    u.gender_ = looseText(o, "gd");
    return u;
}

}  // namespace host
