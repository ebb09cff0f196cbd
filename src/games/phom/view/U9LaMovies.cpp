/*
 * Fetches pictures from the game's atlas and clips from the library, and builds the table's
 * still-picture movies. Each movie's constructor passes init a fixed list of pictures with their
 * offsets. The place in that list is the frame number, counted from 0, so the order must match the
 * result kinds of the seat view.
 */
#include "games/phom/view/U9LaMovies.h"

#include "games/phom/view/ResourceName.h"
#include "host/api/IScreen.h"
#include "host/api/ISession.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"

namespace u {

std::shared_ptr<runtime::BitmapData> U9LaMovies::texture(const std::string& name) const {
    // The module builds its buttons while the host installs it, before the host has the
    // game's id: until then the game is this one.
    const int id = session_.hasSession() && session_.gameID() > 0 ? session_.gameID() : GAME_ID;
    return screen_.getBitmapDataTextureOfAtlas(name, id, ResourceName::ATLAS_U9La);
}

std::shared_ptr<runtime::BitmapData> U9LaMovies::empty() {
    return std::make_shared<runtime::BitmapData>(1, 1, true, 0x00000000);
}

std::shared_ptr<runtime::MovieClip> U9LaMovies::clip(const char* name) {
    auto made = runtime::ClipLibrary::createOrEmpty(name);
    made->stop();
    return made;
}

std::shared_ptr<runtime::MovieClip> U9LaMovies::mark(const char* libraryName, const char* name) {
    auto made = clip(libraryName);
    made->setName(name);
    made->setMouseEnabled(false);
    made->setMouseChildren(false);
    made->setVisible(false);
    return made;
}

namespace {
using Frame = kit::VTSpriteSheetMovie::Frame;

struct Pictures {
    const U9LaMovies* movies;
    // Without movies, as after the table has cleared its SeatParts, the picture is null and the
    // offset is kept.
    Frame operator()(const char* name, double x, double y) const {
        return {movies ? movies->texture(name) : nullptr, {x, y}};
    }
};
// Fills a place in a frame list so that the pictures after it keep their index.
Frame none() {
    return {U9LaMovies::empty(), {0, 0}};
}
}  // namespace

GaPhom::GaPhom(const U9LaMovies* movies) {
    const Pictures pic{movies};
    init({pic(ResourceName::GA1, -29, -25.2), pic(ResourceName::GA2, -25.1, -32.7)});
}

// Pictures stand at 0, 1, 3, 4 and 7; kind 2 has its picture in HieuUngUThong_mc, and 5 and 6 have
// theirs in HieuUngDongHoa_mc.
HieuUngThangThua_mc::HieuUngThangThua_mc(const U9LaMovies* movies) {
    const Pictures pic{movies};
    init({pic(ResourceName::U, -36.3, -125), pic(ResourceName::UTRON, -36.9, -125), none(),
          pic(ResourceName::UKHAN, -36.35, -121), pic(ResourceName::DEN, 30.7, -71), none(),
          none(), pic(ResourceName::MOM, 0, 0)});
}

// Only 2 and 8 hold pictures here.
HieuUngUThong_mc::HieuUngUThong_mc(const U9LaMovies* movies) {
    const Pictures pic{movies};
    init({none(), none(), pic(ResourceName::U_THONG_EFFECT, -35.2, -124.8), none(), none(),
          none(), none(), none(), pic(ResourceName::THONG_EFFECT, 85, 21.35)});
}

HieuUngDongHoa_mc::HieuUngDongHoa_mc(const U9LaMovies* movies) {
    const Pictures pic{movies};
    init({none(), none(), none(), none(), none(), pic(ResourceName::DONGHOA, -131.05, -24.7),
          pic(ResourceName::DONGHOATRANG, -218, -25), pic(ResourceName::DONG_HOA_NHO, -62.1, -13.45),
          pic(ResourceName::DONG_HOA_TRANG_NHO, -218, -25)});
}

WinnerBadge::WinnerBadge(const U9LaMovies* movies, int place) {
    static constexpr const char* NAMES[4] = {ResourceName::WIN1, ResourceName::WIN2,
                                             ResourceName::WIN3, ResourceName::WIN4};
    const Pictures pic{movies};
    // The place counts from 1 and the array from 0, so place 1 takes NAMES[0]. Another place skips
    // init and leaves the badge without a picture.
    if (place >= 1 && place <= 4) init({pic(NAMES[place - 1], -35, -35)});
}

}  // namespace u
