#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/screens/guild/BangHoiTabs.h"

namespace runtime {
class TextField;
}
namespace kit {
class IOSScrollArea;
}

namespace shell {

class IPanelHost;
class SearchTools;
class WsList;

// The base of the guild popup's list pages: a white page of its size with a caption, and the
// popup's functions that start and end its loading overlay.
class SubMenuContentSample : public BangHoiPage {
  public:
    SubMenuContentSample(const std::string& caption, double width, double height,
                         std::function<void()> startLoad, std::function<void()> endLoad);
    void show(bool reload = true) override;

  protected:
    double width_, height_;
    std::function<void()> startLoad_, endLoad_;
};

// One row of a guild list, made for the list's content code: a guild of a ranking, a member
// of a guild's monthly top or a player the member search found.
class SubMenuContentDetail : public runtime::Sprite {
  public:
    static constexpr int BANG_MANH = 0, TOP_THANG_BANG = 1, TIM_BAN = 2, DAI_BANG = 3, PHU_BANG = 4,
                         BANG_MANH_NGAY = 5;
    static constexpr double WIDTH = 1280, HEIGHT = 130, AVATAR = 121;

    explicit SubMenuContentDetail(int content);
    // Filled from one reply object; number: the running number (none on found players).
    void fill(const nlohmann::json& item, int number, const std::string& imagePath);
    void showAvatar(const std::string& url);

    std::string ID;
    std::string text(const std::string& label) const;

  private:
    std::shared_ptr<runtime::TextField> label(const std::string& name, double x, double y,
                                              double width);
    int content_;
    std::shared_ptr<runtime::Sprite> avatar_;
};

// The scrolled lists of the guild popup, one class for six sub-tabs; the content code decides
// the request, the row kind and whether the list pages (the guild rankings do: a view-more row
// after the rows asks for the next page, appended). A short tap (the time rule) on a guild opens
// its page in the popup, on a player his card.
class SubMenuContent : public SubMenuContentSample {
  public:
    static constexpr int BANG_MANH = 0, TOP_THANG_BANG = 1, TIM_BAN = 2, DAI_BANG = 3, PHU_BANG = 4,
                         BANG_MANH_NGAY = 5;
    static constexpr const char* DEFAULT_TEXT = "Nhập tên Người Chơi";
    static constexpr double VIEW_MORE_HEIGHT = 70;

    // A code text outside the table gives code 0.
    static int codeOf(const std::string& text);

    SubMenuContent(IPanelHost& shell, const std::string& code, double width, double height,
                   std::function<void()> startLoad, std::function<void()> endLoad);
    ~SubMenuContent() override;

    void show(bool reload = true) override;
    // Another guild: a request in flight for the one before is dropped.
    void setAssID(int assid) override;
    // Every row and the request in flight go.
    void clearContainer();
    void clearHighLight();

    int content() const { return content_; }
    int page() const { return page_; }
    bool flagVM() const { return flagVM_; }
    int assID() const { return assID_; }
    const std::vector<std::shared_ptr<SubMenuContentDetail>>& rows() const { return rows_; }
    const std::vector<std::shared_ptr<runtime::Sprite>>& rowButtons() const { return buttons_; }
    const std::shared_ptr<runtime::Sprite>& viewMore() const { return viewMore_; }
    const std::shared_ptr<runtime::Sprite>& container() const { return container_; }
    const std::shared_ptr<kit::IOSScrollArea>& scrollArea() const { return scroll_; }
    SearchTools& tools() { return *tools_; }
    bool isRanking() const;

  private:
    void build();
    void request();
    void search(const std::string& key, int type);
    void onRows(const nlohmann::json& reply, bool refused);
    void onFailed();
    void bindingData();
    void removeRows();

    IPanelHost& shell_;
    int content_;
    int assID_ = -1;
    int page_ = 1;
    // The last page that brought rows.
    int shownPage_ = 0;
    bool flagVM_ = false;
    std::vector<nlohmann::json> preListItem_;
    std::shared_ptr<runtime::Sprite> panel_, container_, viewMore_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
    std::unique_ptr<SearchTools> tools_;
    std::vector<std::shared_ptr<SubMenuContentDetail>> rows_;
    std::vector<std::shared_ptr<runtime::Sprite>> buttons_;
    std::unique_ptr<WsList> request_;
    double nextY_ = 5;
};

}  // namespace shell
