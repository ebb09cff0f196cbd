#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/chan/view/ChanServices.h"
#include "games/chan/view/PendingSteps.h"
#include "games/shared/table/SeatTable.h"

namespace runtime {
class SimpleButton;
class TextField;
}  // namespace runtime

namespace runtime {
class MovieClip;
}

namespace danhchan {

class ActionButtonsController;
class BocNoc;
class BoxCardXemNoc;
class BoxCardXuongCuoc;
class CompoBangXuongCuoc;
class CompoMatchResultDC;
struct CuocEntry;
class HU_CuocCoGa;
class IconNuoiGa;
class ShowThongBaoKhiVaoGa;
class SoundController;
class ThongTinVanDau;
class UserSeat_mc;

// The debug deal tool: every value it gives is empty.
class ChiaBaiTest : public runtime::Sprite {
  public:
    ChiaBaiTest() {
        setName("chiaBaiTest");
        setVisible(false);
    }
    std::vector<int> getText() const { return {}; }
    std::string getCardNoc() const { return ""; }
    int getCardTest() const { return 0; }
};

// The Chắn table's display: the background, the four seats turned about the local player (the
// shared seat table) with their rows, the effect layer the cards fly on, the rows a player who
// left keeps on the table ("Userseat_" and the position), and every widget, each made on first
// use. It finds seats by position and user; the main object adds the player numbers.
class DanhChanTable : public games::SeatTable, public ChanServices {
  public:
    static constexpr int SEATS = 4;
    static constexpr const char* USERSEAT_PREFIX = "Userseat_";

    explicit DanhChanTable(const host::GameServices& services);
    ~DanhChanTable() override;

    // --- the table's services to its rows ---
    PendingSteps& pending() override { return pending_; }
    void RemoveMovieEffect(runtime::DisplayObject& clip) override;
    bool hasRuleBoU() const override;

    // Four seats whatever the host's count says.
    int seatCount() const override { return SEATS; }

    // --- the effect layer ---
    const std::shared_ptr<runtime::Sprite>& effectLayer() const { return effectLayer_; }
    void AddEffectMovie(const std::shared_ptr<runtime::DisplayObject>& clip, double x, double y,
                        bool visible = true);
    void clearEffectLayer();

    // --- lookups ---
    std::shared_ptr<runtime::SimpleButton> getPosition(int p) const { return positionButton(p); }
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPosition(int p) const {
        return panelAt(p);
    }
    std::shared_ptr<UserSeat_mc> getUserseatByPosition(int p) const;
    static std::shared_ptr<UserSeat_mc> getUserSeatFromCompoUserInfoPlay(
        const host::SeatPanel& panel);
    std::shared_ptr<UserSeat_mc> addUserSeatForCompouserInfoPlay(host::SeatPanel& panel);

    // --- widgets ---
    const std::shared_ptr<runtime::SimpleButton>& dealCards_btn();
    // Every access hides it and brings it to the front: a caller shows a notice by setting
    // its text and then its opacity to 1.
    const std::shared_ptr<runtime::TextField>& TextNotice();
    void showGameBackgroud();
    // The rules strip's text (the strip and its button made on first use).
    void showThongTinVanDau(const std::string& text);
    void onToggleThongTinVanDau();
    const std::shared_ptr<ThongTinVanDau>& thongTinVanDau() const { return strip_; }
    const std::shared_ptr<runtime::SimpleButton>& ruleButton() const { return ruleButton_; }
    const std::shared_ptr<ChiaBaiTest>& chiaBaiTest() const { return chiaBaiTest_; }
    // The action buttons (raised on every access), the draw pile, the pile viewer (raised), the
    // deal clip (centred by its own size), the chicken icon; each made on first use.
    const std::shared_ptr<ActionButtonsController>& actionButtonsBaiXoe();
    const std::shared_ptr<BocNoc>& BocNoc_mc();
    BoxCardXemNoc& boxNocCard();
    const std::shared_ptr<runtime::MovieClip>& huChiaBai_mc();
    std::shared_ptr<runtime::MovieClip> huChiaBaiIfAny() const { return dealClip_; }
    void removeChildHUChiaBai();
    const std::shared_ptr<IconNuoiGa>& getGaNuoi();
    bool hasChickenIcon() const { return gaNuoi_ != nullptr; }
    void removeChickenIcon();
    // The pot as text on the icon, the grown chicken from the room's bet times grownTimes.
    void showThongTinBanNuoiGa(const std::string& text, double grownFrom);
    ShowThongBaoKhiVaoGa& showThongBaoKhiVaoGa() { return *notices_; }
    // The banner of a won match, made on first use: with a list of names it shows the winner,
    // the names and the notice, centred at the top under the rules button.
    void showEffectUCuocCoGa(const std::string& name,
                             const std::optional<std::vector<std::string>>& cuoc,
                             const std::string& notice = "");
    void clearEffectUCuocCoGa();
    const std::shared_ptr<HU_CuocCoGa>& cuocBanner() const { return banner_; }
    SoundController& soundController() { return *sound_; }

