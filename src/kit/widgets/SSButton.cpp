/*
 * Wraps the two pictures in positioned bitmaps and hands four of them to SimpleButton, one each
 * for up, over, down and the hit area.
 */
#include "kit/widgets/SSButton.h"

#include "runtime/display/Bitmap.h"

namespace kit {

namespace {

std::shared_ptr<runtime::DisplayObject> pictureAt(std::shared_ptr<runtime::BitmapData> picture,
                                                  runtime::Point at) {
    auto bitmap = std::make_shared<runtime::Bitmap>(std::move(picture));
    bitmap->setX(at.x);
    bitmap->setY(at.y);
    return bitmap;
}

}  // namespace

// pictureAt runs once per state, so the three states that use firstPicture get separate Bitmap
// objects built from the same BitmapData.
SSButton::SSButton(std::shared_ptr<runtime::BitmapData> firstPicture, runtime::Point firstPosition,
                   std::shared_ptr<runtime::BitmapData> secondPicture,
                   runtime::Point secondPosition)
    : SimpleButton(pictureAt(firstPicture, firstPosition), pictureAt(firstPicture, firstPosition),
                   pictureAt(secondPicture, secondPosition),
                   pictureAt(firstPicture, firstPosition)) {}

}  // namespace kit
