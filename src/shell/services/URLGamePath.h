#pragma once

#include <string>
#include <vector>

namespace shell {

// The shell's table of games and addresses: module file and packaged configuration text of each
// game id, the menu's game tiles and function column, the music, the game host's files and the
// addresses of the downloaded configuration. Host addresses come from the settings.
class URLGamePath {
  public:
    // Menu action ids (there is no 7).
    static constexpr int DANG_XUAT = 1;
    static constexpr int THONG_TIN = 2;
    static constexpr int NAP_GOLD = 3;
    static constexpr int CAI_DAT = 4;
    static constexpr int BAN_BE = 5;
    static constexpr int TIN_NHAN = 6;
    static constexpr int XEP_HANG = 8;
    static constexpr int CHUYEN_GOLD = 9;
    static constexpr int THONG_BAO = 10;
    static constexpr int BANG_HOI = 11;
    static constexpr int DIEN_DAN = 12;
    static constexpr int DOI_QUA = 13;
    static constexpr int GAME_MOI = 14;
    static constexpr int GOLD_FREE = 15;
    static constexpr int GIAI_DAU = 16;

    struct GameIcon {
        int gameId;
        std::string imagePath;  // in the shared atlas "atlasIconMenu"
        bool isOpen;
    };
    struct MenuFunctionItem {
        int actionId;
        std::string path;  // in "atlasIconMenu"
        std::string name;  // the label shown
    };

    // Reads the address settings (configHost.baseUrl, imageServer.baseUrl, support.liveChatUrl,
    // portal.webUrl, portal.domainEnding).
    URLGamePath();

    bool hasGame(int gameId) const;
    // Throw std::out_of_range for an id the table lacks.
    const std::string& getGamePath(int gameId) const;
    const std::string& getGameConfigPath(int gameId) const;
    const std::string& getBackgroundMusic(int gameId) const;

    const std::vector<GameIcon>& GameIconPath() const;
    const std::vector<MenuFunctionItem>& MenuFunction() const;
    const std::string& GameLoaderPath() const { return gameLoaderPath; }
    const std::string& GameLoaderConfigPath() const { return gameLoaderConfigPath; }

    std::string apiConfig;                   // address of "apiconfig.txt"
    std::string gameLoaderConfigPathOnline;  // address of "glconfig.txt"
    std::string gameLoaderPath = "GameLoader4";
    std::string gameLoaderConfigPath = "config4.txt";
    static constexpr const char* DEFAULT_CHANNEL_CONFIG_PATH = "channel.txt";
    std::string channelConfigPath = DEFAULT_CHANNEL_CONFIG_PATH;
    std::string supportLink;  // "{0}": the signed-in nick or "visitor"
    std::string imagePath;    // replaced after the "config" call
    std::string napgoldLink;
    std::string viNganHangLink;     // the portal's bank-wallet page
    std::string MessagePopupBanBe;  // from the "config" reply
    std::string supportText;        // from the "config" reply
    std::string inviteTextForGame;
};

}  // namespace shell