    // --- the win and the end of the match ---
    // The winner's declaration board, made on first use (a send reaches sendListCuoc) and
    // raised on every use; removed whole, so the next declaration starts empty.
    CompoBangXuongCuoc& compoBangXuongCuoc();
    bool hasCompoBangXuongCuoc() const { return board_ != nullptr; }
    void removeCompoBangXuongCuoc();
    // The board gone and every seat's waiting picture hidden.
    void clearDataXuongCuoc();
    // The winner's hand on the table (faces 40 x 140, on top of the table) and its copy for
    // the result popup, each made on first use.
    BoxCardXuongCuoc& boxCardU();
    BoxCardXuongCuoc& boxCardUForMR();
    bool hasBoxCardUForMR() const { return handForResult_ != nullptr; }
    // The result popup, made on first use on the host's dialogs, and dropped at each end.
    const std::shared_ptr<CompoMatchResultDC>& compoMatchResult();
    CompoMatchResultDC* compoMatchResultIfAny() const { return result_.get(); }
    void clearCompoMatchResult();
    // The previous-result button at the top of the table.
    const std::shared_ptr<runtime::SimpleButton>& btKetQuaVanTruoc();

    // The design grid to the screen.
    double sx(double x) const;
    double sy(double y) const;
    double scale() const;

  protected:
    // The table's pieces (effect layer, empty seats, deal tool); once, at start-up.
    void buildTable();
    std::shared_ptr<runtime::DisplayObject> makeSeatView() override;
    void alignSeatView(host::SeatPanel& panel, int index) override;
    // The rows left behind at each empty seat follow its button; those of a taken seat go.
    void moveRowsLeftBehind();
    // The deal button was pressed.
    virtual void onClickDealCards() {}
    // The winner sent his cước from the board.
    virtual void sendListCuoc(const std::vector<CuocEntry>&) {}
    virtual void ShowRecentMatchInfo() {}

    PendingSteps pending_;
    std::unique_ptr<SoundController> sound_;
    std::shared_ptr<ShowThongBaoKhiVaoGa> notices_;
    std::shared_ptr<ActionButtonsController> actions_;
    std::shared_ptr<BocNoc> bocNoc_;
    std::unique_ptr<BoxCardXemNoc> viewer_;
    std::shared_ptr<runtime::MovieClip> dealClip_;
    std::shared_ptr<IconNuoiGa> gaNuoi_;
    std::shared_ptr<HU_CuocCoGa> banner_;
    std::shared_ptr<CompoBangXuongCuoc> board_;
    std::unique_ptr<BoxCardXuongCuoc> handOnTable_, handForResult_;
    std::shared_ptr<CompoMatchResultDC> result_;
    std::shared_ptr<runtime::SimpleButton> ketQua_;
    std::shared_ptr<runtime::Sprite> effectLayer_;
    std::shared_ptr<runtime::Sprite> background_;
    std::shared_ptr<runtime::SimpleButton> dealCards_;
    std::shared_ptr<runtime::TextField> textNotice_;
    std::shared_ptr<ThongTinVanDau> strip_;
    std::shared_ptr<runtime::SimpleButton> ruleButton_;
    std::shared_ptr<ChiaBaiTest> chiaBaiTest_;
};

}  // namespace danhchan
