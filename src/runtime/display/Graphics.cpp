/*
 * Records drawing calls as a list of items (fills, strokes, triangle lists) and turns them on
 * demand into triangle batches, a bounding box and hit tests. Path calls move a pen and feed their
 * points to the fill item that openFill_ names and to the open stroke item. Curves and round
 * shapes become straight segments as they are recorded, so the later steps deal with points alone.
 * Batches are built in item order, and both they and the bounds are cached behind the flags
 * batchesValid_ and boundsValid_.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"

namespace runtime {

namespace {

// Serves as the threshold for doubled areas, segment lengths and differences in y alike, so it is
// an absolute tolerance and does not scale with the shape.
constexpr double kEps = 1e-9;
// Past this many edges crossings are not looked for (the fill may then show gaps).
constexpr size_t kMaxCrossingEdges = 2000;
// A bitmap fill tiled finer than this is cut short.
constexpr size_t kMaxTileVertices = 600000;
constexpr size_t kMaxTileCells = 250000;

// Aims at pieces about three units long within [lo, hi]: a length of 60 gives 20 pieces. A length
// that is not finite gives lo.
int segmentsFor(double length, int lo, int hi) {
    if (!std::isfinite(length)) return lo;
    // Clamped as a double: a huge shape has no int count of segments.
    return static_cast<int>(std::clamp(std::ceil(length / 3.0), double(lo), double(hi)));
}

// A non-horizontal side of a contour, stored with its upper end first. The strict order of y0 and
// y1 keeps the division in xAt away from zero.
struct Edge {
    double x0, y0, x1, y1;  // y0 < y1
    double xAt(double y) const { return x0 + (x1 - x0) * (y - y0) / (y1 - y0); }
};

// Every solid shape except a recorded triangle list comes through here. The cross product is twice
// the signed area, and slivers below kEps are dropped, so callers may pass collapsed triangles,
// such as a trapezoid whose top is a single point.
void addTriangle(std::vector<Point>& out, Point a, Point b, Point c) {
    double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(area) < kEps) return;
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// Even-odd fill of closed contours as triangles: the plane is cut into horizontal slabs at every
// vertex and every crossing of two edges; inside a slab no edges cross, so they pair up from the
// left and each pair bounds a trapezoid.
void fillEvenOdd(const std::vector<std::vector<Point>>& contours, std::vector<Point>& out) {
    std::vector<Edge> edges;
    std::vector<double> ys;
    for (const auto& c : contours) {
        const size_t n = c.size();
        // Fewer than three points enclose no area; a lone line drawn while a fill is open ends up
        // here.
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            // The modulo joins the last point back to the first, so contours need not repeat their
            // starting point.
            Point p = c[i], q = c[(i + 1) % n];
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) ||
                !std::isfinite(q.y))
                continue;
            // Taken before the horizontal test: a horizontal side yields no edge, but its height
            // must still cut the plane.
            ys.push_back(p.y);
            if (p.y == q.y) continue;
            if (p.y < q.y)
                edges.push_back({p.x, p.y, q.x, q.y});
            else
                edges.push_back({q.x, q.y, p.x, p.y});
        }
    }
    if (edges.size() < 2) return;
    // The search compares every pair, so its cost grows with the square of the edge count: 2000
    // edges already mean about two million pairs.
    if (edges.size() <= kMaxCrossingEdges) {
        for (size_t i = 0; i < edges.size(); ++i) {
            for (size_t j = i + 1; j < edges.size(); ++j) {
                const Edge &a = edges[i], &b = edges[j];
                double lo = std::max(a.y0, b.y0), hi = std::min(a.y1, b.y1);
                if (hi - lo < kEps) continue;
                double d0 = a.xAt(lo) - b.xAt(lo), d1 = a.xAt(hi) - b.xAt(hi);
                // d0 and d1 are the horizontal gaps between the two edges at the top and bottom of
                // their shared range; opposite signs mean they cross. With gaps -2 and 6 over y 0
                // to 8 the cut falls at 0 + 8 * -2 / -8 = 2.
                if (d0 * d1 < 0) ys.push_back(lo + (hi - lo) * d0 / (d0 - d1));
            }
        }
    }
    std::sort(ys.begin(), ys.end());
    // Cuts closer than kEps are merged, or they would make slabs too thin to hold a triangle.
    ys.erase(std::unique(ys.begin(), ys.end(), [](double a, double b) { return b - a < kEps; }),
             ys.end());
    std::vector<std::pair<double, const Edge*>> active;
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        const double ya = ys[k], yb = ys[k + 1], ym = (ya + yb) / 2;
        active.clear();
        // Edges are picked and sorted at the middle of the slab, because at its borders they may
        // meet and have no clear order. The pointers stay valid since edges no longer grows.
        for (const auto& e : edges)
            if (e.y0 < ym && e.y1 > ym) active.push_back({e.xAt(ym), &e});
        std::sort(active.begin(), active.end(),
                  [](const auto& l, const auto& r) { return l.first < r.first; });
        // Steps by two for the even-odd rule. For a square from 0 to 10 with another from 3 to 7
        // inside it, the middle slab meets edges at x = 0, 3, 7, 10; the pairs (0, 3) and (7, 10)
        // are filled and the hole stays open.
        for (size_t m = 0; m + 1 < active.size(); m += 2) {
            const Edge &l = *active[m].second, &r = *active[m + 1].second;
            Point la{l.xAt(ya), ya}, lb{l.xAt(yb), yb}, ra{r.xAt(ya), ya}, rb{r.xAt(yb), yb};
            addTriangle(out, la, ra, rb);
            addTriangle(out, la, rb, lb);
        }
    }
}

// Lines are at least one unit wide, so thickness 0 still draws. Strokes, bounds and hit tests all
// use this, which keeps them in step.
double halfWidth(double thickness) {
    return std::max(thickness, 1.0) / 2.0;
}

// One quad per segment, each end pushed out by half the width so that corners close.
void strokePolyline(const std::vector<Point>& pts, double thickness, std::vector<Point>& out) {
    const double hw = halfWidth(thickness);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Point p = pts[i], q = pts[i + 1];
        double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
        // Written as a negation so that a NaN length is skipped too. A segment without length has
        // no direction and draws nothing.
        if (!(len > kEps) || !std::isfinite(len)) continue;
        double ux = dx / len * hw, uy = dy / len * hw;  // along, half width long
        // (ux, uy) runs along the segment and (-uy, ux) across it. From (0, 0) to (10, 0) with
        // thickness 4 the quad covers x from -2 to 12 and y from -2 to 2.
        Point a{p.x - ux - uy, p.y - uy + ux}, b{q.x + ux - uy, q.y + uy + ux};
        Point c{q.x + ux + uy, q.y + uy - ux}, d{p.x - ux + uy, p.y - uy - ux};
        addTriangle(out, a, b, c);
        addTriangle(out, a, c, d);
    }
}

double distanceToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // t is the nearest position along the segment, held to [0, 1] so that beyond an end the
    // distance is to that end. When both ends coincide, t = 0 measures to that point.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Casts a ray from p towards larger x and flips at each side it meets. All contours share one
// flag, so a contour inside another makes a hole, matching fillEvenOdd.
bool insideEvenOdd(const std::vector<std::vector<Point>>& contours, Point p) {
    bool inside = false;
    for (const auto& c : contours) {
        const size_t n = c.size();
        if (n < 3) continue;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point &a = c[i], &b = c[j];
            // The first test is true only when the ends lie on different sides of p.y, so b.y -
            // a.y is not zero in the division. Using > for both ends counts a vertex shared by two
            // sides once.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    }
    return inside;
}

// Compares on which side of each edge p lies. Mixed signs mean outside; a zero counts for neither
// sign, so points on an edge are inside. The winding of the triangle does not matter.
bool insideTriangle(Point p, Point a, Point b, Point c) {
    auto side = [](Point p, Point q, Point r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    double d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Keeps the part of a convex polygon inside [x0, x1] x [y0, y1].
int clipToCell(const std::array<Point, 16>& in, int n, double x0, double y0, double x1, double y1,
               std::array<Point, 16>& out) {
    // Clips against one border at a time, each pass working on the result of the one before. A
    // triangle gains at most one corner per border, so at most 7 of the 16 places are used.
    std::array<Point, 16> buf = in;
    auto pass = [&](auto inside, auto cross) {
        std::array<Point, 16> res;
        int m = 0;
        for (int i = 0; i < n; ++i) {
            Point cur = buf[i], prev = buf[(i + n - 1) % n];
            bool ci = inside(cur), pi = inside(prev);
            // A crossing is computed only when one end is inside and the other is not, so the two
            // differ in the clipped coordinate and the division in atX or atY is sound. It goes in
            // before cur to keep the corners in order.
            if (ci != pi && m < 16) res[m++] = cross(prev, cur);
            if (ci && m < 16) res[m++] = cur;
        }
        buf = res;
        n = m;
    };
    auto atX = [](double x) {
        return [x](Point a, Point b) {
            double t = (x - a.x) / (b.x - a.x);
            return Point{x, a.y + t * (b.y - a.y)};
        };
    };
    auto atY = [](double y) {
        return [y](Point a, Point b) {
            double t = (y - a.y) / (b.y - a.y);
            return Point{a.x + t * (b.x - a.x), y};
        };
    };
    pass([x0](Point p) { return p.x >= x0; }, atX(x0));
    // An empty polygon skips the remaining passes and comes back as n = 0.
    if (n) pass([x1](Point p) { return p.x <= x1; }, atX(x1));
    if (n) pass([y0](Point p) { return p.y >= y0; }, atY(y0));
    if (n) pass([y1](Point p) { return p.y <= y1; }, atY(y1));
    out = buf;
    return n;
}

float unit(double v) {
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

// Cuts triangles along the cells of a bitmap fill (one cell is one copy of the picture, or of
// the repeated-tile picture) and gives each piece its picture coordinates inside its cell.
void mapBitmapFill(const std::vector<Point>& tris, const std::shared_ptr<BitmapData>& bitmap,
                   const Matrix& matrix, bool repeat, Graphics::Batch& batch) {
    const int bw = bitmap->width(), bh = bitmap->height();
    // Remembered so that batches() can tell when the bitmap has another size than the one these
    // coordinates were made for.
    batch.bitmapWidth = bw;
    batch.bitmapHeight = bh;
    if (bw <= 0 || bh <= 0) return;
    const Matrix toPicture = matrix.inverted();
    // A repeating cell spans several copies of the picture: a width of 10 is repeated 26 times, so
    // a cell is 260 wide.
    const double cw = repeat ? double(bw) * Graphics::tileRepeat(bw) : bw;
    const double ch = repeat ? double(bh) * Graphics::tileRepeat(bh) : bh;
    batch.tiled = repeat;
    size_t cells = 0;
    std::array<Point, 16> poly, clipped;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (int k = 0; k < 3; ++k) {
            poly[k] = toPicture.transformPoint(tris[t + k]);
            minX = std::min(minX, poly[k].x), maxX = std::max(maxX, poly[k].x);
            minY = std::min(minY, poly[k].y), maxY = std::max(maxY, poly[k].y);
        }
        if (!std::isfinite(minX + maxX + minY + maxY)) continue;
        // The range of cells that the triangle's box touches. With cells 260 wide, a box from 0 to
        // 520 gives 0 and 2 - 1 = 1, so a box ending exactly on a border does not reach into the
        // next cell.
        double i0 = std::floor(minX / cw), i1 = std::ceil(maxX / cw) - 1;
        double j0 = std::floor(minY / ch), j1 = std::ceil(maxY / ch) - 1;
        if (!repeat) {
            // Without repeat only cell (0, 0) is left, so parts of the shape beyond the picture
            // get no vertices.
            i0 = std::max(i0, 0.0), i1 = std::min(i1, 0.0);
            j0 = std::max(j0, 0.0), j1 = std::min(j1, 0.0);
        }
        // The indices stay doubles because a far-off or tiny cell can have an index beyond the
        // range of int.
        for (double i = i0; i <= i1; ++i) {
            for (double j = j0; j <= j1; ++j) {
                // Cells are counted even if the triangle misses them, since a long diagonal
                // triangle has a large box but fills few of its cells. Pieces made so far stay in
                // the batch.
                if (batch.vertices.size() > kMaxTileVertices || ++cells > kMaxTileCells) {
                    log::warn("bitmap fill tiled too finely; the rest is left out");
                    return;
                }
                const double cx = i * cw, cy = j * ch;
                int n = clipToCell(poly, 3, cx, cy, cx + cw, cy + ch, clipped);
                // The clipped piece is convex, so a fan from its first corner covers it: 5 corners
                // give 3 triangles.
                for (int k = 1; k + 1 < n; ++k) {
                    for (int v : {0, k, k + 1}) {
                        // Clipping was done in picture space; the position goes back to the
                        // shape's space, while the picture coordinates are taken relative to the
                        // cell.
                        Point q = matrix.transformPoint(clipped[v]);
                        batch.vertices.push_back({float(q.x), float(q.y),
                                                  unit((clipped[v].x - cx) / cw),
                                                  unit((clipped[v].y - cy) / ch)});
                    }
                }
            }
        }
    }
}

void appendSolid(const std::vector<Point>& tris, Graphics::Batch& batch) {
    for (const Point& p : tris)
        batch.vertices.push_back({float(p.x), float(p.y), 0, 0});
}

// Alpha goes in the top byte and replaces whatever rgb had there: 0xFF0000 at alpha 0.5 gives
// 0x80FF0000. An alpha that is not finite counts as opaque.
uint32_t argbOf(uint32_t rgb, double alpha) {
    double a = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
    return (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (rgb & 0xFFFFFF);
}

}  // namespace

// Picks how many copies make a tile of at least 256 pixels without passing 2048. Size 10 gives 265
// / 10 = 26 copies; size 3000 gives 2048 / 3000 = 0, raised to 1.
int Graphics::tileRepeat(int bitmapSize) {
    if (bitmapSize <= 0) return 1;
    int k = (256 + bitmapSize - 1) / bitmapSize;
    return std::max(1, std::min(k, 2048 / bitmapSize));
}

// The item stays in the list and is still painted; it just takes no more points.
void Graphics::closeFill() {
    openFill_ = -1;
    newFillContour_ = true;
}

void Graphics::beginFill(uint32_t color, double alpha) {
    closeFill();
    Item item(Item::Kind::Fill);
    item.fill.color = color;
    item.fill.alpha = alpha;
    items_.push_back(std::move(item));
    // Kept as an index, not a pointer, because later items can make the vector move its storage.
    openFill_ = static_cast<int>(items_.size()) - 1;
    changed();
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix,
                               bool repeat, bool smooth) {
    // A null bitmap ends the current fill, so shapes drawn next have no fill at all.
    if (!bitmap) {
        closeFill();
        return;
    }
    closeFill();
    Item item(Item::Kind::Fill);
    item.fill.bitmap = std::move(bitmap);
    item.fill.matrix = matrix;
    item.fill.repeat = repeat;
    item.fill.smooth = smooth;
    items_.push_back(std::move(item));
    openFill_ = static_cast<int>(items_.size()) - 1;
    changed();
}

void Graphics::endFill() {
    closeFill();
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    // NaN switches lines off. A negative thickness becomes 0, which halfWidth later widens to one
    // unit.
    lineOn_ = !std::isnan(thickness);
    lineThickness_ = lineOn_ ? std::max(thickness, 0.0) : 0;
    lineColor_ = color;
    lineAlpha_ = alpha;
    // Strokes already recorded keep their style; the next point drawn opens a new item with this
    // one.
    openStroke_ = -1;
    newStrokePath_ = true;
}

// Creates the stroke item at its first use, so a line style that is never drawn with leaves no
// item. The pointer holds only until items_ next grows.
Graphics::Item* Graphics::openStroke() {
    if (!lineOn_) return nullptr;
    if (openStroke_ < 0) {
        Item item(Item::Kind::Stroke);
        item.fill.color = lineColor_;
        item.fill.alpha = lineAlpha_;
        item.thickness = lineThickness_;
        items_.push_back(std::move(item));
        openStroke_ = static_cast<int>(items_.size()) - 1;
        newStrokePath_ = true;
    }
    return &items_[openStroke_];
}

// Stores no point: the pen position enters a path only when addPoint follows, so repeated moves
// leave nothing behind.
void Graphics::startPath(Point p) {
    pen_ = p;
    newFillContour_ = true;
    newStrokePath_ = true;
}

void Graphics::addPoint(Point p) {
    // The fill is finished before openStroke() is called, as that may add an item and leave the
    // reference to the fill dangling.
    if (openFill_ >= 0) {
        Item& fill = items_[openFill_];
        if (newFillContour_) {
            fill.paths.push_back({pen_});
            newFillContour_ = false;
        }
        fill.paths.back().push_back(p);
        fill.isRect = false;
    }
    if (Item* stroke = openStroke()) {
        if (newStrokePath_) {
            stroke->paths.push_back({pen_});
            newStrokePath_ = false;
        }
        stroke->paths.back().push_back(p);
    }
    // Must come last, since new contours above begin at the old pen position.
    pen_ = p;
    changed();
}

void Graphics::addClosedShape(const std::vector<Point>& points, bool isRect) {
    if (points.empty()) return;
    if (openFill_ >= 0) {
        Item& fill = items_[openFill_];
        // Only a rectangle that is the fill's first path keeps the flag; any further path clears
        // it.
        fill.isRect = isRect && fill.paths.empty();
        fill.paths.push_back(points);
    }
    if (Item* stroke = openStroke()) {
        stroke->paths.push_back(points);
        // Strokes are open polylines, so the first point is repeated to draw the closing side. The
        // fill closes itself.
        stroke->paths.back().push_back(points.front());
    }
    startPath(points.front());
    changed();
}

void Graphics::moveTo(double x, double y) {
    startPath({x, y});
}

void Graphics::lineTo(double x, double y) {
    addPoint({x, y});
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    // Saved first because addPoint moves pen_ at each step while the formula needs the original
    // start.
    Point p0 = pen_;
    // The length of the control polygon is never less than that of the curve. From (0, 0) by (30,
    // 0) to (30, 30) it is 60, which gives 20 segments.
    double len = std::hypot(cx - p0.x, cy - p0.y) + std::hypot(ax - cx, ay - cy);
    int n = segmentsFor(len, 2, 32);
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        addPoint({u * u * p0.x + 2 * u * t * cx + t * t * ax,
                  u * u * p0.y + 2 * u * t * cy + t * t * ay});
    }
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    Point p0 = pen_;
    double len = std::hypot(c1x - p0.x, c1y - p0.y) + std::hypot(c2x - c1x, c2y - c1y) +
                 std::hypot(ax - c2x, ay - c2y);
    int n = segmentsFor(len, 3, 48);
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        addPoint({a * p0.x + b * c1x + c * c2x + d * ax, a * p0.y + b * c1y + c * c2y + d * ay});
    }
}

void Graphics::drawRect(double x, double y, double w, double h) {
    addClosedShape({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (std::isnan(eh)) eh = ew;
    // ew and eh are full corner diameters, hence the halving, and each radius is limited to half
    // its side so that opposite corners cannot overlap.
    double rx = std::clamp(ew / 2, 0.0, std::abs(w) / 2),
           ry = std::clamp(eh / 2, 0.0, std::abs(h) / 2);
    // Also catches a NaN radius, which clamp passes through.
    if (!(rx > 0) || !(ry > 0)) {
        drawRect(x, y, w, h);
        return;
    }
    std::vector<Point> pts;
    int n = segmentsFor(std::max(rx, ry) * std::numbers::pi / 2, 2, 16);
    // Corner centres clockwise from the top right, each arc a quarter turn.
    const Point centres[4] = {
        {x + w - rx, y + ry}, {x + w - rx, y + h - ry}, {x + rx, y + h - ry}, {x + rx, y + ry}};
    for (int corner = 0; corner < 4; ++corner) {
        double start = -std::numbers::pi / 2 + corner * std::numbers::pi / 2;
        // Both ends of each arc are included; the straight sides arise between the last point of
        // one arc and the first of the next.
        for (int i = 0; i <= n; ++i) {
            double a = start + (std::numbers::pi / 2) * i / n;
            pts.push_back(
                {centres[corner].x + rx * std::cos(a), centres[corner].y + ry * std::sin(a)});
        }
    }
    addClosedShape(pts, false);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    double rx = w / 2, ry = h / 2;
    double perimeter = std::numbers::pi * (std::abs(rx) + std::abs(ry));
    // Rounded up to a multiple of 4: radius 12 asks for 19 segments and gets 20.
    int n = (segmentsFor(perimeter * 0.75, 12, 128) + 3) / 4 * 4;  // the extremes are vertices
    std::vector<Point> pts;
    pts.reserve(n);
    for (int i = 0; i < n; ++i) {
        double a = 2 * std::numbers::pi * i / n;
        pts.push_back({x + rx + rx * std::cos(a), y + ry + ry * std::sin(a)});
    }
    addClosedShape(pts, false);
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawTriangles(const std::vector<double>& vertices, const std::vector<int>& indices,
                             const std::vector<double>& uvtData, TriangleCulling culling) {
    if (openFill_ < 0) return;  // triangles are painted with the current fill only
    const size_t count = vertices.size() / 2;
    // With 4 vertices, 12 values mean triples, whose third value is not read, and 8 mean pairs.
    // Any other size gives 0, and a bitmap is then placed by the fill's matrix.
    const size_t uvStride = uvtData.size() == count * 3 ? 3 : uvtData.size() == count * 2 ? 2 : 0;
    const Fill fill = items_[openFill_].fill;
    Item item(Item::Kind::Triangles, fill);
    std::vector<Point> tri;
    auto vertex = [&](size_t i) { return Point{vertices[2 * i], vertices[2 * i + 1]}; };
    auto add = [&](size_t i0, size_t i1, size_t i2) {
        if (i0 >= count || i1 >= count || i2 >= count) return;
        Point a = vertex(i0), b = vertex(i1), c = vertex(i2);
        double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // The sign of the area tells the winding: (0, 0), (10, 0), (0, 10) gives 100 and is
        // dropped under Positive.
        if ((culling == TriangleCulling::Positive && area > 0) ||
            (culling == TriangleCulling::Negative && area < 0))
            return;
        // Points and picture coordinates are added together, after culling, so that entry i of one
        // belongs to entry i of the other; buildBatches relies on this.
        tri.insert(tri.end(), {a, b, c});
        if (uvStride)
            for (size_t i : {i0, i1, i2})
                item.uv.push_back({uvtData[i * uvStride], uvtData[i * uvStride + 1]});
    };
    if (indices.empty()) {
        for (size_t i = 0; i + 2 < count; i += 3)
            add(i, i + 1, i + 2);
    } else {
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            if (indices[i] >= 0 && indices[i + 1] >= 0 && indices[i + 2] >= 0)
                add(size_t(indices[i]), size_t(indices[i + 1]), size_t(indices[i + 2]));
    }
    if (tri.empty()) return;
    item.paths.push_back(std::move(tri));
    Item rest(Item::Kind::Fill, fill);
    items_.push_back(std::move(item));
    // What the fill draws next lies above these triangles.
    items_.push_back(std::move(rest));
    // The fill goes on in the new item. openStroke_ stays right because items are only appended.
    openFill_ = static_cast<int>(items_.size()) - 1;
    newFillContour_ = true;
    changed();
}

void Graphics::clear() {
    items_.clear();
    // The indices would point into the emptied list. Lines stay off until the next lineStyle().
    openFill_ = openStroke_ = -1;
    lineOn_ = false;
    newFillContour_ = newStrokePath_ = true;
    pen_ = {};
    changed();
}

void Graphics::addBounds(const Matrix& toSpace, Rectangle& acc) const {
    // The box is cached in the shape's own space, so one cached value serves every toSpace.
    if (!boundsValid_) {
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (const Item& item : items_) {
            double grow = item.kind == Item::Kind::Stroke ? halfWidth(item.thickness) : 0;
            for (const auto& path : item.paths) {
                for (const Point& p : path) {
                    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
                    minX = std::min(minX, p.x - grow), maxX = std::max(maxX, p.x + grow);
                    minY = std::min(minY, p.y - grow), maxY = std::max(maxY, p.y + grow);
                }
            }
        }
        // With no finite point the start values remain, minX is above maxX, and the box is empty.
        bounds_ = minX <= maxX ? Rectangle{minX, minY, maxX - minX, maxY - minY} : Rectangle{};
        boundsValid_ = true;
    }
    if (bounds_.width > 0 || bounds_.height > 0) acc = acc.united(toSpace.transformRect(bounds_));
}

// Tests geometry alone: colour, alpha and bitmap pixels play no part, so a fill with alpha 0 is
// still hit.
bool Graphics::hitTest(Point p) const {
    for (const Item& item : items_) {
        switch (item.kind) {
            case Item::Kind::Fill:
                if (insideEvenOdd(item.paths, p)) return true;
                break;
            case Item::Kind::Stroke: {
                double hw = halfWidth(item.thickness);
                for (const auto& path : item.paths)
                    for (size_t i = 0; i + 1 < path.size(); ++i)
                        if (distanceToSegment(p, path[i], path[i + 1]) <= hw) return true;
                break;
            }
            case Item::Kind::Triangles:
                for (const auto& tris : item.paths)
                    for (size_t i = 0; i + 2 < tris.size(); i += 3)
                        if (insideTriangle(p, tris[i], tris[i + 1], tris[i + 2])) return true;
                break;
        }
    }
    return false;
}

// The returned reference is to the cache, whose contents are replaced when a later call rebuilds
// it.
const std::vector<Graphics::Batch>& Graphics::batches() const {
    if (batchesValid_) {
        // A bitmap that changed size since needs its picture coordinates again.
        for (const Batch& b : batches_) {
            if (b.bitmap &&
                (b.bitmap->width() != b.bitmapWidth || b.bitmap->height() != b.bitmapHeight)) {
                batchesValid_ = false;
                break;
            }
        }
    }
    if (!batchesValid_) buildBatches();
    return batches_;
}

void Graphics::buildBatches() const {
    batches_.clear();
    std::vector<Point> tris;
    for (const Item& item : items_) {
        Batch batch;
        batch.smooth = item.fill.smooth;
        batch.argb = argbOf(item.fill.color, item.fill.alpha);
        tris.clear();
        switch (item.kind) {
            case Item::Kind::Fill:
                fillEvenOdd(item.paths, tris);
                // A plain single rectangle also carries its box next to its triangles. Corners 0
                // and 2 are opposite, and min and abs put a negative width or height right.
                if (item.isRect && item.paths.size() == 1 && !item.fill.bitmap) {
                    const auto& c = item.paths.front();
                    double x0 = std::min(c[0].x, c[2].x), y0 = std::min(c[0].y, c[2].y);
                    batch.isRect = true;
                    batch.rect = {x0, y0, std::abs(c[2].x - c[0].x), std::abs(c[2].y - c[0].y)};
                }
                break;
            case Item::Kind::Stroke:
                for (const auto& path : item.paths)
                    strokePolyline(path, item.thickness, tris);
                break;
            case Item::Kind::Triangles:
                tris = item.paths.front();
                break;
        }
        if (tris.empty()) continue;
        if (item.fill.bitmap && item.kind != Item::Kind::Stroke) {
            batch.bitmap = item.fill.bitmap;
            // Bitmap fills do not use the item's own colour and alpha.
            batch.argb = 0xFFFFFFFF;
            if (!item.uv.empty()) {
                batch.bitmapWidth = batch.bitmap->width();
                batch.bitmapHeight = batch.bitmap->height();
                // Given coordinates are clamped to [0, 1], so the picture does not repeat here
                // even if the fill has repeat set.
                for (size_t i = 0; i < tris.size() && i < item.uv.size(); ++i)
                    batch.vertices.push_back({float(tris[i].x), float(tris[i].y),
                                              unit(item.uv[i].x), unit(item.uv[i].y)});
            } else {
                mapBitmapFill(tris, batch.bitmap, item.fill.matrix, item.fill.repeat, batch);
            }
        } else {
            appendSolid(tris, batch);
        }
        if (!batch.vertices.empty()) batches_.push_back(std::move(batch));
    }
    batchesValid_ = true;
}

}  // namespace runtime
