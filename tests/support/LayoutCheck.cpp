#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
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

Rectangle intersection(const Rectangle& a, const Rectangle& b) {
    const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    const double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

// The lines of a field's text, not its box: a label in a wide box shows only its words.
void addText(const runtime::TextField& field, const Matrix& toStage, Rectangle& acc) {
    const Rectangle boxLocal = field.getBounds(&field);
    if (field.background() || field.border()) {
        acc = acc.united(toStage.transformRect(boxLocal));
        return;
    }
    if (field.text().empty()) return;
    double y = 2 + (field.multiline() ? field.padding() : 0);
    for (int i = std::max(0, field.scrollV() - 1); i < field.numLines(); ++i) {
        const auto m = field.getLineMetrics(i);
        const Rectangle line = intersection({m.x, y, m.width, m.height}, boxLocal);
        if (!line.isEmpty()) acc = acc.united(toStage.transformRect(line));
        y += m.height;
    }
}

void addShown(const DisplayObject& object, const Matrix& toStage, Rectangle& acc) {
    if (!object.visible() || object.isMask() || !(object.alpha() > 0)) return;
    Rectangle own;
    if (const auto* button = dynamic_cast<const runtime::SimpleButton*>(&object)) {
        if (const DisplayObject* face = button->currentDisplay())
            addShown(*face, face->matrix().then(toStage), own);
    } else if (const auto* field = dynamic_cast<const runtime::TextField*>(&object)) {
        addText(*field, toStage, own);
    } else if (const auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&object)) {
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
    if (const auto& mask = object.mask()) own = intersection(own, mask->getBounds(nullptr));
    acc = acc.united(own);
}

bool onStage(const DisplayObject& object, const runtime::Stage& stage) {
    const DisplayObject* at = &object;
    for (; at->parent(); at = at->parent())
        if (!at->visible()) return false;
    return at == &stage;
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

LayoutCheck::LayoutCheck(runtime::Stage& stage) : stage_(stage) {}

Rectangle LayoutCheck::shownBox(const DisplayObject& object) {
    Rectangle box;
    addShown(object, object.concatenatedMatrix(), box);
    return box;
}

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
    const Rectangle box = object && onStage(*object, stage_) ? shownBox(*object) : Rectangle{};
    if (box.isEmpty()) {
        faults_.push_back(what + " does not show");
        return *this;
    }
    outside(what, box);
    for (const auto& other : pieces_) {
        if (other.group == group) continue;
        const Rectangle both = intersection(box, other.box);
        if (both.width > SLACK && both.height > SLACK)
            faults_.push_back(what + " " + describe(box) + " and " + other.group + " '" +
                              other.name + "' " + describe(other.box) + " overlap by " +
                              std::to_string(std::lround(both.width)) + " x " +
                              std::to_string(std::lround(both.height)));
    }
    pieces_.push_back({group, nameOf(object, name), box});
    return *this;
}

LayoutCheck& LayoutCheck::control(const DisplayObject* object, const std::string& name) {
    const std::string what = "control '" + nameOf(object, name) + "'";
    const Rectangle box = object && onStage(*object, stage_) ? shownBox(*object) : Rectangle{};
    if (box.isEmpty()) {
        faults_.push_back(what + " does not show");
        return *this;
    }
    outside(what, box);
    const runtime::Point middle{box.x + box.width / 2, box.y + box.height / 2};
    const DisplayObject* hit = stage_.pointerTargetAt(middle);
    const DisplayObject* reached = hit;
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
    std::filesystem::create_directories(VTOLA_TEST_OUTPUT_DIR);
    const std::string path = std::string(VTOLA_TEST_OUTPUT_DIR) + "/" + picture + ".png";
    EXPECT_TRUE(stage_.saveSnapshot(path)) << path;
    for (const auto& fault : faults_)
        ADD_FAILURE() << picture << ": " << fault;
}

}  // namespace support
