#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/display/Sprite.h"

namespace atlasgen {

// Draws placeholder pictures with the DejaVu fonts of one folder.
class Painter {
  public:
    explicit Painter(const std::string& fontsDir);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Adds the picture of one region to canvas, inside (x, y, w, h). entry holds "draw" (the kind)
    // and its options; frame is the animation frame of a region with frames (else 0). Throws
    // std::runtime_error for an unknown kind.
    void paint(runtime::Sprite& canvas, const nlohmann::json& entry, double x, double y, double w,
               double h, int frame) const;

  private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;

    // Text centred in the box, one or more lines ("\n"), the largest size that fits.
    void text(runtime::Sprite& canvas, const std::string& text, uint32_t rgb, double x, double y,
              double w, double h, bool bold = true, double maxSize = 0) const;
};

}  // namespace atlasgen
