#pragma once

#include <functional>
#include <memory>
#include <string>

namespace runtime {
class BitmapData;
}
namespace kit {
class VTSpriteSheetMovie;
}

namespace samloc {

// A picture of the game's atlas by name; null when it has none.
using Pictures = std::function<std::shared_ptr<runtime::BitmapData>(const std::string&)>;

// The seat effects: one family of frame movies of the game's atlas pictures, which the seat
// view makes on first use, each by its name. An effect and every effect nested in it carry
// their names as display names. A two-size effect shows its big picture (the local seat's) at
// frame 0 and its small one (the other seats') at frame 1.
struct SeatEffects {
    static constexpr const char* HieuUngSam_mc = "HieuUngSam_mc";      // sâm declared
    static constexpr const char* Bao_mc = "Bao_mc";                    // báo: one card left
    static constexpr const char* Cong_mc = "Cong_mc";                  // cóng
    static constexpr const char* HieuUng_Den = "HieuUng_Den";          // đền
    static constexpr const char* HieuUngThang_mc = "HieuUngThang_mc";  // a win
    // The sâm declarer's result: frame 0 HU_thangsam, frame 1 HU_thuasam.
    static constexpr const char* HieuUngResultSam = "HieuUngResultSam";
    static constexpr const char* HU_thangsam = "HU_thangsam";
    static constexpr const char* HU_thuasam = "HU_thuasam";
    // An instant win: frame kind - 1, HU_SamGiauSamNgheo to HU_sanhrong.
    static constexpr const char* HieuUngAutoWin = "HieuUngAutoWin";
    // Kind 1: frame 0 HU_samngheo, frame 1 HU_samgiau.
    static constexpr const char* HU_SamGiauSamNgheo = "HU_SamGiauSamNgheo";
    static constexpr const char* HU_samngheo = "HU_samngheo";
    static constexpr const char* HU_samgiau = "HU_samgiau";
    static constexpr const char* HU_5doi = "HU_5doi";
    static constexpr const char* HU_3xamco = "HU_3xamco";
    // Kind 4: frame 0 HU_10den (black), frame 1 HU_10do (red).
    static constexpr const char* HU_CungMau = "HU_CungMau";
    static constexpr const char* HU_10den = "HU_10den";
    static constexpr const char* HU_10do = "HU_10do";
    static constexpr const char* HU_tuquy2 = "HU_tuquy2";
    static constexpr const char* HU_sanhrong = "HU_sanhrong";

    // The seat effect of that name (one of the seven above HU_*), frame 0 shown; a name of no
    // effect makes an empty movie.
    static std::shared_ptr<kit::VTSpriteSheetMovie> make(const std::string& name,
                                                         const Pictures& pictures);
};

}  // namespace samloc
