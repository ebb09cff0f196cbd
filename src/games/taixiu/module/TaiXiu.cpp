/*
 * Joins the host's calls to the dice table and to the match controller that drives it. The
 * constructor builds the table and shows it; setUp later makes the controller, hangs its handlers
 * on the table and builds the board. Until then the controller is null, and the host calls that
 * need it are dropped without an error. Play messages go to the controller as raw JSON, while the
 * viewer's snapshot is parsed by TaiXiuWireReader first.
 */
#include "games/taixiu/module/TaiXiu.h"

#include <cmath>
#include <random>

#include "games/taixiu/protocol/TaiXiuWireReader.h"
#include "runtime/platform/Device.h"

namespace taixiu {

namespace {

TaiXiuTable::Setup tableSetup(const host::GameServices& services, TaiXiu::Options options) {
    TaiXiuTable::Setup setup;
    setup.random = std::move(options.random);
    if (!setup.random) {
        // Copies of the lambda share one engine through the pointer, so they go on in one sequence
        // instead of repeating each other's draws. The values lie in [0, 1).
        auto rng = std::make_shared<std::mt19937_64>(std::random_device{}());
        setup.random = [rng] { return std::uniform_real_distribution<double>(0, 1)(*rng); };
    }
    // The play member alone decides: a backend without it is replaced whole, even when its other
    // members are set.
    setup.sounds = options.sounds.play ? std::move(options.sounds) : SoundHandler::runtimeBackend();
    setup.moduleDir = std::move(options.moduleDir);
    setup.diceStepMs = dice::Box::stepMsFor(runtime::DeviceInfo::current().manufacturer);
    // This hook and the next keep references to the host's objects, which must therefore outlive
    // the table.
    setup.makeShortChat = [&seats = services.seats] { return seats.createShortChat(); };
    setup.addDialog = [&dialogs = services.dialogs](const std::shared_ptr<runtime::DisplayObject>& d) {
        dialogs.addDialog(d);
    };
    return setup;
}

}  // namespace

TaiXiu::TaiXiu(const host::GameServices& services) : TaiXiu(services, Options{}) {}

TaiXiu::TaiXiu(const host::GameServices& services, Options options)
    : GameModuleBase(services),
      table(std::make_shared<TaiXiuTable>(services.screen, tableSetup(services, std::move(options)))) {
    setName("TaiXiu");
    showTable(table);
    defineOperation("updateChatInGame", [this](std::string nick, std::string text, double userId,
                                               std::string serverTime) {
        updateChatInGame(nick, text, userId, serverTime);
    });
}

TaiXiu::~TaiXiu() = default;

// The controller comes first because the hooks are taken from it and the tap handlers use it
// without a null test. The handler of betGroup is set only after buildTable, and the online count
// is taken last, when the board stands.
void TaiXiu::setUp() {
    guiProcess = std::make_unique<GUIProcess>(*table, services_);
    table->popupHooks = guiProcess->popupHooks();
    table->onHistoryTap = [this] { guiProcess->onClickKetQuaVanTruoc(); };
    table->onOnlineTap = [this] { guiProcess->onRefreshListUserInBoard(); };
    table->buildTable();
    table->betGroup->onTap = [this](const std::string& name) { guiProcess->boardTapped(name); };
    guiProcess->recountOnline();
}

void TaiXiu::playMove(const nlohmann::json& content) {
    if (guiProcess) guiProcess->playMove(content);
}

// The player list is not read; the call serves only as the moment to start the music and the join
// sound.
void TaiXiu::updatePosition(const std::vector<sorv::UserPtr>&, bool) {
    if (!table->soundHandler) return;
    table->soundHandler->playBackgroundMusic();
    table->soundHandler->playMusicJoinRoom();
}

// The empty string leaves the host no result text; the controller shows the outcome itself, from
// moreInfo alone.
std::string TaiXiu::updateInterfaceWhenEndMatchAndGetResultString(const nlohmann::json&,
                                                                  const std::string& moreInfo) {
    if (guiProcess) guiProcess->updateInterfaceWhenEndMatch(moreInfo);
    return "";
}

void TaiXiu::userLeaveGame(double userId, int32_t) {
    if (guiProcess) guiProcess->userLeaveGame(userId);
}

void TaiXiu::processGameDataForViewer(const nlohmann::json& content) {
    if (guiProcess) guiProcess->processGameDataForViewer(TaiXiuWireReader::gameData(content));
}

void TaiXiu::addUserSit(double) {
    if (guiProcess) guiProcess->recountOnline();
}

void TaiXiu::clearUI() {
    if (guiProcess) guiProcess->clearBoard();
}

// The answer is that of the match as a whole, the same for whichever user is asked about.
bool TaiXiu::isPlaying(double) {
    return services_.match.isPlaying();
}

// Acts only between matches and only on a board that is not a system board. The two owner ids are
// not read.
void TaiXiu::updateBoardOwner(double, double) {
    if (!guiProcess || services_.match.isPlaying() || services_.board.isRoomDefault()) return;
    guiProcess->handleChangeOwner();
    changeOwnerLayout();
}

void TaiXiu::updateChatInGame(const std::string& nick, const std::string& text, double userId,
                              const std::string& serverTime) {
    if (!guiProcess) return;
    auto* chat = table->compoShortChat();
    if (!chat) return;
    // The host hands the id as a double: 12.7 becomes 12, and NaN or a value beyond 64 bits
    // becomes 0, no user.
    const int64_t id = TaiXiuWireReader::userId(userId).value_or(0);
    chat->appendChat(nick, text, id, nick, serverTime);
}

}  // namespace taixiu
