// The match's steps from the deal to the result.
#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "kit/events/DealCardEvent.h"

namespace binh {

// Raw JSON is ignored here; the overload taking a DealMessage carries out the deal.
void GUIProcess::ReceiveDealCard(const nlohmann::json&) {}
void GUIProcess::ReceiveBinhXong(const nlohmann::json&) {}
void GUIProcess::ReceiveDoiBai(const nlohmann::json&) {}
void GUIProcess::ReceiveMauBinh(const nlohmann::json&) {}
void GUIProcess::ReceiveViewAll(const nlohmann::json&) {}
void GUIProcess::onFinishDealACard(kit::DealCardEvent&) {}
void GUIProcess::ProcessAfterDealCard() {}

void GUIProcess::onControl(int) {}
// The pointer is null, so whoever asks for a board must test it before use.
std::shared_ptr<IArrangeBoard> GUIProcess::makeArrangeBoard() {
    return nullptr;
}
void GUIProcess::autoSelectNextCardToChi() {}
void GUIProcess::switchArrangingMode(bool) {}
void GUIProcess::onOwnTimeOut(const nlohmann::json&) {}
void GUIProcess::processGameDataForReconnect(const nlohmann::json&) {}

// Both arguments are ignored and the text is always empty, so a caller cannot tell one result from
// another by it.
std::string GUIProcess::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json&,
                                                                      const std::string&) {
    return "";
}

}  // namespace binh
