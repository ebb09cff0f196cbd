/*
 * Runs one pick from request to callback through static state shared by all calls. start stores
 * the callback and limits, opens a fresh extension context and asks it for the camera or the
 * library. The STATUS event later brings the answer to onPicked, which decodes the file, reduces
 * it if asked and delivers it. Success and failure end alike: the callback is copied, the state
 * cleared, and the copy called last.
 */
#include "shell/platform/PickImageHelper.h"

#include <algorithm>
#include <chrono>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/platform/ExtensionContext.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

// An answer that is no boolean, or a thrown std::exception, counts as "not available", so start
// can take its not-supported path without a handler of its own.
bool answersTrue(runtime::ExtensionContext& picker, const char* function) {
    try {
        const auto answer = picker.call(function);
        return answer.is_boolean() && answer.get<bool>();
    } catch (const std::exception&) {
        return false;
    }
}

// The picture drawn at scale onto a new transparent bitmap of the integer size.
std::shared_ptr<runtime::BitmapData> drawn(const std::shared_ptr<runtime::BitmapData>& picture,
                                           double scale) {
    // The size is cut to whole pixels, and the floor of 1 below keeps a very thin picture from
    // asking for a bitmap without width or height.
    const int w = static_cast<int>(picture->width() * scale);
    const int h = static_cast<int>(picture->height() * scale);
    auto target = std::make_shared<runtime::BitmapData>(std::max(w, 1), std::max(h, 1), true, 0);
    runtime::Bitmap source(picture, true);
    runtime::drawInto(*target, source, runtime::Matrix::scaling(scale, scale), true);
    return target;
}

}  // namespace

// The larger ratio wins so that both sides are covered: 580 x 280 gives max(0.25, 0.5) = 0.5,
// hence 290 x 140. A picture smaller than the target gets a scale above 1; an empty one gets 1,
// which avoids a division by zero.
double PickImageHelper::coverScale(int width, int height) {
    if (width <= 0 || height <= 0) return 1;
    return std::max(145.0 / width, 140.0 / height);
}

std::string PickImageHelper::reduce(const runtime::BitmapData& picture, int limit) {
    // drawn needs a shared_ptr but the picture comes as a const reference, so the steps work on a
    // copy of its pixels.
    auto original = std::make_shared<runtime::BitmapData>(picture.width(), picture.height(), true, 0);
    original->copyPixels(picture, picture.rect(), {0, 0});
    const auto fits = [limit](const std::string& file) {
        // The limit itself is excluded: with 307200 a file of 307199 bytes passes and one of
        // 307200 does not. An empty file counts as a failed encoding.
        return !file.empty() && file.size() < static_cast<size_t>(limit);
    };
    std::string file = runtime::encodeJPEG(*original, 100);
    if (fits(file)) return file;
    const auto scaled = drawn(original, coverScale(picture.width(), picture.height()));
    file = runtime::encodeJPEG(*scaled, 100);
    if (fits(file)) return file;
    file = runtime::encodeJPEG(*scaled, 70);
    return fits(file) ? file : "";
}

// Parts are not zero-padded. 5 March 2024, 14:07 and 45 ms, with fileNameSelected empty, gives
// "A_52202414745_.jpg".
std::string PickImageHelper::fileName(const std::tm& when, int millisecond) {
    return "A_" + std::to_string(when.tm_mday) + std::to_string(when.tm_mon) +
           std::to_string(when.tm_year + 1900) + std::to_string(when.tm_hour) +
           std::to_string(when.tm_min) + std::to_string(millisecond) + "_" + fileNameSelected +
           ".jpg";
}

void PickImageHelper::browseCamera(PickImageCallback callback, bool crop, int limit,
                                   bool decrease) {
    start(false, std::move(callback), crop, limit, decrease);
}

void PickImageHelper::showCamera(PickImageCallback callback, bool crop, int limit, bool decrease) {
    start(true, std::move(callback), crop, limit, decrease);
}

void PickImageHelper::start(bool camera, PickImageCallback callback, bool crop, int limit,
                            bool decrease) {
    // Stored before the availability check, because fail reports to whatever callback is held
    // here.
    callBackFunction = std::move(callback);
    maxSize = limit;
    decreaseImgQuality = decrease;
    // A fresh context per pick: the answer of an earlier one no longer arrives.
    picker_ = runtime::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
    if (!picker_ || !answersTrue(*picker_, camera ? "isCameraAvailable" : "isImagePickerAvailable"))
        return fail(NOT_SUPPORTED, camera ? NO_CAMERA : NO_LIBRARY);
    // The listener must be in place before the display call below, or an answer sent during that
    // call would be lost. It captures nothing, as the state is static.
    picker_->addEventListener<runtime::StatusEvent>(
        runtime::StatusEvent::STATUS, [](runtime::StatusEvent& e) { onPicked(e.code, e.level); });
    try {
        if (camera)
            picker_->call("displayCamera", {false, crop, "tivon"});
        else
            picker_->call("displayImagePicker", {false, crop});
    } catch (const std::exception&) {
        fail(ERROR, camera ? NO_CAMERA : NO_LIBRARY);
    }
}

void PickImageHelper::onPicked(const std::string& status, const std::string& fileBytes) {
    // A cancelled or failed pick calls nothing back.
    if (status != "OK" || fileBytes.empty()) return;
    imageBytes = fileBytes;
    imageData = runtime::BitmapData::decode(fileBytes);
    std::string delivered = imageBytes;
    if (decreaseImgQuality) {
        // A picture that could not be decoded takes the same path as one that stays too big: an
        // empty result, then the TOO_LARGE message.
        delivered = imageData ? reduce(*imageData, maxSize) : "";
        if (delivered.empty()) return fail(ERROR, TOO_LARGE);
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000);
    PickedImage picked;
    picked.status = "OK";
    picked.message = "Pick Image Success";
    picked.byteString = StringUtils::getByteStringFromByteArray(delivered);
    // The name has to be built before clear(), which empties fileNameSelected.
    picked.fileName = fileName(local, ms);
    picked.picture = imageData;
    // Copied and cleared before the call, so that a callback which starts another pick does not
    // have its new state wiped afterwards.
    auto callback = callBackFunction;
    clear();
    if (callback) callback(picked);
}

// The notice comes first, then the callback, which gets the same message with no file and no
// picture.
void PickImageHelper::fail(const std::string& status, const std::string& message) {
    if (showNotify) showNotify(message);
    auto callback = callBackFunction;
    clear();
    if (callback) callback(PickedImage{status, message, "", "", nullptr});
}

// The limits and picker_ stay as they are; start sets them again for the next pick.
void PickImageHelper::clear() {
    imageBytes.clear();
    imageData.reset();
    fileNameSelected.clear();
    callBackFunction = nullptr;
}

}  // namespace shell
