#pragma once

#include <memory>
#include <string>

#include "runtime/display/Geometry.h"

namespace host {
class IScreen;
}

namespace runtime {
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class SimpleButton;
}  // namespace runtime

namespace danhchan {

// The texture names the module draws its widgets with, from the atlas "atlasDanhChan" of game
// 250 (whatever id the game was entered with).
struct DanhChanGameResource {
    static constexpr int GAME_ID = 250;
    static constexpr const char* ATLAS_RESOURCE_NAME = "atlasDanhChan";
    static constexpr const char* BG_BANCHOI_IMAGE = "bg_nengo";
    static constexpr const char* BTN_U_IMAGE = "btnU";
    static constexpr const char* BTN_UGRAY_IMAGE = "btnUgray";
    static constexpr const char* BTN_DANH_IMAGE = "btnDanh";
    static constexpr const char* BTN_CHIU_IMAGE = "btnChiu";
    static constexpr const char* BTN_AN_IMAGE = "btnAn";
    static constexpr const char* BTN_DUOI_IMAGE = "btnDuoi";
    static constexpr const char* BTN_TRACUA_IMAGE = "btnTraCua";
    static constexpr const char* BTN_LUAT_IMAGE = "btnLuat";
    static constexpr const char* BG_THONGTINVANDAU_IMAGE = "ThongTinBG";
    static constexpr const char* BTN_KETQUA_IMAGE = "btnKetQua";
    static constexpr const char* BTN_BATDAUOVER_IMAGE = "BatDauChoiOver";
    static constexpr const char* BTN_BATDAUCLICK_IMAGE = "BatDauChoiClick";
    static constexpr const char* BTN_XEMNOC_IMAGE = "Button_xem Noc";
    static constexpr const char* HU_DOCNOC_IMAGE = "HuDocNoc";
    static constexpr const char* HU_DANGXUONGCUOC_IMAGE = "EffectDangXuongCuoc";
    static constexpr const char* BG_HUCUOCCOGA_IMAGE = "bgHuCuocGa";
    static constexpr const char* BG_tLeft_IMAGE = "tLeft";
    static constexpr const char* BG_tMid = "tMid";
    static constexpr const char* BG_tRight_IMAGE = "tRight";
};

// The pictures of the table, drawn from the host's screen it was made with. While it lives, the
// clip kind "danhChanTexture" ({"texture": name}) that the card and effect layouts draw with
// takes its textures from it (the newest art made, as one table shows at a time); with none
// left those children stay empty.
class ChanArt {
  public:
    explicit ChanArt(const host::IScreen& screen);
    ~ChanArt();
    ChanArt(const ChanArt&) = delete;
    ChanArt& operator=(const ChanArt&) = delete;

    // A texture of the game's atlas; null when the atlas lacks it.
    std::shared_ptr<runtime::BitmapData> texture(const std::string& name) const;
    // The texture as a picture added to target at (x, y); null (nothing drawn) when missing.
    std::shared_ptr<runtime::Bitmap> draw(const std::string& name,
                                          runtime::DisplayObjectContainer& target, double x = 0,
                                          double y = 0) const;
    // A push button of one texture: up and over as drawn, down (and the hit area) the same
    // texture scaled by downScale about its top-left corner, moved by downOffset. Its name is
    // given; a missing texture leaves it empty, with nothing to press.
    std::shared_ptr<runtime::SimpleButton> button(const std::string& name, const std::string& up,
                                                  const std::string& down,
                                                  double downScale = 1.05,
                                                  runtime::Point downOffset = {0, 0}) const;
    // A new clip of a layout under assets/clips, or an empty clip when the layout is missing.
    static std::shared_ptr<runtime::MovieClip> clip(const std::string& name);

  private:
    const host::IScreen& screen_;
    // What the clip kind holds on to: gone with this art.
    std::shared_ptr<const ChanArt*> self_;
};

}  // namespace danhchan
