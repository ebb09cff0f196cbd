#pragma once

#include <future>
#include <memory>
#include <string>

namespace runtime {

class BitmapData;

// The decode of picture bytes (as BitmapData::decode) done on a thread of its own; get() waits
// for it. Bytes that are no picture, or declare one too large, are refused at once, on the
// caller's thread (and logged as decode logs them): the result is then not valid().
using PictureDecoding = std::shared_future<std::shared_ptr<BitmapData>>;
PictureDecoding decodeLater(std::string bytes);

}  // namespace runtime
