#include "shell/screens/login/AccountReply.h"

#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/services/ChannelHelper.h"
#include "shell/platform/GAHelper.h"
#include "shell/services/StringUtils.h"

namespace shell {

AccountReply AccountReply::read(const std::string& text) {
    using namespace runtime::wire;
    AccountReply reply;
    const auto json = parse(text);
    if (!json || !json->is_object()) return reply;
    reply.status = int64FromAny(*json, "status");
    reply.message = textFromAny(*json, "message");
    reply.data = arrayOrEmpty(*json, "data");
    reply.first = firstData(*json);
    return reply;
}

std::string AccountReply::notice() const {
    return message.empty() ? std::string(PreLoader::CANNOT_LOAD_WS)
                           : runtime::escapeHtmlText(message);
}

void AccountFlow::startLoad(PreLoader& preloader) {
    preloader.startLoad(0, 0, preloader.fullScreenWidth(), preloader.fullScreenHeight(),
                        preloader.numChildren() - 1);
}

std::vector<std::string> AccountOrigin::fields(PreLoader& preloader) {
    return {StringUtils::encodeToByteString(preloader.gaHelper().campaignID()),
            std::to_string(ChannelHelper::channel()), std::to_string(ChannelHelper::subChannel())};
}

}  // namespace shell
