/*
 * Fills a scrolling grid with one tappable icon for each name in a comma-separated list. The
 * constructor builds the empty icon layer and hands it to the scroll area; AddEmotionToScrollPane
 * fills it once the list is known. A tap hides the parent menu and sends USE_EMOTION with the
 * name.
 */
#include "host/seat/EmoticonMC.h"

#include "host/seat/AssetsEmotion.h"
#include "host/api/StringUtils.h"
#include "kit/events/EmotionListEvent.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"

namespace host {

namespace {

constexpr double kIconSide = 30;
constexpr double kIconScale = 3.7;
constexpr double kMargin = 20;
constexpr double kColumnStep = 150;
constexpr double kRowStep = 140;

}  // namespace

EmoticonMC::EmoticonMC() {
    setName("EmoticonMC");
    mainMovie = runtime::ClipLibrary::create("EmotionListMC");
    mainMovie->setName("mainMovie");
    addChild(mainMovie);
    icons_ = std::make_shared<runtime::Sprite>();
    icons_->setName("icons");
    icons_->setX(kMargin);
    icons_->setY(kMargin);
    addChild(icons_);
    scroll_ = std::make_shared<kit::IOSScrollArea>(AREA_WIDTH, AREA_HEIGHT, false);
    scroll_->setX(kMargin);
    scroll_->setY(kMargin);
    addChild(scroll_);
    // The scroll area takes over the icon layer, which stands at the same margin as the area
    // itself.
    scroll_->Initialize(kit::IOSScrollArea::VERTICAL, icons_);
}

EmoticonMC::~EmoticonMC() = default;

void EmoticonMC::AddEmotionToScrollPane() {
    // Without a list nothing happens and a later call can still fill the grid. Once there are
    // icons, further calls change nothing, so none are doubled.
    if (list_.empty() || icons_->numChildren() > 0) return;
    const auto names = StringUtils::split(list_, ',');
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        auto icon = std::make_shared<runtime::Sprite>();
        icon->setName(name);
        icon->setMouseChildren(false);
        icon->setButtonMode(true);
        std::string texture = name;
        // The icon is the animation's first frame: "smile.png" and "smile" both become
        // "smile_000.png".
        if (const size_t png = texture.find(".png"); png != std::string::npos) texture.erase(png, 4);
        texture += "_000.png";
        // A missing first frame leaves the icon empty, and an empty icon takes no taps.
        if (auto bitmap = AssetsEmotion::getTexture(texture)) {
            // Any bitmap is fitted into a square of 30, and the icon is then enlarged by 3.7 to
            // 111. Steps of 150 and 140 leave gaps of 39 between columns and 29 between rows.
            const double sx = kIconSide / bitmap->width(), sy = kIconSide / bitmap->height();
            auto& g = icon->graphics();
            g.beginBitmapFill(bitmap, runtime::Matrix::scaling(sx, sy), false, true);
            g.drawRect(0, 0, kIconSide, kIconSide);
            g.endFill();
        }
        const size_t column = i % COLUMNS, row = i / COLUMNS;
        icon->setX(kMargin + kColumnStep * double(column));
        icon->setY(kMargin + kRowStep * double(row));
        icon->setScaleX(kIconScale);
        icon->setScaleY(kIconScale);
        // The name is captured by value, because the list it refers to is gone when this method
        // returns.
        icon->addEventListener(runtime::MouseEvent::CLICK, [this, name](runtime::Event&) {
            if (auto* menu = parent()) menu->setVisible(false);
            kit::EmotionListEvent event(kit::EmotionListEvent::USE_EMOTION, {{"fileName", name}},
                                        true);
            dispatchEvent(event);
        });
        icons_->addChild(icon);
    }
    // Room below the last row, so it scrolls fully into view.
    auto spacer = std::make_shared<runtime::Sprite>();
    spacer->setName("spacer");
    spacer->graphics().beginFill(0, 0);
    spacer->graphics().drawRect(0, 0, kIconSide, kIconSide);
    spacer->graphics().endFill();
    spacer->setVisible(false);
    // The height is read before the spacer is added, so it covers the icons alone. The spacer is
    // an unseen square that lengthens the content.
    spacer->setY(icons_->height() + kIconSide);
    icons_->addChild(spacer);
}

}  // namespace host
