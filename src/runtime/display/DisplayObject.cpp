/*
 * Gives each node of the display tree its placement, bounds, hit tests, masking and event
 * dispatch, and drives the frames that move and redraw the tree. Setters that change the picture
 * call displayChanged(), which raises a per-thread generation and, when a stage is registered for
 * drawing, asks the loop for a frame. In a frame, clips and enter-frame listeners go first and the
 * registered stages draw last. Geometry is computed from the matrix; scale and skew are kept
 * beside it and derived again after setMatrix(). The constructor and destructor keep two parallel
 * lists of live objects in step for the broadcasts.
 */
#include "runtime/display/DisplayObject.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/core/Guarded.h"
#include "runtime/core/Loop.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"

namespace runtime {

namespace {

// Never destroyed: display objects held by statics may go after it at exit.
std::vector<DisplayObject*>& liveObjects() {
    static auto* live = new std::vector<DisplayObject*>();
    return *live;
}

// Beside each live object: whether an enter-frame listener was ever added to it. The frame's
// broadcast asks only those, in the same order, instead of every object each frame.
std::vector<char>& liveListenForFrames() {
    static auto* listen = new std::vector<char>();
    return *listen;
}

uint64_t gInstanceCounter = 0;

// Exact values at the quarter turns, so unrotated objects keep b = c = 0.
void cosSin(double degrees, double& c, double& s) {
    // fmod is exact and keeps the sign, so -90 becomes 270 and matches its case below. The
    // library's sine of pi is about 1e-16, not 0; at a half turn that would leave b and c nonzero
    // and send rescaleTo() down its branch for turned objects.
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360.0;
    if (r == 0) {
        c = 1, s = 0;
    } else if (r == 90) {
        c = 0, s = 1;
    } else if (r == 180) {
        c = -1, s = 0;
    } else if (r == 270) {
        c = 0, s = -1;
    } else {
        double rad = r * std::numbers::pi / 180.0;
        c = std::cos(rad);
        s = std::sin(rad);
    }
}

// Maps into (-180, 180]: 270 gives -90, and both 540 and -180 give 180.
double normalizedDegrees(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Frames reach display objects through the frame handlers of one driver per loop, whether a
// stage exists or not: playing clips move on, then every enter-frame listener runs; after the
// frame's other handlers (tweens), the stages that draw on frames draw what changed. Frames
// come only while something asks for them.
struct FrameDriver {
    Loop* loop = nullptr;
    // Expires with the loop, so a new loop that happens to get the old one's address is not taken
    // for it.
    std::weak_ptr<void> alive;
};
thread_local FrameDriver gDriver;
thread_local uint64_t gGeneration = 1;
thread_local bool gQuiet = false;
thread_local std::vector<Stage*> gDrawingStages;

size_t broadcastCounting(Event& event);

void displayFrame() {
    // Another frame is requested only if a clip played or a listener was found in this one. When
    // the last listener removes itself, one more frame comes, finds nothing and ends the chain.
    const bool clips = MovieClip::advancePlaying();
    Event frame(DisplayEvent::ENTER_FRAME);
    const size_t listeners = broadcastCounting(frame);
    if (clips || listeners > 0) requestDisplayFrame();
}

void drawStages() {
    // A copy, since drawing may add or remove stages. These are raw pointers, so each is looked up
    // in the current list again before it is used.
    auto stages = gDrawingStages;
    for (Stage* s : stages) {
        if (std::find(gDrawingStages.begin(), gDrawingStages.end(), s) == gDrawingStages.end())
            continue;
        guarded("drawing the frame", [s] { s->drawIfChanged(); });
    }
}

void ensureFrameDriver() {
    Loop* loop = Loop::currentOrNull();
    // Registers once per loop; a second pair of handlers would advance clips and send enter-frame
    // twice in each frame.
    if (!loop || (gDriver.loop == loop && !gDriver.alive.expired())) return;
    gDriver.loop = loop;
    gDriver.alive = loop->aliveToken();
    loop->addFrameHandler([](double) { displayFrame(); }, FrameDemand::OnRequest);
    loop->addFrameHandler([](double) { drawStages(); }, FrameDemand::OnRequestLast);
}

// Dispatch paths, reused so that a dispatch allocates nothing once warm. Nested dispatches
// take the next free path.
struct PathPool {
    // Each list is held by pointer, so a PathScope's path_ stays valid when a nested dispatch
    // makes the outer vector grow.
    std::vector<std::unique_ptr<std::vector<std::shared_ptr<DisplayObject>>>> paths;
    size_t depth = 0;
};
thread_local PathPool gPaths;

class PathScope {
  public:
    PathScope() {
        if (gPaths.paths.size() <= gPaths.depth)
            gPaths.paths.push_back(std::make_unique<std::vector<std::shared_ptr<DisplayObject>>>());
        path_ = gPaths.paths[gPaths.depth++].get();
    }
    ~PathScope() {
        // Cleared before the depth drops: letting go of the last reference may run a destructor,
        // and a dispatch made from there must take the next path, not this one. clear() keeps the
        // capacity for reuse.
        path_->clear();
        --gPaths.depth;
    }
    std::vector<std::shared_ptr<DisplayObject>>& path() { return *path_; }

  private:
    std::vector<std::shared_ptr<DisplayObject>>* path_;
};

}  // namespace

namespace {

// Collects all receivers first and calls them afterwards, because listeners may create or destroy
// objects and so change the live lists. Returns how many were found, which displayFrame() uses to
// decide on the next frame.
size_t broadcastCounting(Event& event) {
    PathScope scope;  // a spare list, holding every receiver alive through the broadcast
    auto& receivers = scope.path();
    const bool frame = event.type() == DisplayEvent::ENTER_FRAME;
    const auto& live = liveObjects();
    const auto& listen = liveListenForFrames();
    // The flag in listen is not cleared when a listener goes, so hasEventListener() still decides.
    // The lock fails for objects no shared_ptr holds, which are left out.
    for (size_t i = 0; i < live.size(); ++i)
        if ((!frame || listen[i]) && live[i]->hasEventListener(event.type()))
            if (auto sp = live[i]->weak_from_this().lock()) receivers.push_back(std::move(sp));
    // The qualified call bypasses the override in DisplayObject: a broadcast reaches each receiver
    // alone, with no capture or bubbling through its parents.
    for (auto& o : receivers)
        guarded(event.type().c_str(), [&] { o->EventDispatcher::dispatchEvent(event); });
    return receivers.size();
}

}  // namespace

void broadcastDisplayEvent(Event& event) {
    broadcastCounting(event);
}

void displayChanged() {
    // Changes made while a QuietWhileDrawing exists neither count as a new generation nor ask for
    // a frame.
    if (gQuiet) return;
    ++gGeneration;
    if (!gDrawingStages.empty()) requestDisplayFrame();
}

uint64_t displayGeneration() {
    return gGeneration;
}

void requestDisplayFrame() {
    ensureFrameDriver();
    // Checked again because ensureFrameDriver() returns early when the thread has no current loop,
    // and gDriver may then still hold a loop that is gone.
    if (gDriver.loop && !gDriver.alive.expired()) gDriver.loop->requestFrame();
}

namespace detail {

void addDrawingStage(Stage* stage) {
    if (std::find(gDrawingStages.begin(), gDrawingStages.end(), stage) == gDrawingStages.end())
        gDrawingStages.push_back(stage);
    // The new stage needs a frame even if nothing changes after it is registered.
    requestDisplayFrame();
}

void removeDrawingStage(Stage* stage) {
    std::erase(gDrawingStages, stage);
}

// The earlier value is saved and put back, so the end of an inner scope does not lift the quiet of
// an outer one.
QuietWhileDrawing::QuietWhileDrawing() : before_(gQuiet) {
    gQuiet = true;
}

QuietWhileDrawing::~QuietWhileDrawing() {
    gQuiet = before_;
}

}  // namespace detail

void DisplayObject::listenerAdded(const std::string& type) {
    // An enter-frame listener waits for frames that nothing else may ask for.
    if (type == DisplayEvent::ENTER_FRAME) {
        // Stays set for the object's lifetime; it only narrows down whom the broadcast asks.
        liveListenForFrames()[liveIndex_] = 1;
        requestDisplayFrame();
    }
}

DisplayObject::DisplayObject() : name_("instance" + std::to_string(++gInstanceCounter)) {
    auto& live = liveObjects();
    // The index is the same in both lists, so they must grow and shrink together.
    liveIndex_ = live.size();
    live.push_back(this);
    liveListenForFrames().push_back(0);
    ensureFrameDriver();
}

DisplayObject::~DisplayObject() {
    if (mask_) mask_->maskOwner_ = nullptr;  // a mask is owned by its masked object
    auto& live = liveObjects();
    auto& listen = liveListenForFrames();
    // Removal in constant time: the last entry moves into the gap. With A, B, C alive, destroying
    // A leaves C, B, and C's liveIndex_ becomes 0. If this object is the last one, it is merely
    // written onto itself. The live order is therefore not the order of creation.
    live[liveIndex_] = live.back();
    listen[liveIndex_] = listen.back();
    live[liveIndex_]->liveIndex_ = liveIndex_;
    live.pop_back();
    listen.pop_back();
}

std::shared_ptr<DisplayObject> DisplayObject::sharedSelf() {
    if (auto sp = weak_from_this().lock()) return sp;
    // Shares no ownership: the pointer has no control block and is good only as long as the object
    // itself lives.
    return std::shared_ptr<DisplayObject>(std::shared_ptr<DisplayObject>(), this);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* p = this;
    while (p->parent_)
        p = p->parent_;
    // Only the root can be the stage, as checkInsertable() refuses to put a stage into a
    // container.
    return p->isStage_ ? static_cast<Stage*>(const_cast<DisplayObject*>(p)) : nullptr;
}

// Derives scale and skew only when setMatrix() has made them stale. Scales come out non-negative
// and a mirror shows up as skew: a = -1, d = 1 gives scaleX 1 and skewY 180. A negative scale set
// through setScaleX() reads back as set until the next setMatrix().
void DisplayObject::decompose() const {
    if (decomposed_) return;
    const Matrix& m = matrix_;
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    skewY_ = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    skewX_ = std::atan2(-m.c, m.d) * 180.0 / std::numbers::pi;
    decomposed_ = true;
}

// Rebuilds a to d and leaves tx and ty alone. With scaleX 2, scaleY 1 and both skews 90, this
// gives a = 0, b = 2, c = -1, d = 0.
void DisplayObject::recompose() {
    double cy, sy, cx, sx;
    cosSin(skewY_, cy, sy);
    cosSin(skewX_, cx, sx);
    const Matrix before = matrix_;
    matrix_.a = scaleX_ * cy;
    matrix_.b = scaleX_ * sy;
    matrix_.c = -scaleY_ * sx;
    matrix_.d = scaleY_ * cx;
    if (matrix_.a != before.a || matrix_.b != before.b || matrix_.c != before.c ||
        matrix_.d != before.d)
        displayChanged();
}

double DisplayObject::scaleX() const {
    decompose();
    return scaleX_;
}

double DisplayObject::scaleY() const {
    decompose();
    return scaleY_;
}

void DisplayObject::setScaleX(double v) {
    if (!std::isfinite(v)) return;
    // Needed before the write: otherwise recompose() would build the matrix from a stale skew and
    // other scale. As the skews are kept in fields, an object scaled to 0 and back regains its
    // rotation.
    decompose();
    scaleX_ = v;
    recompose();
}

void DisplayObject::setScaleY(double v) {
    if (!std::isfinite(v)) return;
    decompose();
    scaleY_ = v;
    recompose();
}

double DisplayObject::rotation() const {
    decompose();
    return normalizedDegrees(skewY_);
}

void DisplayObject::setRotation(double degrees) {
    if (!std::isfinite(degrees)) return;
    decompose();
    // Both axes turn by the same amount, which keeps any shear: skewY 10 and skewX 30 set to 90
    // become 90 and 110.
    double skew = skewX_ - skewY_;
    skewY_ = degrees;
    skewX_ = degrees + skew;
    recompose();
}

void DisplayObject::setAlpha(double v) {
    // clamp() would let NaN through, while infinities end up at 0 or 1.
    if (std::isnan(v)) return;
    v = std::clamp(v, 0.0, 1.0);
    if (v != alpha_) alpha_ = v, displayChanged();
}

void DisplayObject::setMatrix(const Matrix& m) {
    // One sum tests all six entries, since an infinity or NaN in any of them makes it non-finite.
    if (!std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty)) return;
    if (m.a != matrix_.a || m.b != matrix_.b || m.c != matrix_.c || m.d != matrix_.d ||
        m.tx != matrix_.tx || m.ty != matrix_.ty)
        displayChanged();
    matrix_ = m;
    decomposed_ = false;
}

double DisplayObject::width() const {
    Rectangle r;
    // Measured through the object's own matrix, so a turned object reports the extent of its
    // upright bounding box in the parent.
    addSubtreeBounds(matrix_, r);
    return r.width;
}

double DisplayObject::height() const {
    Rectangle r;
    addSubtreeBounds(matrix_, r);
    return r.height;
}

void DisplayObject::setWidth(double w) {
    rescaleTo(w, true);
}

void DisplayObject::setHeight(double h) {
    rescaleTo(h, false);
}

void DisplayObject::rescaleTo(double size, bool horizontal) {
    if (!std::isfinite(size) || size < 0) return;
    Rectangle local;
    // The identity matrix gives the unscaled size; empty content has none to scale from and is
    // left as it is.
    addSubtreeBounds(Matrix{}, local);
    const double localSize = horizontal ? local.width : local.height;
    if (localSize <= 0) return;
    decompose();
    double& scale = horizontal ? scaleX_ : scaleY_;
    if (matrix_.b == 0 && matrix_.c == 0) {
        // Set from the local size rather than multiplied, so it also works from a scale of 0. A
        // mirrored axis stays mirrored: local width 50 set to 100 gives 2, or -2 if the scale was
        // negative.
        scale = (scale < 0 ? -size : size) / localSize;
    } else {
        // Turned: scale the way the bounds grow, as near as one axis can.
        double current = horizontal ? width() : height();
        if (current <= 0) return;
        scale *= size / current;
    }
    recompose();
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix_;
    // The own matrix applies first, then each parent's outwards, the root's included.
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = m.then(p->matrix_);
    return m;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toSpace;
    // In its own space the identity does. For another target the way leads through global
    // coordinates and back through the inverse of the target's matrix.
    if (targetSpace != this) {
        toSpace = concatenatedMatrix();
        if (targetSpace) toSpace = toSpace.then(targetSpace->concatenatedMatrix().inverted());
    }
    Rectangle r;
    addSubtreeBounds(toSpace, r);
    return r;
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().transformPoint(p);
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!shapeFlag) {
        Rectangle b = getBounds(nullptr);
        return !b.isEmpty() && x >= b.x && x <= b.right() && y >= b.y && y <= b.bottom();
    }
    Point global{x, y};
    if (!parent_) return hitInParent(global);
    // hitInParent() takes a point in the parent's coordinates, so only the ancestors' matrices are
    // undone here; without a parent those coordinates are the global ones.
    const Matrix toGlobal = parent_->concatenatedMatrix();
    return toGlobal.invertible() && hitInParent(toGlobal.inverted().transformPoint(global));
}

