/*
 * Shows the dealer and rolls three dice to given faces, with the motion computed by dice::Box and
 * drawn here. shake() starts the simulation and registers one frame handler; each display frame
 * then advances the box by the loop's clock and redraws the dice. When the box stops running, the
 * handler is removed, and its id doubles as the rolling flag.
 */
#include "games/taixiu/view/BoxShakeDice.h"

#include "games/taixiu/view/ResourceName.h"
#include "runtime/core/Loop.h"

namespace taixiu {

// Holds the texture array by reference, so the owner's array must outlive the die.
Dice::Dice(const std::array<std::shared_ptr<runtime::BitmapData>, 6>& textures)
    : drawing_(std::make_shared<runtime::Shape>()), textures_(textures) {
    addChild(drawing_);
    setMouseChildren(false);
}

// Rebuilds the whole drawing from the state's projected corners, one fill per side because each
// side has its own picture.
void Dice::redraw(const dice::Die& state) {
    setX(state.x);
    setY(state.y);
    auto& g = drawing_->graphics();
    g.clear();
    for (int side = 0; side < 6; ++side) {
        std::vector<double> vertices, uv;
        for (int t = 0; t < 2; ++t) {
            // Two triangles make a side: side 2 uses triangles 4 and 5.
            const auto& tri = dice::triangles()[side * 2 + t];
            const auto& p0 = state.drawn[tri.v[0]];
            const auto& p1 = state.drawn[tri.v[1]];
            const auto& p2 = state.drawn[tri.v[2]];
            if (!dice::facesEye(p0, p1, p2)) continue;
            for (int k = 0; k < 3; ++k) {
                vertices.push_back(state.drawn[tri.v[k]].x);
                vertices.push_back(state.drawn[tri.v[k]].y);
                uv.push_back(tri.uv[2 * k]);
                uv.push_back(tri.uv[2 * k + 1]);
            }
        }
        // Both triangles face away, so this side adds no fill.
        if (vertices.empty()) continue;
        const auto& texture = textures_[side];
        // A missing picture leaves a plain white side, drawn without texture coordinates.
        if (texture) g.beginBitmapFill(texture, {}, false, true);
        else g.beginFill(0xFFFFFF);
        g.drawTriangles(vertices, {}, texture ? uv : std::vector<double>{});
        g.endFill();
    }
}

BoxShakeDice::BoxShakeDice(const host::IScreen& screen, TaiXiuRules::RandomFraction random,
                           double stepMs)
    : box_(std::move(random), stepMs) {
    setName("boxShakeDice");
    for (int n = 1; n <= 6; ++n)
        textures_[n - 1] = ResourceName::picture(screen, "diceTexture" + std::to_string(n),
                                                 ResourceName::ATLAS_TAIXIU);
    girl = std::make_shared<runtime::Sprite>();
    girl->setName("girl");
    if (auto picture = ResourceName::picture(screen, ResourceName::Girl1, ResourceName::ATLAS_GIRL)) {
        auto b = std::make_shared<runtime::Bitmap>(picture, true);
        b->setX(-474);
        b->setY(-762);
        girl->addChild(b);
    }
    girl->setX(135);
    girl->setY(-20);
    // Added before the dice so that they lie on top of her.
    addChild(girl);
    for (int i = 0; i < 3; ++i) {
        dice_[i] = std::make_shared<Dice>(textures_);
        addChild(dice_[i]);
    }
    // Gives the dice a drawing before the first shake.
    redraw();
    setMouseChildren(false);
}

BoxShakeDice::~BoxShakeDice() {
    // The frame handler captures this, so it must be gone before the object is.
    stopShakeDices();
}

void BoxShakeDice::shake(const std::array<std::array<double, 2>, 3>& velocities,
                         const std::array<int, 3>& faces) {
    auto& loop = runtime::Loop::current();
    box_.shake(velocities, faces, loop.now());
    redraw();
    // A shake during a roll restarts the box but reuses the handler; a second one would run the
    // loop twice a frame.
    if (!frameHandler_) frameHandler_ = loop.addFrameHandler([this](double) { this->loop(); });
}

void BoxShakeDice::stopShakeDices() {
    box_.stop();
    if (!frameHandler_) return;
    // The loop may already be gone at shutdown, hence the lookup that can give null.
    if (auto* loop = runtime::Loop::currentOrNull()) loop->removeFrameHandler(frameHandler_);
    frameHandler_ = 0;
}

void BoxShakeDice::changeGirl(int) {
    // The dealer picture has one frame only: every dealer number shows it.
}

void BoxShakeDice::loop() {
    if (box_.frame(runtime::Loop::current().now())) redraw();
    // Checked after the redraw, so the final position is drawn before the handler goes.
    if (!box_.running()) stopShakeDices();
}

void BoxShakeDice::redraw() {
    for (int i = 0; i < 3; ++i) dice_[i]->redraw(box_.dice()[i]);
}

}  // namespace taixiu
