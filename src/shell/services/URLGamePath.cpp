#include "shell/services/URLGamePath.h"

#include <map>
#include <stdexcept>

#include "runtime/core/Settings.h"

namespace shell {

namespace {

struct GameFiles {
    std::string gamePath;
    std::string configPath;
};

const std::map<int, GameFiles>& gameAndConfigPath() {
    static const std::map<int, GameFiles> table = {
        {40, {"tlmn", "tlmn.txt"}},      {41, {"u", "u.txt"}},
        {42, {"xito", "xito.txt"}},      {34, {"binh", "binh.txt"}},
        {201, {"SamLoc", "SamLoc.txt"}}, {45, {"taixiu", "taixiu.txt"}},
        {200, {"lieng", "lieng.txt"}},   {250, {"danhchan", "danhchan.txt"}},
    };
    return table;
}

const GameFiles& gameFiles(int gameId) {
    const auto& table = gameAndConfigPath();
    const auto it = table.find(gameId);
    if (it == table.end()) throw std::out_of_range("no game with id " + std::to_string(gameId));
    return it->second;
}

// base + "/" + name, whether or not base ends in "/".
std::string join(std::string base, const std::string& name) {
    if (!base.empty() && base.back() != '/') base += '/';
    return base + name;
}

}  // namespace

URLGamePath::URLGamePath() {
    const auto& settings = runtime::Settings::current();
    const std::string configBase = settings.text("configHost.baseUrl");
    apiConfig = join(configBase, "apiconfig.txt");
    gameLoaderConfigPathOnline = join(configBase, "glconfig.txt");
    supportLink = settings.text("support.liveChatUrl") + "?name={0}";
    imagePath = settings.text("imageServer.baseUrl");
    napgoldLink = join(settings.text("portal.webUrl"), "nap-tien");
    viNganHangLink = join(settings.text("portal.webUrl"), "vi-ngan-hang");
    inviteTextForGame =
        "Một sân chơi đầy vui nhộn và lý thú với các giải thưởng có giá trị, hấp dẫn. Hãy đến và "
        "trải nghiệm chơi tại Pelnix" +
        settings.text("portal.domainEnding");
}

bool URLGamePath::hasGame(int gameId) const {
    return gameAndConfigPath().count(gameId) > 0;
}

const std::string& URLGamePath::getGamePath(int gameId) const {
    return gameFiles(gameId).gamePath;
}

const std::string& URLGamePath::getGameConfigPath(int gameId) const {
    return gameFiles(gameId).configPath;
}

const std::string& URLGamePath::getBackgroundMusic(int gameId) const {
    static const std::string music = "backgroundMusics/backgroundMusic.mp3";
    if (gameId != 45) throw std::out_of_range("no music for game " + std::to_string(gameId));
    return music;
}

const std::vector<URLGamePath::GameIcon>& URLGamePath::GameIconPath() const {
    static const std::vector<GameIcon> tiles = {
        {40, "Icon_401.png", true},  {42, "Icon_42.png", true},   {41, "Icon_41.png", true},
        {34, "Icon_34.png", true},   {201, "Icon_201.png", true}, {45, "Icon_45.png", true},
        {200, "Icon_200.png", true}, {250, "Icon_250.png", true}, {40, "Icon_402.png", true},
    };
    return tiles;
}

const std::vector<URLGamePath::MenuFunctionItem>& URLGamePath::MenuFunction() const {
    static const std::vector<MenuFunctionItem> column = {
        {THONG_BAO, "iconFunction10.png", "Thông báo"},
        {DIEN_DAN, "iconFunction12.png", "Fan page"},
        {BAN_BE, "iconFunction5.png", "Bạn bè"},
        {BANG_HOI, "iconFunction11.png", "Bang hội"},
        {XEP_HANG, "iconFunction8.png", "Xếp hạng"},
        {CHUYEN_GOLD, "iconFunction9.png", "Chuyển gold"},
        {CAI_DAT, "iconFunction4.png", "Cài đặt"},
        {DANG_XUAT, "iconFunction1.png", "Đăng xuất"},
    };
    return column;
}

}  // namespace shell