double DisplayObject::mouseX() const {
    Stage* s = stage();
    return s ? globalToLocal(s->pointerPosition()).x : 0;
}

double DisplayObject::mouseY() const {
    Stage* s = stage();
    return s ? globalToLocal(s->pointerPosition()).y : 0;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) throw std::invalid_argument("a display object cannot mask itself");
    if (mask != mask_) displayChanged();
    // Released before the owner check below: if the same mask is set again, its owner would still
    // be this object, and the reset there would clear the mask_ just assigned.
    if (mask_) mask_->maskOwner_ = nullptr;
    mask_ = std::move(mask);
    if (mask_) {
        // A mask serves one object at a time; its former owner loses it.
        if (mask_->maskOwner_) mask_->maskOwner_->mask_.reset();
        mask_->maskOwner_ = this;
    }
}

bool DisplayObject::maskAllows(Point local) const {
    if (!mask_) return true;
    const Matrix maskToGlobal = mask_->concatenatedMatrix();
    if (!maskToGlobal.invertible()) return false;  // a mask flattened to nothing shows nothing
    // The mask has a place of its own in the tree, so the point travels through global
    // coordinates. hitSubtree() does not look at the mask's own visible flag.
    return mask_->hitSubtree(maskToGlobal.inverted().transformPoint(localToGlobal(local)));
}

