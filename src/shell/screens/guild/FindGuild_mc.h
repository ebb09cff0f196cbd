#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/screens/guild/BangHoiTabs.h"

namespace runtime {
class MovieClip;
}
namespace kit {
class IOSScrollArea;
}

namespace shell {

class IPanelHost;
class SearchTools;
class WsList;

// The guild search of the guild popup: guilds found by the initial letter of their name or by a
// text, one reply filling the list. A short tap (150 ms from the last press on any result) opens
// the guild's page in the popup; the results stay while that page shows and go when the player
// turns to another tab.
class FindGuild_mc : public BangHoiPage {
  public:
    static constexpr const char* DEFAULT_TEXT = "Nhập tên bang";
    static constexpr double AVATAR = 108;

    FindGuild_mc(IPanelHost& shell, double width, double height, BangHoiTabBar& header);
    ~FindGuild_mc() override;

    std::function<void()> startLoadScene;
    std::function<void()> endLoad;

    void show(bool reload = true) override;
    // Hidden; reset unless the other guild's page is what now shows.
    void hide() override;
    void clearHighLight();
    // Every letter black, no result, the hint in the input, no request in flight.
    void reset();
    void showMessageError(const std::string& text);

    SearchTools& tools() { return *tools_; }
    const std::vector<std::shared_ptr<runtime::MovieClip>>& results() const { return results_; }
    const std::shared_ptr<runtime::Sprite>& resultContainer() const { return container_; }
    const std::shared_ptr<kit::IOSScrollArea>& scrollArea() const { return scroll_; }

  private:
    void search(const std::string& key, int type);
    void fill(const nlohmann::json& rows);
    void removeResults();

    IPanelHost& shell_;
    BangHoiTabBar& header_;
    double width_, height_;
    std::unique_ptr<SearchTools> tools_;
    std::shared_ptr<runtime::Sprite> container_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
    double containerTop_ = 0;
    double prevTimeDown_ = -1;
    std::vector<std::shared_ptr<runtime::MovieClip>> results_;
    std::unique_ptr<WsList> request_;
};

}  // namespace shell
