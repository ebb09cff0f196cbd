/*
 * Handles the login reply: a truthy error raises LOGIN_FAILED and leaves the client's fields
 * alone. Otherwise the user, zone, server time and groups are stored on the client before LOGIN_OK
 * is raised, so a listener can already read them there.
 */
#include "sorv/SorvClient.h"
#include "sorv/controllers/system/SystemHandlers.h"
#include "sorv/keys/JSONKeys.h"

namespace sorv {

void LoginHandler::handleResponse(const Message& message, IController&, SorvClient& client) {
    const auto& c = message.content;
    if (runtime::wire::truthy(c, JSONKeys::ERROR)) {
        client.raise(SorvServerEvent::LOGIN_FAILED);
        return;
    }
    auto user = std::make_shared<User>(runtime::wire::numberOrNaN(c, JSONKeys::USER_ID),
                                       runtime::wire::textOnly(c, JSONKeys::USER_NAME), true);
    user->setPrivilegeId(runtime::wire::int32Wrapped(c, JSONKeys::PRIVILEGE_ID));
    client.setME(user);
    client.currentZone = runtime::wire::textOnly(c, JSONKeys::ZONE);
    client.serverTimeLoginOk = runtime::wire::numberOrNaN(c, JSONKeys::SERVER_TIME);
    // Built apart and then moved in whole, so the list replaces that of an earlier login instead
    // of growing.
    std::vector<std::string> groups;
    for (const auto& g : runtime::wire::arrayOrEmpty(c, JSONKeys::GROUP_LIST))
        groups.push_back(runtime::wire::textOnly(g));
    client.listGroups = std::move(groups);

    SorvEventData data;
    data.zone = client.currentZone;
    data.user = user;
    data.serverTime = client.serverTimeLoginOk;
    client.raise(SorvServerEvent::LOGIN_OK, std::move(data));
}

}  // namespace sorv
