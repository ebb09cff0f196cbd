#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Geometry.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_FRect;

namespace runtime {

class BitmapData;
class DisplayObject;
class Graphics;
class Renderer;

// What a display object draws with in DisplayObject::draw: positions are in the object's own
// coordinates; matrix() maps them to the target's pixels.
class RenderContext {
  public:
    const Matrix& matrix() const { return matrix_; }
    double alpha() const { return alpha_; }

    // The picture (or its source region) at (0, 0), placed further by local. Textures are kept
    // per picture and uploaded again only when its version() changes.
    void drawBitmap(const std::shared_ptr<BitmapData>& bitmap, bool smoothing = false,
                    const Matrix& local = {}, const Rectangle* source = nullptr);
    void drawGraphics(const Graphics& graphics);
    // Another object inside this one, with its own placement, alpha, visibility and mask.
    void drawChild(const DisplayObject& child);

  private:
    friend class Renderer;
    RenderContext(Renderer& renderer, const Matrix& m, double alpha)
        : renderer_(renderer), matrix_(m), alpha_(alpha) {}

    Renderer& renderer_;
    Matrix matrix_;
    double alpha_;
};

// Draws display trees through one SDL renderer (a window's, or a software one on a surface).
class Renderer {
  public:
    explicit Renderer(SDL_Renderer* renderer);  // does not take ownership
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Draws root and what it holds, root's own placement left out, mapped by base.
    void render(const DisplayObject& root, const Matrix& base = {}, bool smoothing = false);

    // A frame on a target that keeps its pixels (a surface, the software renderer's window):
    // what fill and render draw between beginFrame and endFrame is noted, not drawn; endFrame
    // compares it with the previous frame and draws only the regions where the two differ
    // (whole: the target lost its picture, everything). False when nothing differed.
    void beginFrame();
    bool endFrame(bool whole);
    // An opaque colour (0xRRGGBB) over the area, or over the whole target.
    void fill(const SDL_FRect* area, uint32_t rgb);
    // The regions the last endFrame drew, in the target's pixels.
    const std::vector<SDL_Rect>& damage() const;

  private:
    friend class RenderContext;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Draws source (without its own placement, alpha and visibility) into target, mapped by matrix,
// over what target holds. smoothing filters every picture drawn.
void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix = {},
              bool smoothing = false);

}  // namespace runtime
