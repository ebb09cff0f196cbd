/*
 * Measures what a stage really shows and collects layout faults as text: pieces cut by the edge,
 * overlaps, covered controls, clipped texts and unnamed buttons. One walk (addShown) unites an
 * object's visible drawing into a single box; another (addDrawn) lists the drawings in paint
 * order, so that a later entry lies over an earlier one. The checks add to the shared list of
 * faults, which expectSound finally turns into test failures. The checks that name objects must
 * run before knownButtons, which compares the buttons it finds with those names.
 */
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace support {

namespace {

using runtime::DisplayObject;
using runtime::Matrix;
using runtime::Rectangle;

// Edges may touch, and a stroke may stand half a unit over: only more counts.
constexpr double SLACK = 1;

// Boxes that only touch have no intersection: 0..10 and 10..20 give l = r = 10 and so an empty
// rectangle. Boxes (0, 0, 10 x 10) and (6, 4, 10 x 10) give (6, 4, 4 x 6).
Rectangle intersection(const Rectangle& a, const Rectangle& b) {
    const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    const double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

// The lines of a field's text, not its box: a label in a wide box shows only its words.
void addText(const runtime::TextField& field, const Matrix& toStage, Rectangle& acc) {
    const Rectangle boxLocal = field.getBounds(&field);
    // A filled or framed field is visible over its whole box, even without text.
    if (field.background() || field.border()) {
        acc = acc.united(toStage.transformRect(boxLocal));
        return;
    }
    if (field.text().empty()) return;
    double y = 2 + (field.multiline() ? field.padding() : 0);
    // scrollV counts from 1, so a field scrolled to 3 starts at index 2 and the lines above are
    // skipped. Lines below the box drop out through the intersection.
    for (int i = std::max(0, field.scrollV() - 1); i < field.numLines(); ++i) {
        const auto m = field.getLineMetrics(i);
        const Rectangle line = intersection({m.x, y, m.width, m.height}, boxLocal);
        if (!line.isEmpty()) acc = acc.united(toStage.transformRect(line));
        y += m.height;
    }
}

// Expects toStage to be the object's own full matrix, not its parent's; for each child the child's
// matrix is applied first and then this one. The result is only ever united into acc.
void addShown(const DisplayObject& object, const Matrix& toStage, Rectangle& acc) {
    // A mask cuts other objects and is not itself a visible drawing. Writing the alpha test as a
    // negation also turns away a NaN.
    if (!object.visible() || object.isMask() || !(object.alpha() > 0)) return;
    // Collected apart from acc, so that this object's mask cuts its own subtree and not what
    // siblings have already added.
    Rectangle own;
    if (const auto* button = dynamic_cast<const runtime::SimpleButton*>(&object)) {
        if (const DisplayObject* face = button->currentDisplay())
            addShown(*face, face->matrix().then(toStage), own);
    } else if (const auto* field = dynamic_cast<const runtime::TextField*>(&object)) {
        addText(*field, toStage, own);
    } else if (const auto* container =
                   dynamic_cast<const runtime::DisplayObjectContainer*>(&object)) {
        // A sprite can draw by itself besides holding children, so both go into its box.
        if (const auto* sprite = dynamic_cast<const runtime::Sprite*>(&object))
            sprite->graphics().addBounds(toStage, own);
        for (int i = 0; i < container->numChildren(); ++i) {
            const auto child = container->getChildAt(i);
            addShown(*child, child->matrix().then(toStage), own);
        }
    } else {
        // A leaf (a bitmap, a shape) shows all it draws.
        own = toStage.transformRect(object.getBounds(&object));
    }
    // The mask counts by its bounding box: a round mask cuts like the square around it.
    if (const auto& mask = object.mask()) own = intersection(own, mask->getBounds(nullptr));
    acc = acc.united(own);
}

// Whether a drawing paints anything that shows (a click area filled at alpha 0 does not).
bool paints(const runtime::Graphics& graphics) {
    // The top byte of argb is the alpha: 0x00FF0000 shows nothing, 0x80FF0000 does. A batch with a
    // bitmap counts without a look at its pixels; paintsAt does that.
    for (const auto& batch : graphics.batches())
        if (batch.bitmap || (batch.argb >> 24) != 0) return true;
    return false;
}

// What is drawn, in the order it is painted: each object's own drawing with its box on the
// stage (clipped by the masks above it), its children after it.
struct Drawn {
    // A plain pointer into the display tree, so a list of these holds good only while the tree
    // stays as it was when walked.
    const DisplayObject* object;
    Rectangle box;
    // Kept so that paintsWithin can take a point of the stage back into the object's own
    // coordinates.
    Matrix toStage;
};

// Whether a drawing's triangles paint the local point: a solid colour that shows, or a
// picture's pixel that is not clear there.
bool paintsAt(const runtime::Graphics& graphics, runtime::Point p) {
    // The point must be in the drawing's local coordinates. A clear spot in one batch does not
    // settle the matter, as another batch may still paint there.
    for (const auto& batch : graphics.batches()) {
        if (!batch.bitmap && (batch.argb >> 24) == 0) continue;
        // Without triangles there is nothing to test the point against, so the batch counts as
        // painting everywhere.
        if (batch.vertices.empty()) return true;
        for (size_t t = 0; t + 2 < batch.vertices.size(); t += 3) {
            const auto &a = batch.vertices[t], &b = batch.vertices[t + 1],
                       &c = batch.vertices[t + 2];
            // Twice the triangle's signed area. Near zero the triangle is a line or a point, and
            // the divisions below would blow up.
            const double det = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
            if (std::abs(det) < 1e-9) continue;
            // The weights of the corners at the point; all are at least 0 inside the triangle or
            // on its edge. For a (0, 0), b (10, 0), c (0, 10) and the point (2, 3), det is 100 and
            // the weights are 0.5, 0.2 and 0.3.
            const double l1 = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / det;
            const double l2 = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / det;
            const double l3 = 1 - l1 - l2;
            if (l1 < 0 || l2 < 0 || l3 < 0) continue;
            if (!batch.bitmap) return true;
            const int bw = batch.bitmapWidth, bh = batch.bitmapHeight;
            if (bw <= 0 || bh <= 0) return true;
            // For a tiled picture the texture coordinates span several copies, and fmod below
            // brings the position back into one. With a width of 16 and a repeat of 4, u = 0.4
            // gives 25.6, then 9.6, so column 9.
            const double cw = batch.tiled ? double(bw) * runtime::Graphics::tileRepeat(bw) : bw;
            const double ch = batch.tiled ? double(bh) * runtime::Graphics::tileRepeat(bh) : bh;
            const double u = (l1 * a.u + l2 * b.u + l3 * c.u) * cw;
            const double v = (l1 * a.v + l2 * b.v + l3 * c.v) * ch;
            // fmod keeps the sign of its input, so a slightly negative coordinate is clamped to
            // the first column instead of reading outside the picture.
            const int x = std::clamp(int(std::fmod(u, bw)), 0, bw - 1);
            const int y = std::clamp(int(std::fmod(v, bh)), 0, bh - 1);
            if ((batch.bitmap->getPixel32(x, y) >> 24) != 0) return true;
        }
    }
    return false;
}

// Whether what is drawn paints anything inside the area of the stage: a picture clear there
// (a ring around a seat, a hit area) covers nothing under its clear part. Texts and buttons
// count by their boxes.
bool paintsWithin(const Drawn& d, const Rectangle& area) {
    // Takes the area in stage coordinates and tries a grid of points, stopping at the first one
    // painted.
    const runtime::Graphics* graphics = nullptr;
    if (const auto* sprite = dynamic_cast<const runtime::Sprite*>(d.object))
        graphics = &sprite->graphics();
    else if (const auto* shape = dynamic_cast<const runtime::Shape*>(d.object))
        graphics = &shape->graphics();
    const auto* bitmap = dynamic_cast<const runtime::Bitmap*>(d.object);
    // Anything that is neither a drawing nor a bitmap with data cannot be sampled and counts as
    // painting its whole box.
    if (!graphics && !(bitmap && bitmap->bitmapData())) return true;
    // A matrix squeezed flat has no way back to local points, so the answer is again yes.
    if (!d.toStage.invertible()) return true;
    const Matrix toLocal = d.toStage.inverted();
    // At most about 24 points along the longer side, at least one unit apart. An area of 240 x 60
    // gets a step of 10 and 24 x 6 points, and one of 12 x 6 a step of 1. Each point sits in the
    // middle of its cell.
    const double step = std::max(1.0, std::max(area.width, area.height) / 24);
    for (double y = area.y + step / 2; y < area.bottom(); y += step)
        for (double x = area.x + step / 2; x < area.right(); x += step) {
            const runtime::Point p = toLocal.transformPoint({x, y});
            if (graphics) {
                if (paintsAt(*graphics, p)) return true;
                continue;
            }
            const auto& data = *bitmap->bitmapData();
            // The area can reach past the bitmap when the object is turned, so points outside it
            // are left out before a pixel is read.
            if (p.x < 0 || p.y < 0 || p.x >= data.width() || p.y >= data.height()) continue;
            if ((data.getPixel32(int(p.x), int(p.y)) >> 24) != 0) return true;
        }
    return false;
}

// Keeps each drawing as an entry of its own, where addShown unites them. The clip is in stage
// coordinates and narrows on the way down.
void addDrawn(const DisplayObject& object, const Matrix& toStage, const Rectangle& clip,
              std::vector<Drawn>& out) {
    if (!object.visible() || object.isMask() || !(object.alpha() > 0)) return;
    // This rectangle hides the function of the same name inside this body. It is handed to the
    // children, so a child is cut by the masks of all its parents in the walk.
    Rectangle within = clip;
    if (const auto& mask = object.mask()) within = intersection(within, mask->getBounds(nullptr));
    const auto add = [&](const Rectangle& box) {
        const Rectangle shown = intersection(box, within);
        // What is clipped away entirely gets no entry, so it can neither cover anything nor be
        // reported.
        if (!shown.isEmpty()) out.push_back({&object, shown, toStage});
    };
    if (const auto* button = dynamic_cast<const runtime::SimpleButton*>(&object)) {
        if (const DisplayObject* face = button->currentDisplay()) {
            // The face is walked into a list of its own and its boxes are entered under the
            // button, so later checks find and name the button, not a part of its face.
            std::vector<Drawn> faces;
            addDrawn(*face, face->matrix().then(toStage), within, faces);
            // The button stands for what its face draws.
            for (const auto& d : faces)
                out.push_back({&object, d.box, toStage});
        }
    } else if (const auto* field = dynamic_cast<const runtime::TextField*>(&object)) {
        Rectangle text;
        addText(*field, toStage, text);
        add(text);
    } else if (const auto* container =
                   dynamic_cast<const runtime::DisplayObjectContainer*>(&object)) {
        // The sprite's own drawing goes in before its children, because they are painted over it;
        // this order is what uncovered relies on.
        if (const auto* sprite = dynamic_cast<const runtime::Sprite*>(&object);
            sprite && paints(sprite->graphics())) {
            Rectangle own;
            sprite->graphics().addBounds(toStage, own);
            add(own);
        }
        for (int i = 0; i < container->numChildren(); ++i) {
            const auto child = container->getChildAt(i);
            addDrawn(*child, child->matrix().then(toStage), within, out);
        }
    } else if (const auto* shape = dynamic_cast<const runtime::Shape*>(&object)) {
        // A hit area filled at alpha 0 covers nothing.
        if (paints(shape->graphics())) add(toStage.transformRect(object.getBounds(&object)));
    } else {
        // A bitmap enters with its full box, clear pixels included; paintsWithin looks at the
        // pixels later.
        add(toStage.transformRect(object.getBounds(&object)));
    }
}

// An object counts as within itself, and null is within nothing.
bool within(const DisplayObject* object, const DisplayObject& root) {
    for (const DisplayObject* at = object; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

// The stage the object is drawn on: none while it or a parent is hidden or clear.
const runtime::Stage* stageOf(const DisplayObject& object) {
    // Climbs to the top of the tree. The loop tests each object that has a parent, so the top
    // one's own visibility is not asked; a tree whose top is no stage gives null.
    const DisplayObject* at = &object;
    for (; at->parent(); at = at->parent())
        if (!at->visible() || !(at->alpha() > 0)) return nullptr;
    return dynamic_cast<const runtime::Stage*>(at);
}

bool onStage(const DisplayObject& object, const runtime::Stage& stage) {
    return stageOf(object) == &stage;
}

std::string describe(const Rectangle& r) {
    std::ostringstream out;
    out << "(" << std::lround(r.x) << ", " << std::lround(r.y) << ", " << std::lround(r.width)
        << " x " << std::lround(r.height) << ")";
    return out.str();
}

std::string nameOf(const DisplayObject* object, const std::string& name) {
    if (!name.empty()) return name;
    return object && !object->name().empty() ? object->name() : "(unnamed)";
}

}  // namespace

// stageOf answers for the object and its parents, shownBox for what it draws itself: an empty
// sprite on the stage does not show.
bool shows(const DisplayObject* object) {
    return object && stageOf(*object) && !LayoutCheck::shownBox(*object).isEmpty();
}

LayoutCheck::LayoutCheck(runtime::Stage& stage) : stage_(stage) {}

// Begins with the concatenated matrix, so the box is in stage coordinates. Masks on the object and
// below it cut the box; those on its parents are not applied.
Rectangle LayoutCheck::shownBox(const DisplayObject& object) {
    Rectangle box;
    addShown(object, object.concatenatedMatrix(), box);
    return box;
}

// Gathers all crossed edges into one fault. On a stage 800 wide, a box from 790 to 820 passes the
// limit of 801 and is reported as "right by 20", measured from the edge itself.
void LayoutCheck::outside(const std::string& what, const Rectangle& box) {
    const double w = stage_.stageWidth(), h = stage_.stageHeight();
    std::ostringstream out;
    if (box.x < -SLACK) out << " left by " << std::lround(-box.x);
    if (box.y < -SLACK) out << " top by " << std::lround(-box.y);
    if (box.right() > w + SLACK) out << " right by " << std::lround(box.right() - w);
    if (box.bottom() > h + SLACK) out << " bottom by " << std::lround(box.bottom() - h);
    if (!out.str().empty())
        faults_.push_back(what + " " + describe(box) + " is cut by the stage's edge:" + out.str());
}

LayoutCheck& LayoutCheck::piece(const std::string& group, const DisplayObject* object,
                                const std::string& name) {
    const std::string what = group + " '" + nameOf(object, name) + "'";
    // A null object, one on another stage and one with a hidden parent all end as an empty box and
    // so as the same fault.
    const Rectangle box = object && onStage(*object, stage_) ? shownBox(*object) : Rectangle{};
    if (box.isEmpty()) {
        // A piece that does not show is not remembered, so it takes no part in later overlaps and
        // names no button.
        faults_.push_back(what + " does not show");
        return *this;
    }
    outside(what, box);
    // Compares with the pieces given earlier, so a pair is reported once. Pieces of the same group
    // may overlap freely.
    for (const auto& other : pieces_) {
        if (other.group == group) continue;
        const Rectangle both = intersection(box, other.box);
        // The overlap must pass the slack in both directions: 40 x 1 is let through, 40 x 2 is a
        // fault.
        if (both.width > SLACK && both.height > SLACK)
            faults_.push_back(what + " " + describe(box) + " and " + other.group + " '" +
                              other.name + "' " + describe(other.box) + " overlap by " +
                              std::to_string(std::lround(both.width)) + " x " +
                              std::to_string(std::lround(both.height)));
    }
    // Keeps the box as it is now; a piece that moves afterwards is still compared at its old
    // place.
    pieces_.push_back({group, nameOf(object, name), box});
    // The pointer is followed again in knownButtons, so the object must live until then.
    named_.push_back(object);
    return *this;
}

LayoutCheck& LayoutCheck::uncovered(const std::string& group, const DisplayObject* object,
                                    const std::string& name) {
    const size_t before = faults_.size();
    piece(group, object, name);
    // Recognises the early return of piece by the words of its fault. They must stay the same in
    // both places, because the code below dereferences the object, which may be null in that case.
    if (faults_.size() > before && faults_.back().find("does not show") != std::string::npos)
        return *this;
    const std::string what = group + " '" + nameOf(object, name) + "'";
    const Rectangle box = shownBox(*object);
    std::vector<Drawn> drawn;
    // Walks the whole stage from its top left corner; the clip is in effect open to the right and
    // below.
    addDrawn(stage_, Matrix{}, {0, 0, 1e9, 1e9}, drawn);
    // What is painted after the object's last drawing and is none of it covers it.
    size_t last = drawn.size();
    // The list is in paint order, so the last match is the object's topmost drawing. A value equal
    // to the size means the object has no entry.
    for (size_t i = 0; i < drawn.size(); ++i)
        if (within(drawn[i].object, *object)) last = i;
    if (last == drawn.size()) return *this;
    for (size_t i = last + 1; i < drawn.size(); ++i) {
        if (within(drawn[i].object, *object)) continue;
        const Rectangle both = intersection(box, drawn[i].box);
        // The boxes are compared first, and only where they overlap is the drawing sampled, so a
        // ring with a clear middle does not count as a cover.
        if (both.width > SLACK && both.height > SLACK && paintsWithin(drawn[i], both)) {
            faults_.push_back(what + " " + describe(box) + " is covered by '" +
                              nameOf(drawn[i].object, "") + "' " + describe(drawn[i].box));
            // One cover is enough; a stack of panels over the object gives a single fault.
            break;
        }
    }
    return *this;
}

LayoutCheck& LayoutCheck::textsFit(const DisplayObject* root) {
    // Null means the whole stage. With a root given, the walk starts from its concatenated matrix,
    // so the boxes are stage coordinates either way.
    const DisplayObject& from = root ? *root : stage_;
    std::vector<Drawn> drawn;
    // This clip is open to the left and above as well, so texts that lie off the stage are
    // measured too.
    addDrawn(from, root ? root->concatenatedMatrix() : Matrix{}, {-1e9, -1e9, 2e9, 2e9}, drawn);
    for (const auto& d : drawn) {
        const auto* field = dynamic_cast<const runtime::TextField*>(d.object);
        if (!field || field->text().empty()) continue;
        // A field that sizes itself follows its text, so only boxes of a fixed size are judged.
        if (field->autoSize() != runtime::TextFieldAutoSize::None) continue;
        // The gutter of 2 each side.
        const double roomW = field->width() - 4, roomH = field->height() - 4;
        const bool wraps = field->wordWrap();
        // A wrapping field breaks long lines, so only its height can fail. For a box 100 wide the
        // room is 96: a text of 97 passes, one of 98 does not.
        const bool tooWide = !wraps && field->textWidth() > roomW + SLACK;
        const bool tooTall = field->textHeight() > roomH + SLACK || field->maxScrollV() > 1;
        if (!tooWide && !tooTall) continue;
        std::string text = field->text().substr(0, 40);
        // Line breaks become spaces to keep the fault on one line.
        for (auto& c : text)
            if (c == '\n' || c == '\r') c = ' ';
        std::ostringstream out;
        // Adds the gutter back so that both sizes are of whole boxes: a text 98 wide is reported
        // as needing 102 in 100.
        out << "text '" << text << "' of '" << nameOf(field, "") << "' is cut by its box: it needs "
            << std::lround(field->textWidth() + 4) << " x " << std::lround(field->textHeight() + 4)
            << " in " << std::lround(field->width()) << " x " << std::lround(field->height());
        faults_.push_back(out.str());
    }
    return *this;
}

// Finds the buttons from what is drawn, not from the tree, so hidden or fully clipped ones are not
// asked for.
LayoutCheck& LayoutCheck::knownButtons() {
    std::vector<Drawn> drawn;
    addDrawn(stage_, Matrix{}, {0, 0, 1e9, 1e9}, drawn);
    struct Button {
        const DisplayObject* object;
        Rectangle box;
    };
    std::vector<Button> buttons;
    for (const auto& d : drawn) {
        // The outermost button of what is drawn: a button inside a button is one.
        const DisplayObject* button = nullptr;
        // Goes on to the top and overwrites button on each match, which leaves the outermost one.
        for (const DisplayObject* at = d.object; at; at = at->parent()) {
            const auto* interactive = dynamic_cast<const runtime::InteractiveObject*>(at);
            const auto* sprite = dynamic_cast<const runtime::Sprite*>(at);
            // A sprite in button mode with the mouse switched off does not count as a button.
            const bool pressable = interactive && interactive->mouseEnabled();
            if (pressable && (dynamic_cast<const runtime::SimpleButton*>(at) ||
                              (sprite && sprite->buttonMode())))
                button = at;
        }
        if (!button) continue;
        // Drawings of the same button are gathered by identity and their boxes united, so a
        // background and a label make one button.
        auto it = std::find_if(buttons.begin(), buttons.end(),
                               [&](const Button& b) { return b.object == button; });
        if (it == buttons.end())
            buttons.push_back({button, d.box});
        else
            it->box = it->box.united(d.box);
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& b = buttons[i];
        // A name counts in both directions: the button may lie inside a named panel, or the named
        // object may be a part of the button.
        const bool known = std::any_of(named_.begin(), named_.end(), [&](const DisplayObject* n) {
            return within(b.object, *n) || within(n, *b.object);
        });
        if (!known)
            faults_.push_back("button '" + nameOf(b.object, "") + "' " + describe(b.box) +
                              " shows, and the check has no name for it");
        // Starts after i, so each pair is compared once and a button never with itself.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const Rectangle both = intersection(b.box, buttons[j].box);
            if (both.width > SLACK && both.height > SLACK)
                faults_.push_back("buttons '" + nameOf(b.object, "") + "' " + describe(b.box) +
                                  " and '" + nameOf(buttons[j].object, "") + "' " +
                                  describe(buttons[j].box) + " lie over each other");
        }
    }
    return *this;
}

// Checks that a press would arrive, by asking the stage what lies at the control's middle. The
// control is remembered as a name but not as a piece, so it is not compared with the groups for
// overlap.
LayoutCheck& LayoutCheck::control(const DisplayObject* object, const std::string& name) {
    const std::string what = "control '" + nameOf(object, name) + "'";
    const Rectangle box = object && onStage(*object, stage_) ? shownBox(*object) : Rectangle{};
    if (box.isEmpty()) {
        faults_.push_back(what + " does not show");
        return *this;
    }
    outside(what, box);
    named_.push_back(object);
    // The middle of what shows, not of the nominal bounds: a box (100, 40, 60 x 20) is tried at
    // (130, 50).
    const runtime::Point middle{box.x + box.width / 2, box.y + box.height / 2};
    const DisplayObject* hit = stage_.pointerTargetAt(middle);
    const DisplayObject* reached = hit;
    // The hit may be a child of the control, so its parents are climbed until the control is
    // found. Running out of parents, or no hit at all, means that something else or nothing takes
    // the press.
    while (reached && reached != object)
        reached = reached->parent();
    if (!reached)
        faults_.push_back(what + " " + describe(box) + " is covered at its middle by '" +
                          nameOf(hit, "") + "'");
    return *this;
}

std::vector<std::string> LayoutCheck::faults() const {
    return faults_;
}

void LayoutCheck::expectSound(const std::string& picture) const {
    // The picture is written whether or not there are faults, and before they are reported. The
    // failures are non-fatal, so one run lists them all.
    std::filesystem::create_directories(VTOLA_TEST_OUTPUT_DIR);
    const std::string path = std::string(VTOLA_TEST_OUTPUT_DIR) + "/" + picture + ".png";
    EXPECT_TRUE(stage_.saveSnapshot(path)) << path;
    for (const auto& fault : faults_)
        ADD_FAILURE() << picture << ": " << fault;
}

}  // namespace support
