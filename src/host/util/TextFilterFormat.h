#pragma once

namespace runtime {
class Bitmap;
class TextField;
}  // namespace runtime

namespace host {

// A still picture of a text: what the text covers of its parent, drawn into the holder (which
// shares that parent) and placed where the text is.
struct TextFilterFormat {
    static void generateBitmap(runtime::TextField& txbCoin, runtime::Bitmap& bitmapWinLose);
};

}  // namespace host