bool DisplayObject::hitInParent(Point parentPoint) const {
    // Flattened by a zero scale, nothing of it lies under any point.
    if (!visible_ || !matrix_.invertible()) return false;
    Point local = matrix_.inverted().transformPoint(parentPoint);
    return maskAllows(local) && hitSubtree(local);
}

DisplayObject::PointerHit DisplayObject::pointerHit(Point parentPoint) {
    if (!visible_ || maskOwner_ || !matrix_.invertible()) return {};
    Point local = matrix_.inverted().transformPoint(parentPoint);
    if (!maskAllows(local)) return {};
    // A plain object is not a target itself; it reports content so that a container above can take
    // the pointer.
    return {nullptr, hitSubtree(local)};
}

void DisplayObject::addSubtreeBounds(const Matrix& toSpace, Rectangle& acc) const {
    addContentBounds(toSpace, acc);
}

bool DisplayObject::hitSubtree(Point local) const {
    return hitContent(local);
}

void DisplayObject::addContentBounds(const Matrix&, Rectangle&) const {}

bool DisplayObject::hitContent(Point) const {
    return false;
}

void DisplayObject::draw(RenderContext&) const {}

bool DisplayObject::dispatchEvent(Event& event) {
    PathScope scope;
    auto& path = scope.path();
    // The path runs from the nearest parent to the root and holds each one alive. For a button in
    // a panel on the stage it is panel, stage: capture walks it backwards, bubbling forwards.
    for (DisplayObjectContainer* p = parent_; p; p = p->parent_)
        path.push_back(p->sharedSelf());
    auto self = sharedSelf();  // a listener may drop the last other owner
    event.beginDispatch(this);
    for (size_t i = path.size(); i-- > 0;) {
        if (event.propagationStopped()) break;
        path[i]->invokeListeners(event, Event::Phase::Capturing);
    }
    if (!event.propagationStopped()) invokeListeners(event, Event::Phase::AtTarget);
    if (event.bubbles()) {
        for (auto& p : path) {
            if (event.propagationStopped()) break;
            p->invokeListeners(event, Event::Phase::Bubbling);
        }
    }
    // The event may outlive this dispatch and must not go on pointing at the last object visited.
    event.setCurrentTarget(nullptr, Event::Phase::None);
    return !event.isDefaultPrevented();
}

