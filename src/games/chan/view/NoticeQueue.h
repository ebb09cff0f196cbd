#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace danhchan {

class ChanArt;
class PendingSteps;

// One short notice of the queue on its three-piece background.
class ThongBaoVaoGa : public runtime::Sprite {
  public:
    ThongBaoVaoGa(const ChanArt& art, const std::string& text, bool isMessageU);
    std::shared_ptr<runtime::TextField> txtThongBao;
    std::shared_ptr<runtime::Sprite> bg_mc;
    bool isMessageU;
};

// The timed notices in the middle of the table, oldest on top: each lives 7000 ms, then slides
// up and fades; the notices of ù claims can all go at once.
class ShowThongBaoKhiVaoGa : public runtime::Sprite {
  public:
    static constexpr double LIFE_MS = 7000;

    ShowThongBaoKhiVaoGa(const ChanArt& art, PendingSteps& pending);
    // After each new notice: the owner centres the queue and brings it to the front.
    std::function<void()> onShown;

    // notU false marks a notice about an ù claim.
    void showThongBao(const std::string& text, bool notU = true);
    void removeMessageU();
    // Every notice off at once and the queue hidden (its timers are cancelled with the table's).
    void clear();
    const std::vector<std::shared_ptr<ThongBaoVaoGa>>& items() const { return items_; }

  private:
    void layout(bool atOnce);
    void remove(const std::shared_ptr<ThongBaoVaoGa>& item);

    const ChanArt& art_;
    PendingSteps& pending_;
    std::vector<std::shared_ptr<ThongBaoVaoGa>> items_;
};

// The chicken pot's icon: the chicken (grown from a pot of the room's bet times "ChickenGrown")
// and the pot's total.
class IconNuoiGa : public runtime::Sprite {
  public:
    IconNuoiGa();
    std::shared_ptr<runtime::MovieClip> mcGaNuoi;
    std::shared_ptr<runtime::TextField> txtTienNuoiGa;
    // The pot given as text ("" reads as 0); grownFrom 0 or less never shows the grown chicken.
    void show(const std::string& text, double grownFrom);
};

// The banner of a won match: who declared, the cước declared and the server's word on the cước
// declared wrongly, each centred and wrapped on the banner's background.
class HU_CuocCoGa : public runtime::Sprite {
  public:
    static constexpr double TEXT_WIDTH = 551.95;

    explicit HU_CuocCoGa(const ChanArt& art);
    std::shared_ptr<runtime::Sprite> bg;
    std::shared_ptr<runtime::TextField> txtName, txtCuoc, txtCuocSai;
    void setTexts(const std::string& name, const std::vector<std::string>& cuoc,
                  const std::string& notice);
};

}  // namespace danhchan
