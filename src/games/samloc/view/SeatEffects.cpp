#include "games/samloc/view/SeatEffects.h"

#include <initializer_list>
#include <vector>

#include "games/samloc/view/ResourceName.h"
#include "kit/sprites/VTSpriteSheetMovie.h"

namespace samloc {

namespace {

using Movie = kit::VTSpriteSheetMovie;
using E = SeatEffects;
using RN = ResourceName;

std::shared_ptr<Movie> named(const char* name, std::vector<Movie::Frame> frames) {
    auto movie = std::make_shared<Movie>();
    movie->setName(name);
    movie->init(frames);
    movie->setMouseEnabled(false);
    movie->setMouseChildren(false);
    return movie;
}

// A movie of pictures, each centred on the movie's origin.
std::shared_ptr<Movie> pictures(const char* name, std::initializer_list<const char*> names,
                                const Pictures& picture) {
    std::vector<Movie::Frame> frames;
    for (const char* n : names)
        if (auto bitmap = picture ? picture(n) : nullptr)
            frames.push_back({bitmap, {-bitmap->width() / 2.0, -bitmap->height() / 2.0}});
    return named(name, std::move(frames));
}

std::shared_ptr<Movie> nested(const char* name, std::initializer_list<std::shared_ptr<Movie>> inner) {
    std::vector<Movie::Frame> frames;
    for (const auto& m : inner)
        frames.push_back({m, {0, 0}});
    return named(name, std::move(frames));
}

}  // namespace

std::shared_ptr<Movie> SeatEffects::make(const std::string& name, const Pictures& p) {
    if (name == E::HieuUngSam_mc) return pictures(E::HieuUngSam_mc, {RN::SAM}, p);
    if (name == E::Bao_mc) return pictures(E::Bao_mc, {RN::BAO}, p);
    if (name == E::Cong_mc) return pictures(E::Cong_mc, {RN::CONG_BIG, RN::CONG_SMALL}, p);
    if (name == E::HieuUng_Den) return pictures(E::HieuUng_Den, {RN::DEN_BIG, RN::DEN_SMALL}, p);
    if (name == E::HieuUngThang_mc)
        return pictures(E::HieuUngThang_mc, {RN::THANG_BIG, RN::THANG_SMALL}, p);
    if (name == E::HieuUngResultSam)
        return nested(
            E::HieuUngResultSam,
            {pictures(E::HU_thangsam, {RN::SAM_THANH_CONG_BIG, RN::SAM_THANH_CONG_SMALL}, p),
             pictures(E::HU_thuasam, {RN::SAM_THAT_BAI_BIG, RN::SAM_THAT_BAI_SMALL}, p)});
    if (name == E::HieuUngAutoWin)
        return nested(
            E::HieuUngAutoWin,
            {nested(E::HU_SamGiauSamNgheo,
                    {pictures(E::HU_samngheo, {RN::SAM_NGHEO_BIG, RN::SAM_NGHEO_SMALL}, p),
                     pictures(E::HU_samgiau, {RN::SAM_GIAU_BIG, RN::SAM_GIAU_SMALL}, p)}),
             pictures(E::HU_5doi, {RN::NAM_DOI_BIG, RN::NAM_DOI_SMALL}, p),
             pictures(E::HU_3xamco, {RN::BA_XAM_CO_BIG, RN::BA_XAM_CO_SMALL}, p),
             nested(E::HU_CungMau,
                    {pictures(E::HU_10den, {RN::MUOI_DEN_BIG, RN::MUOI_DEN_SMALL}, p),
                     pictures(E::HU_10do, {RN::MUOI_DO_BIG, RN::MUOI_DO_SMALL}, p)}),
             pictures(E::HU_tuquy2, {RN::TU_QUY_2_BIG, RN::TU_QUY_2_SMALL}, p),
             pictures(E::HU_sanhrong, {RN::SANH_RONG_BIG, RN::SANH_RONG_SMALL}, p)});
    auto none = std::make_shared<Movie>();
    none->setName(name);
    return none;
}

}  // namespace samloc
