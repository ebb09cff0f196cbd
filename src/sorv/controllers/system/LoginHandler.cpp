#include "sorv/SorvClient.h"
#include "sorv/controllers/system/SystemHandlers.h"
#include "sorv/keys/JSONKeys.h"

namespace sorv {

void LoginHandler::handleResponse(const Message& message, IController&, SorvClient& client) {
    const auto& c = message.content;
    if (wire::boolean(c, JSONKeys::ERROR)) {
        client.raise(SorvServerEvent::LOGIN_FAILED);
        return;
    }
    auto user = std::make_shared<User>(wire::number(c, JSONKeys::USER_ID),
                                       wire::text(c, JSONKeys::USER_NAME), true);
    user->setPrivilegeId(wire::integer(c, JSONKeys::PRIVILEGE_ID));
    client.setME(user);
    client.currentZone = wire::text(c, JSONKeys::ZONE);
    client.serverTimeLoginOk = wire::number(c, JSONKeys::SERVER_TIME);
    std::vector<std::string> groups;
    for (const auto& g : wire::array(c, JSONKeys::GROUP_LIST))
        groups.push_back(wire::toText(&g));
    client.listGroups = std::move(groups);

    SorvEventData data;
    data.zone = client.currentZone;
    data.user = user;
    data.serverTime = client.serverTimeLoginOk;
    client.raise(SorvServerEvent::LOGIN_OK, std::move(data));
}

}  // namespace sorv
