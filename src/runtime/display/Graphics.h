#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/Redraw.h"

namespace runtime {

class BitmapData;

enum class TriangleCulling {
    None,
    Positive,  // drops triangles whose signed area (x1-x0)(y2-y0)-(y1-y0)(x2-x0) is positive
    Negative,  // drops those whose signed area is negative
};

// Vector drawing in the owner's local coordinates, painted in the order it was drawn. Fills use
// the even-odd rule over all the shapes of one fill; strokes have square ends.
class Graphics {
  public:
    // Solid fill, colour 0xRRGGBB.
    void beginFill(uint32_t color, double alpha = 1.0);
    // The bitmap mapped by matrix (bitmap pixels to local coordinates). Without repeat nothing
    // is painted outside the bitmap.
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {},
                         bool repeat = true, bool smooth = false);
    void endFill();
    // NaN thickness: no line. Thickness 0 draws a hairline of one unit.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t color = 0,
                   double alpha = 1.0);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX,
                      double anchorY);

    void drawRect(double x, double y, double width, double height);
    // ellipseWidth/ellipseHeight: the corners' ellipse (height NaN: the same as the width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    // Triangles in the current fill. vertices: x, y pairs; indices: three per triangle (empty:
    // the vertices in order); uvtData: u, v (or u, v, t) per vertex, the bitmap fill's picture
    // coordinates from 0 to 1; without it a bitmap fill maps by its matrix. t is not used.
    void drawTriangles(const std::vector<double>& vertices, const std::vector<int>& indices = {},
                       const std::vector<double>& uvtData = {},
                       TriangleCulling culling = TriangleCulling::None);

    void clear();
    bool empty() const { return items_.empty(); }

    // Bounds of the drawing (lines included) mapped by toSpace, added to acc.
    void addBounds(const Matrix& toSpace, Rectangle& acc) const;
    bool hitTest(Point local) const;

    // The drawing as triangles, for the renderer. Built when first asked for after a change.
    struct Vertex {
        float x, y, u, v;
    };
    struct Batch {
        std::shared_ptr<BitmapData> bitmap;  // nullptr: solid colour
        uint32_t argb = 0;                   // solid colour with its alpha
        bool smooth = false;
        bool tiled = false;  // uv address the repeated-tile picture of the bitmap
        int bitmapWidth = 0, bitmapHeight = 0;  // the bitmap's size the uv were made for
        // A single axis-aligned rectangle (the renderer may fill it directly).
        bool isRect = false;
        Rectangle rect;
        std::vector<Vertex> vertices;  // three per triangle
    };
    const std::vector<Batch>& batches() const;

    // The repeated-tile picture of a bitmap fill holds this many copies across and down, so
    // that tiling a large area takes few triangles.
    static int tileRepeat(int bitmapSize);

    // What the renderer keeps beside the drawing (its picture of it); dropped at every change.
    struct RendererCache;
    std::shared_ptr<RendererCache>& rendererCache() const { return rendererCache_; }

  private:
    struct Fill {
        std::shared_ptr<BitmapData> bitmap;
        uint32_t color = 0;
        double alpha = 1;
        Matrix matrix;
        bool repeat = true;
        bool smooth = false;
    };
    struct Item {
        enum class Kind { Fill, Stroke, Triangles };
        explicit Item(Kind k) : kind(k) {}
        Item(Kind k, Fill f) : kind(k), fill(std::move(f)) {}
        Kind kind;
        Fill fill;
        double thickness = 0;  // strokes
        // Fill: closed contours. Stroke: polylines. Triangles: three points per triangle.
        std::vector<std::vector<Point>> paths;
        std::vector<Point> uv;  // triangles with picture coordinates
        bool isRect = false;
    };

    void changed() {
        batchesValid_ = boundsValid_ = false;
        rendererCache_.reset();
        displayChanged();
    }
    void closeFill();
    Item* openStroke();
    void startPath(Point p);
    void addPoint(Point p);
    // A closed shape of the current fill and line.
    void addClosedShape(const std::vector<Point>& points, bool isRect);

    void buildBatches() const;

    std::vector<Item> items_;
    int openFill_ = -1;    // index in items_ of the fill being drawn
    int openStroke_ = -1;  // index of the line being drawn
    bool newFillContour_ = true;
    bool newStrokePath_ = true;
    bool lineOn_ = false;
    double lineThickness_ = 0;
    uint32_t lineColor_ = 0;
    double lineAlpha_ = 1;
    Point pen_;
    mutable std::vector<Batch> batches_;
    mutable bool batchesValid_ = true;
    mutable Rectangle bounds_;
    mutable bool boundsValid_ = true;
    mutable std::shared_ptr<RendererCache> rendererCache_;
};

}  // namespace runtime
