#pragma once

#include <algorithm>
#include <cmath>

namespace runtime {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool intersects(const Rectangle& o) const {
        return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() &&
               y < o.bottom();
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    Rectangle united(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool operator==(const Rectangle&) const = default;
};

// 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotationRadians(double r) {
        double cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

    // this applied first, then m (the order of concatenating a child's matrix with its parent's).
    Matrix then(const Matrix& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }
    void translate(double x, double y) {
        tx += x;
        ty += y;
    }
    void scale(double sx, double sy) { *this = then(scaling(sx, sy)); }
    void rotate(double radians) { *this = then(rotationRadians(radians)); }

    double determinant() const { return a * d - b * c; }
    // False for a zero scale, which flattens everything onto a line or a point.
    bool invertible() const {
        const double det = determinant();
        return det != 0 && std::isfinite(det);
    }
    // Identity when the matrix cannot be inverted (a zero scale).
    Matrix inverted() const {
        if (!invertible()) return {};
        const double det = determinant();
        return {
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    // The bounding box of r after the transform.
    Rectangle transformRect(const Rectangle& r) const {
        Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                      transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rt = std::max(rt, q.x);
            bt = std::max(bt, q.y);
        }
        return {l, t, rt - l, bt - t};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace runtime
