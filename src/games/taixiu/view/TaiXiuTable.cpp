#include "games/taixiu/view/TaiXiuTable.h"

#include <cmath>
#include <random>

#include "games/taixiu/view/ResourceName.h"
#include "host/api/IGameHost.h"
#include "kit/format/Format.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ClipLibrary.h"

namespace taixiu {

TaiXiuTable::TaiXiuTable(const host::GameServices& services) : services_(services) {}
TaiXiuTable::~TaiXiuTable() = default;

TaiXiuRules::RandomFraction& TaiXiuTable::randomSource() {
    static TaiXiuRules::RandomFraction source = [] {
        auto rng = std::make_shared<std::mt19937_64>(std::random_device{}());
        return [rng] { return std::uniform_real_distribution<double>(0, 1)(*rng); };
    }();
    return source;
}

std::string& TaiXiuTable::moduleDir() {
    static std::string dir = "modules";
    return dir;
}

int64_t TaiXiuTable::myUserId() {
    auto* h = host::IGameHost::getInstance();
    const double id = h ? h->myUserId() : 0;
    return std::isfinite(id) ? static_cast<int64_t>(id) : 0;
}

double TaiXiuTable::getAppScaleX() const {
    auto* h = host::IGameHost::getInstance();
    return h && h->surfaceWidth() > 0 ? h->surfaceWidth() / 1280 : 1;
}

double TaiXiuTable::getAppScaleY() const {
    auto* h = host::IGameHost::getInstance();
    return h && h->surfaceHeight() > 0 ? h->surfaceHeight() / 720 : 1;
}

void TaiXiuTable::makeBoard() {
    board_mc = std::make_shared<runtime::Sprite>();
    board_mc->setName("Board_mc");
    if (auto picture = ResourceName::picture(ResourceName::BACK_GROUND_BAN_CHOI_NEW,
                                             ResourceName::ATLAS_BOARD))
        board_mc->addChild(std::make_shared<runtime::Bitmap>(picture, true));
    board_mc->setScaleX(getAppScaleX());
    board_mc->setScaleY(getAppScaleY());
    board_mc->setMouseEnabled(false);
    board_mc->setMouseChildren(false);
    auto box = [&](const char* name, double x, double y) {
        auto clip = runtime::ClipLibrary::create("TXGoldBox_mc");
        clip->setName(name);
        clip->setX(x);
        clip->setY(y);
        board_mc->addChild(clip);
        return clip->getChildByName<runtime::TextField>("coinTxt");
    };
    // Right of the single numbers: the board's chat box takes the lower left corner.
    goldText = box("goldUser", 900, 548);
    stakeText = box("goldCuocUser", 900, 588);
    addChildAt(board_mc, 0);
}

void TaiXiuTable::buildTable() {
    if (built()) return;
    makeBoard();
    const double sx = getAppScaleX(), sy = getAppScaleY();
    auto random = randomSource();
    betGroup = std::make_shared<BetGroup>(
        sx, sy,
        [this](int face) {
            return phinhAnimation ? phinhAnimation->createPhinhByX(face) : nullptr;
        },
        random);
    addChild(betGroup);
    tableBuilt();
    hieuUngThangThua = std::make_shared<HieuUngThangThua>();
    addChild(hieuUngThangThua);
    if (auto* h = host::IGameHost::getInstance()) {
        hieuUngThangThua->setScaleX(h->appScaleSize());
        hieuUngThangThua->setScaleY(h->appScaleSize());
    }
    soundHandler = std::make_unique<SoundHandler>(moduleDir(), random);
    // The drawn information overlay: art only, it takes no pointer.
    auto info = runtime::ClipLibrary::create("TextInfoHandler");
    info->setName("TextInfoHandler");
    info->setMouseEnabled(false);
    info->setMouseChildren(false);
    addChild(info);
    phinhAnimation = std::make_unique<PhinhAnimationHandler>(*this, *betGroup, sx, sy);
    setTienDaDat(tienDaDat_);
}

void TaiXiuTable::refreshAllInfo() {
    auto* h = host::IGameHost::getInstance();
    if (!goldText || !h) return;
    goldText->setText(h->currency() + ": " + kit::Format::MobileCoinFormat(h->MyInfo().coin()));
}

void TaiXiuTable::setTienDaDat(double value) {
    tienDaDat_ = value == value ? value : 0;
    if (stakeText) stakeText->setText("Cược: " + kit::Format::MobileCoinFormat(tienDaDat_));
}

}  // namespace taixiu
