/*
 * Joins the table and the match controller and passes the host's calls on to them. Construction
 * only connects the two through hooks; the table is laid out and listened to in setUp. Calls that
 * can come before that either initialise first, as the match result does, or check initialised()
 * and do less. Table events flow to the controller through listeners_, which must be emptied
 * before the controller goes.
 */
#include "games/maubinh/module/BinhXapXam.h"

#include "games/maubinh/match/GUIProcess.h"
#include "games/maubinh/view/BinhTable.h"
#include "games/maubinh/view/CompoLuatBinh.h"
#include "kit/events/DealCardEvent.h"
#include "kit/events/LuatGameEvent.h"
#include "kit/events/TimeOverEvent.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace binh {

// The controller is built on *table_, which works because the header declares table_ before
// guiProcess_ and members are initialised in that order.
BinhXapXam::BinhXapXam(const host::GameServices& services)
    : GameModuleBase(services),
      table_(std::make_shared<BinhTable>(services)),
      guiProcess_(std::make_unique<GUIProcess>(*table_, services)) {
    setName("BinhXapXam");
    showTable(table_);
    playWith(*guiProcess_, Seating::match);
    // The button is looked up on each call, since the table's controls need not exist yet at
    // construction.
    startButtonIs([this] { return table_->dealCards_btn().get(); });
    BinhTable::Hooks hooks;
    hooks.control = [this](BinhTable::Control control) {
        switch (control) {
            case BinhTable::Control::Deal:
                guiProcess_->onClickDealCards();
                break;
            case BinhTable::Control::KetQua:
                services_.dialogs.showMatchResultAgain();
                break;
            default:
                // Controls other than Deal and KetQua reach the controller as their plain enum
                // number, so the order of BinhTable::Control matters to onControl.
                guiProcess_->onControl(static_cast<int>(control));
        }
    };
    hooks.arrangingModeChosen = [this] { guiProcess_->processChonKieuBinh(); };
    // The parent is asked for at the time of use, because the host adds the module to a display
    // only after it is built.
    hooks.dialogLayer = [this]() -> runtime::DisplayObjectContainer* { return parent(); };
    table_->setHooks(std::move(hooks));
}

BinhXapXam::~BinhXapXam() {
    // The listeners call through guiProcess_, so they are removed while it still exists; the table
    // goes last, with the members.
    listeners_.removeAll();
    guiProcess_.reset();
}

void BinhXapXam::setUp() {
    table_->initialise();
    // FINISH reports a dealt card and carries its event to the controller, while FINISH_ALL below
    // marks the end of the deal and needs no data.
    listeners_ += table_->addEventListener<kit::DealCardEvent>(
        kit::DealCardEvent::FINISH,
        [this](kit::DealCardEvent& e) { guiProcess_->onFinishDealACard(e); });
    listeners_ += table_->addEventListener(kit::DealCardEvent::FINISH_ALL, [this](runtime::Event&) {
        guiProcess_->ProcessAfterDealCard();
    });
    listeners_ += table_->addEventListener<kit::TimeOverEvent>(
        kit::TimeOverEvent::TIME_OUT,
        [this](kit::TimeOverEvent& e) { guiProcess_->onOwnTimeOut(e.data()); });
}

// --- the contract ---

void BinhXapXam::setGameConfig(const nlohmann::json& gameConfig) {
    // The table takes the config before it builds the rules panel that travels with the event.
    table_->setGameConfig(gameConfig);
    kit::LuatGameEvent event(kit::LuatGameEvent::CHANGE_RULE, nlohmann::json::object(),
                             table_->makeRulesPanel());
    services_.events.dispatchEvent(event);
}

std::string BinhXapXam::updateInterfaceWhenEndMatchAndGetResultString(
    const nlohmann::json& resultData, const std::string& moreInfo) {
    // A result may arrive before the module was ever shown, so the layout is ensured before the
    // button below is touched.
    initialise();
    guiProcess_->comparingCardUser = true;
    table_->doiBai_btn()->setVisible(false);
    return guiProcess_->updateInterfaceWhenEndMatchAndGetResultString(resultData, moreInfo);
}

void BinhXapXam::clearUI() {
    if (initialised()) {
        guiProcess_->clearTable();
        return;
    }
    // Nothing was laid out yet: only what the host may have shown goes.
    table_->hideMaskOnArrange();
    if (table_->hasControl("dealCards_btn")) table_->dealCards_btn()->setVisible(false);
    table_->hideCountDown();
    table_->removePanels();
}

void BinhXapXam::setInterfaceBoard(bool value) {
    table_->setInterfaceBoard(value);
}

bool BinhXapXam::getInterfaceBoard() {
    return table_->getInterfaceBoard();
}

void BinhXapXam::setCardStyle(bool value) {
    // A style set before the layout is dropped, not remembered; getCardStyle answers false during
    // that time.
    if (initialised()) guiProcess_->setCardStyle(value);
}

bool BinhXapXam::getCardStyle() {
    return initialised() && guiProcess_->getCardStyle();
}

void BinhXapXam::handleUnknownObject(const std::string& cmd, const nlohmann::json& data) {
    // The user id is read as a 64-bit integer and then widened to double, the type user ids have
    // in this module; whole numbers stay exact up to 2^53.
    if (cmd == "UserWinJackpot")
        guiProcess_->handleUserWinJackpot(
            static_cast<double>(runtime::wire::int64FromAny(data, "uid")),
            runtime::wire::numberFromAny(data, "c"));
    else
        GameModuleBase::handleUnknownObject(cmd, data);
}

}  // namespace binh
