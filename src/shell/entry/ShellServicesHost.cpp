// The services' side for the game host: what IShellServices offers, over the entry object and
// the shell's own helpers, and the personal-information panel as the host drives it.
#include "shell/entry/ShellServices.h"

#include <stdexcept>
#include <string_view>

#include "runtime/text/TextField.h"
#include "shell/PreLoader.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/assets/AssetsLoader.h"
#include "shell/platform/OutsideOpener.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/ItemGame.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/screens/profile/CompoThongTin.h"
#include "shell/services/StringUtils.h"
#include "shell/webpages/PageCommand.h"
#include "shell/webpages/WebViewController.h"
#include "shell/widgets/CloseButton.h"
#include "shell/widgets/ShellButton.h"

namespace shell {

static_assert(std::string_view(IShellServices::GAME_NOT_AVAILABLE_LABEL) ==
              std::string_view(ItemGame::NOT_AVAILABLE));
static_assert(IShellServices::WS_CLIENT_FAILURE == WebServiceControler::STATUS_CLIENT_FAILURE);

namespace {

class ProfilePanel : public IProfilePanel {
  public:
    explicit ProfilePanel(PreLoader& shell) : panel_(std::make_shared<CompoThongTin>()) {
        panel_->preLoader = &shell;
    }

    std::shared_ptr<runtime::DisplayObject> view() override { return panel_; }
    void onBuilt(std::function<void()> built) override { panel_->initEvent = std::move(built); }
    void onUpdate(std::function<void()> update) override {
        panel_->updateMyInfo = std::move(update);
    }
    void alignUI(double height) override { panel_->alignUI(height); }
    runtime::DisplayObject& tabButton(int index) override {
        const std::shared_ptr<ShellButton> buttons[TAB_COUNT] = {
            panel_->btnThongTin, panel_->btnThanhTich, panel_->btnBangHoi, panel_->btnHistoryGold};
        return *buttons[index];
    }
    void activeTab(int index) override { panel_->activeTab(index); }
    int currentIndex() const override { return panel_->currentIndex; }
    bool isShowInfo() const override { return panel_->isShowInfo; }
    void setAvatar(const std::string& address) override { panel_->setAvatar(address); }
    void setUserInformation(const std::string& nick, double gold, int32_t account,
                            const std::string& guild, int day, int month, int year, bool male,
                            const std::string& email, const std::string& phone, int category,
                            const std::string& fullName, const std::string& address,
                            const std::string& identity, const std::string& avatarUrl, bool edit,
                            const std::string& time, const std::string& vip) override {
        panel_->setUserInformation(nick, gold, account, guild, day, month, year, male, email, phone,
                                   category, fullName, address, identity, avatarUrl, edit, time,
                                   vip);
    }
    void clearContainerThanhTich() override { panel_->clearContainerThanhTich(); }
    void setThanhTichGame(int game, int win, int even, int lose, int exp, int level,
                          const std::string& time, bool first) override {
        panel_->setThanhTichGame(game, win, even, lose, exp, level, time, first);
    }
    std::shared_ptr<runtime::TextField> field(const std::string& name) const override {
        return panel_->field(name);
    }
    bool checkValidDateTime() const override { return panel_->checkValidDateTime(); }
    std::string getInputBirthday(bool withDashes) const override {
        return panel_->getInputBirthday(withDashes);
    }
    void refreshMyInfoAfterUpdate() override { panel_->refreshMyInfoAfterUpdate(); }

