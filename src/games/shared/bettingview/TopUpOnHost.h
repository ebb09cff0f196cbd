#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "games/shared/betting/TopUp.h"
#include "games/shared/bettingview/DonTayScreen.h"
#include "host/api/GameServices.h"

namespace bettingview {

// The top-up dialog on the game host: the account gold, the room's bet, the host's click sound,
// the shared board atlas's backdrop and the screen's size and scale come from the host; the game
// says where its own stack shows (none without a seat panel) and whether the stack may take all
// the gold.
DonTayScreen::Links hostTopUpLinks(const host::GameServices& services,
                                   std::function<std::optional<double>()> stack,
                                   std::function<bool()> maxStack);

// The top-up dialog made on those links and put on the host; its confirm goes to onConfirm
// ({"Money", "FromUserID", "ToUserID"}).
std::shared_ptr<DonTayScreen> makeHostTopUp(const host::GameServices& services,
                                            std::function<std::optional<double>()> stack,
                                            std::function<bool()> maxStack,
                                            std::function<void(const nlohmann::json&)> onConfirm);

// Whether the dialog may open for this top-up; when not, the host's notice says why.
bool topUpMayOpen(host::IDialogs& dialogs, const betting::TopUp& topUp);

}  // namespace bettingview
