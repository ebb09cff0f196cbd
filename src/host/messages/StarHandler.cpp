/*
 * Acts on the star message by its sub-command: it switches the star button, shows a notice or
 * passes on the user's star count. Without a host, a game screen or an object as content it does
 * nothing, and an unlisted sub-command is ignored.
 */
#include "host/messages/StarHandler.h"

#include "host/session/GameLoader.h"
#include "host/board/GameScreen.h"
#include "host/session/GlobalComponents.h"
#include "host/star/StarConstan.h"
#include "host/star/Star_mc.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"

namespace host {

namespace wire = runtime::wire;

void StarHandler::handleMessage(const nlohmann::json& content) {
    auto* loader = GameLoader::getInstance();
    if (!loader || !loader->gameScreen || !content.is_object()) return;
    auto star = loader->gameScreen->starMC();
    auto notify = [&](const std::string& html) {
        if (loader->globalComponents) loader->globalComponents->compoNotify()->Show(html);
    };
    switch (wire::looseInt32(content, StarConstan::subCommandKey)) {
        case StarConstan::subCommand_Apply: {
            const bool on = wire::looseTruth(content, StarConstan::isActive);
            star->setActive(on);
            // The feature is off here: ask at once to stop collecting.
            if (on && !Star_mc::getIsActiveSao()) star->onClick();
            // With on false the text reads "sẽ bỏ áp dụng vào lượt sau"; with on true the "bỏ "
            // drops out.
            if (wire::looseTruth(content, StarConstan::isApplyNextMath))
                notify(std::string("Tích sao đổi quà sẽ ") + (on ? "" : "bỏ ") +
                       "áp dụng vào lượt sau");
            break;
        }
        case StarConstan::subCommand_Error:
            // The notice takes html, so the server's text is escaped first; a missing text gives
            // an empty notice.
            notify(runtime::escapeHtmlText(
                wire::looseText(content, StarConstan::mes).value_or("")));
            break;
        case StarConstan::subCommand_GetToTalStarUser:
            star->setCoinForToolTip(wire::looseNumber(content, StarConstan::numStar));
            break;
        default:
            break;
    }
}

}  // namespace host
