#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "shell/webpages/WebPageHost.h"

namespace runtime {
class BitmapData;
class ExtensionContext;
}  // namespace runtime

namespace shell {

// Picking a picture from the photo library or the camera and reducing it to an upload size.
// One pick at a time: a new pick takes over the callback and limits of one still open. The
// picker is a device extension; where the device has none, the pick fails with the
// not-supported message.
class PickImageHelper {
  public:
    static constexpr const char* EXTENSION_ID = "vtola.imagepicker";
    static constexpr const char* NOT_SUPPORTED = "NOT_SUPPORTED";
    static constexpr const char* ERROR = "ERROR";
    static constexpr const char* NO_LIBRARY = "Thiết bị không hỗ trợ chọn hình ảnh";
    static constexpr const char* NO_CAMERA = "Thiết bị không hỗ trợ chụp hình ảnh";
    static constexpr const char* TOO_LARGE =
        "Hình chọn làm avatar phải có định dạng png, jpeg, kích thước nhỏ hơn 300KB";
    static constexpr int MAX_SIZE = 300 * 1024;

    static void browseCamera(PickImageCallback callback, bool crop = true, int maxSize = MAX_SIZE,
                             bool decreaseImgQuality = true);
    static void showCamera(PickImageCallback callback, bool crop = true, int maxSize = MAX_SIZE,
                           bool decreaseImgQuality = true);
    // The picker's answer: its status and the picked file.
    static void onPicked(const std::string& status, const std::string& fileBytes);

    // The file delivered for a picture: JPEG at quality 100, else cover-scaled to 145 x 140
    // at 100, else that at 70; "" when none is below maxSize bytes.
    static std::string reduce(const runtime::BitmapData& picture, int maxSize);
    // The scale that makes a picture cover 145 x 140.
    static double coverScale(int width, int height);
    // "A_" day, month from 0, year, hour, minute, millisecond, "_" and ".jpg".
    static std::string fileName(const std::tm& when, int millisecond);

    // Where failures are shown (the shell's notice).
    static inline std::function<void(const std::string&)> showNotify;

  private:
    static void start(bool camera, PickImageCallback callback, bool crop, int maxSize,
                      bool decrease);
    static void fail(const std::string& status, const std::string& message);
    static void clear();

    static inline std::string imageBytes;
    static inline std::shared_ptr<runtime::BitmapData> imageData;
    static inline PickImageCallback callBackFunction;
    static inline std::string fileNameSelected;
    static inline int maxSize = MAX_SIZE;
    static inline bool decreaseImgQuality = true;
    static inline std::shared_ptr<runtime::ExtensionContext> picker_;
};

}  // namespace shell