// Returns false for an unknown name and leaves v untouched.
bool DisplayObject::tweenGet(std::string_view p, double& v) const {
    if (p == "x")
        v = x();
    else if (p == "y")
        v = y();
    else if (p == "alpha")
        v = alpha_;
    else if (p == "scaleX")
        v = scaleX();
    else if (p == "scaleY")
        v = scaleY();
    else if (p == "rotation")
        v = rotation();
    else if (p == "width")
        v = width();
    else if (p == "height")
        v = height();
    else if (p == "a")
        v = matrix_.a;
    else if (p == "b")
        v = matrix_.b;
    else if (p == "c")
        v = matrix_.c;
    else if (p == "d")
        v = matrix_.d;
    else if (p == "tx")
        v = matrix_.tx;
    else if (p == "ty")
        v = matrix_.ty;
    else
        return false;
    return true;
}

void DisplayObject::tweenSet(std::string_view p, double v) {
    // Goes through setMatrix() so that scale and skew are derived again from the changed entry.
    auto entry = [&](double Matrix::*field) {
        if (!std::isfinite(v)) return;
        Matrix m = matrix_;
        m.*field = v;
        setMatrix(m);
    };
    if (p == "x")
        setX(v);
    else if (p == "y")
        setY(v);
    else if (p == "alpha")
        setAlpha(v);
    else if (p == "scaleX")
        setScaleX(v);
    else if (p == "scaleY")
        setScaleY(v);
    else if (p == "rotation")
        setRotation(v);
    else if (p == "width")
        setWidth(v);
    else if (p == "height")
        setHeight(v);
    else if (p == "a")
        entry(&Matrix::a);
    else if (p == "b")
        entry(&Matrix::b);
    else if (p == "c")
        entry(&Matrix::c);
    else if (p == "d")
        entry(&Matrix::d);
    else if (p == "tx")
        entry(&Matrix::tx);
    else if (p == "ty")
        entry(&Matrix::ty);
}

DisplayObject::PointerHit InteractiveObject::pointerHit(Point parentPoint) {
    // With the mouse disabled not even content is reported, so the search goes on to what lies
    // below instead of an ancestor taking the hit.
    if (!visible() || isMask() || !mouseEnabled_ || !matrix().invertible()) return {};
    Point local = matrix().inverted().transformPoint(parentPoint);
    if (!maskAllows(local) || !hitSubtree(local)) return {};
    return {this, true};
}

}  // namespace runtime