  private:
    std::shared_ptr<CompoThongTin> panel_;
};

}  // namespace

std::optional<IShellServices::Player> ShellServices::player() const {
    const auto& info = shell_.loginInfo;
    if (!info) return std::nullopt;
    return Player{info->userId, info->nickName,          info->pass,
                  info->coin,   info->hashKeyMainAvatar, info->hashKeySubAvatar};
}

std::string ShellServices::guestPrefix() const {
    return shell_.prefixRandomAcount;
}

void ShellServices::guestAccountNamed(const std::string& nick, const std::string& rawPass,
                                      const std::string& passDigest) {
    shell_.saveNickNameAndPass(nick, rawPass);
    InfoStoredOnClientManager::savePass(passDigest);
    if (shell_.loginInfo) {
        shell_.loginInfo->nickName = nick;
        shell_.loginInfo->pass = passDigest;
    }
    if (auto* menu = shell_.screens().menuGameIfMade()) menu->refeshMyCoinAndName();
    if (auto* login = shell_.screens().loginScreenIfMade()) login->updateUserData();
}

void ShellServices::birthUpdated(const std::string& birth) {
    if (shell_.loginInfo) shell_.loginInfo->birth = birth;
    shell_.saveStateUpdateInformation(birth);
}

void ShellServices::setCoin(double coin) {
    shell_.setCoin(coin);
}

std::string ShellServices::getUniqueId() const {
    return shell_.getUniqueId();
}

std::string ShellServices::getOSAndVersionInfo() const {
    return shell_.api.getOSAndVersionInfo();
}

bool ShellServices::isEnableNapGold() const {
    return shell_.IsEnableNapGold();
}

bool ShellServices::isActiveSao() const {
    return shell_.api.getIsActiveSao();
}

std::vector<IShellServices::GameTile> ShellServices::gameTiles() const {
    std::vector<GameTile> tiles;
    for (const auto& t : shell_.getTexturesOfGameIcon(shell_.urlGamePath.GameIconPath()))
        tiles.push_back({t.gameId, t.imagePath, t.isOpen, t.available});
    return tiles;
}

void ShellServices::loadGame(int gameId) {
    shell_.loadGame(gameId);
}

std::string ShellServices::backgroundMusic(int gameId) const {
    try {
        return shell_.urlGamePath.getBackgroundMusic(gameId);
    } catch (const std::out_of_range&) {
        return "";
    }
}

std::string ShellServices::imagePath() const {
    return shell_.urlGamePath.imagePath;
}

void ShellServices::playSoundClick() {
    shell_.playSoundClick();
}

double ShellServices::scaleHorizontal(double x) const {
    return shell_.getScaleHorizontal(x);
}

double ShellServices::scaleVertical(double y) const {
    return shell_.getScaleVertical(y);
}

void ShellServices::startCover() {
    shell_.startLoad(0, 0, shell_.fullScreenWidth(), shell_.fullScreenHeight(),
                     shell_.numChildren());
}

void ShellServices::endCover() {
    if (shell_.isLoading()) shell_.endLoad();
}

bool ShellServices::isCovered() const {
    return shell_.isLoading();
}

void ShellServices::showNotify(const std::string& text) {
    shell_.showNotify(text);
}

void ShellServices::showMessageAdmin(const std::string& text) {
    shell_.api.showMessageAdmin(text);
}

void ShellServices::openOutside(const std::string& address,
                                std::function<void(const std::string&)> showNotify) {
    OutsideOpener::open(address, showNotify);
}

std::string ShellServices::webServicePath() const {
    return shell_.webserviceInfo.wsPath();
}

std::string ShellServices::apiTemplate(const std::string& key) const {
    return shell_.webserviceInfo.apiTemplate(key);
}

std::string ShellServices::userProfileParams() const {
    return shell_.webserviceInfo.userProfileParams();
}

void ShellServices::callWebService(const std::string& path, const std::string& templ,
                                   std::vector<std::string> values,
                                   std::function<void(const std::string&)> onReply,
                                   std::function<void()> onFailure) {
    WebServiceControler::ErrorHandler onError;
    if (onFailure) onError = [onFailure](const std::string&, const std::string&) { onFailure(); };
    WebServiceControler::create(path)->callWebService({templ, std::move(values)},
                                                      std::move(onReply), std::move(onError));
}

std::string ShellServices::escape(std::string_view text) const {
    return StringUtils::escape(text);
}

std::string ShellServices::unescape(std::string_view text) const {
    return StringUtils::unescape(text);
}

std::string ShellServices::encodeToByteString(std::string_view text) const {
    return StringUtils::encodeToByteString(text);
}

bool ShellServices::isPortalPage(const std::string& url) const {
    return PageCommand::fromWebHost(url);
}

bool ShellServices::showWebView(const runtime::Rectangle& viewPort,
                                std::function<void()> onLoaded) {
    auto* view = shell_.webViewController.get();
    if (!view) return false;
    view->show(viewPort, WebViewController::handler([onLoaded](runtime::Event&) {
                   if (onLoaded) onLoaded();
               }));
    return true;
}

void ShellServices::loadWebViewURL(const std::string& url) {
    if (auto* view = shell_.webViewController.get()) view->loadURL(url);
}

void ShellServices::hideWebView() {
    if (auto* view = shell_.webViewController.get()) view->hide();
}

void ShellServices::drawTextureOfAtlas(const std::string& name, runtime::DisplayObject* target,
                                       int gameId, const std::string& atlasName, int x, int y,
                                       int angleRotation) const {
    AssetsLoader::drawTextureOfAtlas(name, target, gameId, atlasName, x, y, angleRotation);
}

void ShellServices::drawBitmap(const std::string& name, runtime::DisplayObject* target, int gameId,
                               int x, int y) const {
    AssetsLoader::drawBitmap(name, target, gameId, x, y);
}

std::shared_ptr<runtime::BitmapData> ShellServices::getBitmapDataTextureOfAtlas(
    const std::string& name, int gameId, const std::string& atlasName) const {
    return AssetsLoader::getBitmapDataTextureOfAtlas(name, gameId, atlasName);
}

std::vector<std::string> ShellServices::getNamesOfAtlas(const std::string& atlasName,
                                                        const std::string& prefix,
                                                        int gameId) const {
    return AssetsLoader::getNamesOfAtlas(atlasName, prefix, gameId);
}

std::optional<runtime::Rectangle> ShellServices::getRegionOfAtlas(const std::string& name,
                                                                  const std::string& atlasName,
                                                                  int gameId) const {
    return AssetsLoader::getRegionOfAtlas(name, atlasName, gameId);
}

std::shared_ptr<runtime::BitmapData> ShellServices::getBitmapDataOfAtlas(
    const std::string& atlasName, int gameId) const {
    return AssetsLoader::getBitmapDataOfAtlas(atlasName, gameId);
}

std::shared_ptr<runtime::Sprite> ShellServices::makeCloseButton(uint32_t colour) {
    return CloseButton::make(colour);
}

std::shared_ptr<IProfilePanel> ShellServices::makeProfilePanel() {
    return std::make_shared<ProfilePanel>(shell_);
}

}  // namespace shell
