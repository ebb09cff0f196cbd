/*
 * The table's buttons and pictures are built from atlas textures that the art object supplies,
 * each call making a new widget for the caller to own. Two composite sprites build on this: one
 * sets out six of the buttons at fixed places, the other keeps a background fitted to its text.
 * Nothing here handles clicks or decides when a button shows; that is left to whoever holds the
 * widgets.
 */
#include "games/chan/view/TableWidgets.h"

#include <algorithm>

#include "games/chan/view/ChanArt.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"

namespace danhchan {

using R = DanhChanGameResource;

std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonU(const ChanArt& art) {
    return art.button("btnU", R::BTN_U_IMAGE, R::BTN_U_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonDanh(const ChanArt& art) {
    return art.button("btnDanh", R::BTN_DANH_IMAGE, R::BTN_DANH_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonChiu(const ChanArt& art) {
    return art.button("btnChiu", R::BTN_CHIU_IMAGE, R::BTN_CHIU_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonAn(const ChanArt& art) {
    return art.button("btnAn", R::BTN_AN_IMAGE, R::BTN_AN_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonDuoi(const ChanArt& art) {
    return art.button("btnDuoi", R::BTN_DUOI_IMAGE, R::BTN_DUOI_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonTraCua(const ChanArt& art) {
    return art.button("btnTraCua", R::BTN_TRACUA_IMAGE, R::BTN_TRACUA_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonLuat(const ChanArt& art) {
    return art.button("", R::BTN_LUAT_IMAGE, R::BTN_LUAT_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonKetQua(const ChanArt& art) {
    return art.button("btnKetQua", R::BTN_KETQUA_IMAGE, R::BTN_KETQUA_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonXemNoc(const ChanArt& art) {
    return art.button("xemNoc_btn", R::BTN_XEMNOC_IMAGE, R::BTN_XEMNOC_IMAGE, 1.05,
                           {-1, -1});
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonDealCards(const ChanArt& art) {
    return art.button("dealCards_btn", R::BTN_BATDAUOVER_IMAGE, R::BTN_BATDAUCLICK_IMAGE, 1);
}

// A plain sprite with the picture drawn in it, so unlike the buttons it has no pressed or hover
// state.
std::shared_ptr<runtime::Sprite> TableWidgets::ButtonUGray(const ChanArt& art) {
    auto picture = std::make_shared<runtime::Sprite>();
    picture->setName("btUGray");
    art.draw(R::BTN_UGRAY_IMAGE, *picture);
    return picture;
}

std::shared_ptr<runtime::Sprite> TableWidgets::BackGroundBasic(const ChanArt& art, int width,
                                                               int height) {
    auto picture = std::make_shared<runtime::Sprite>();
    picture->setName("BackGroundBasic");
    picture->setMouseChildren(false);
    auto felt = art.texture(R::BG_BANCHOI_IMAGE);
    // Both sizes are checked before any division or allocation. A missing felt, or a width or
    // height of 0 or less, gives the named sprite without a child, never null.
    if (!felt || felt->width() <= 0 || felt->height() <= 0 || width <= 0 || height <= 0)
        return picture;
    auto whole = std::make_shared<runtime::BitmapData>(width, height, false, 0xFF000000);
    const auto stretched = std::make_shared<runtime::Bitmap>(felt, true);
    // The casts keep the scales fractional: a felt 400 wide on a table 1000 wide is scaled by 2.5,
    // where integer division would give 2. Width and height scale apart, so the felt's proportions
    // may change.
    runtime::drawInto(*whole, *stretched,
                      {double(width) / felt->width(), 0, 0, double(height) / felt->height(), 0, 0},
                      true);
    picture->addChild(std::make_shared<runtime::Bitmap>(whole));
    return picture;
}

BaiXoeButtons::BaiXoeButtons(const ChanArt& art) {
    // Sets a button's position, adds it as a child and hands it back for its field. Later calls
    // lie above earlier ones.
    auto place = [this](std::shared_ptr<runtime::SimpleButton> b, double x, double y) {
        b->setX(x);
        b->setY(y);
        addChild(b);
        return b;
    };
    // Ăn, Đánh and Trả cửa share the point (895, 0) and nothing is hidden here, so the caller has
    // to show no more than one of them at a time. With all three visible, Trả cửa, added last,
    // would cover the others.
    btnAn = place(TableWidgets::ButtonAn(art), 895, 0);
    // Beside Ăn, clear of the host's menu button in the stage's bottom-right corner.
    btnChiu = place(TableWidgets::ButtonChiu(art), 1050, 0);
    // Đánh and Trả cửa each show alone, in Ăn's place, clear of the own lane above.
    btnDanh = place(TableWidgets::ButtonDanh(art), 895, 0);
    btnDuoi = place(TableWidgets::ButtonDuoi(art), 170, 0);
    btnTraCua = place(TableWidgets::ButtonTraCua(art), 895, 0);
    // On the own fan's centre, inside the cards' inner ends, clear of their names.
    btnU = place(TableWidgets::ButtonU(art), 583, -165);
}

ThongTinVanDau::ThongTinVanDau(const ChanArt& art) : bg(std::make_shared<runtime::Sprite>()) {
    setName("ThongTinVanDau");
    art.draw(DanhChanGameResource::BG_THONGTINVANDAU_IMAGE, *bg);
    // Added before the text field, so that the background lies under the words.
    addChild(bg);
    txtThongTin = std::make_shared<runtime::TextField>();
    txtThongTin->setName("txtThongTin");
    txtThongTin->setSelectable(false);
    txtThongTin->setMouseEnabled(false);
    txtThongTin->setDefaultTextFormat(
        runtime::TextFormat{.font = "Arial", .size = 22, .color = 0xFFFFFF, .bold = true});
    txtThongTin->setAutoSize(runtime::TextFieldAutoSize::Left);
    addChild(txtThongTin);
}

// The text goes in first, because the auto-sized field must have its new width and height before
// the background is fitted to them.
void ThongTinVanDau::setText(const std::string& text) {
    txtThongTin->setText(text);
    txtThongTin->setAutoSize(runtime::TextFieldAutoSize::Left);
    const double h = bg->numChildren() ? bg->height() : 0;
    // Dividing the shown width by the current scale gives the unscaled width, so repeated calls do
    // not build on each other. A background 200 wide at scale 1.5 shows 300; 300 / 1.5 is 200
    // again, and a text 500 wide sets the scale to 2.5.
    if (bg->width() > 0) bg->setScaleX(txtThongTin->width() / (bg->width() / bg->scaleX()));
    // The height may grow for a tall text but never falls below the picture's own, as the scale is
    // held at 1 or more. An empty background has h at 0 and is left alone.
    if (h > 0) bg->setScaleY(std::max(1.0, txtThongTin->height() / (h / bg->scaleY())));
}

}  // namespace danhchan
