#pragma once

#include <cstdint>
#include <memory>

#include "games/shared/protocol/HandlerFactory.h"

namespace binh {

class GUIProcess;

// The handler of each command the game reads: the deal (RAND_CARD), the answers to a submit
// (BINH_XONG), a take-back (DOI_BAI) or a declaration (MAU_BINH), and the comparison of every
// hand (VIEW_ALL), which starts the reveal; each keeps its message as the protocol reads it and
// hands it to the controller's step for that kind. Null for another command.
std::unique_ptr<games::MessageHandler> makeMoveHandler(GUIProcess& match, int32_t command);

}  // namespace binh
