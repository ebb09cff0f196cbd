/*
 * Lays a JSON list of products out as sideways pages of picture tiles and passes the id of a
 * tapped tile to the buy callback. open() empties the container and puts it on the panel, build()
 * fills it, process() drives the scroller on each frame, and close() undoes the paging and
 * detaches the container. open() has to come before each build(), since build() only adds to the
 * container and the tile list.
 */
#include "shell/screens/topup/BillingProductGrid.h"

#include <cmath>

#include "kit/images/ImageLoader.h"
#include "kit/scrolling/IPhonePageScroller.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "shell/widgets/WsList.h"

namespace shell {

BillingProductGrid::BillingProductGrid(std::function<void(const std::string&)> buy,
                                       std::string path)
    : imagePath(std::move(path)), buy_(std::move(buy)) {}

BillingProductGrid::~BillingProductGrid() {
    if (scroller_) scroller_->release();
}

bool BillingProductGrid::isOpen() const {
    // The container outlives close(), so being open means having a parent, not merely existing.
    return container_ && container_->parent();
}

void BillingProductGrid::open(runtime::DisplayObjectContainer& panel) {
    if (!container_) {
        container_ = std::make_shared<runtime::Sprite>();
        container_->setName("ProductList");
    }
    // Closing first releases a scroller left from an earlier build before the content it moves is
    // removed.
    close();
    container_->removeChildren();
    tiles_.clear();
    container_->setX(10);
    container_->setY(68);
    panel.addChild(container_);
}

void BillingProductGrid::close() {
    if (scroller_) {
        scroller_->release();
        scroller_.reset();
    }
    if (container_ && container_->parent()) container_->parent()->removeChild(container_.get());
}

void BillingProductGrid::process(double frameMs) {
    if (scroller_) scroller_->process(frameMs);
}

void BillingProductGrid::build(const nlohmann::json& list, double pageWidth, double pageHeight) {
    using namespace runtime::wire;
    // The list may arrive after the panel was closed; nothing is built then.
    if (!isOpen()) return;
    auto content = std::make_shared<runtime::Sprite>();
    content->setName("content");
    container_->addChild(content);
    // Shares the free space out as equal gaps, four across and three down. A page of 1260 by 560
    // gives gx (1260 - 1074) / 4 = 46.5 and gy (560 - 506) / 3 = 18.
    const double gx = (pageWidth - 3 * TILE_WIDTH) / 4;
    const double gy = (pageHeight - 2 * TILE_HEIGHT) / 3;
    std::shared_ptr<runtime::Sprite> page;
    const auto& products = arrayOrEmpty(list);
    for (size_t i = 0; i < products.size(); ++i) {
        const auto& product = products[i];
        // A new page starts at products 0, 6, 12 and so on, each placed one page width further
        // right.
        if (i % PER_PAGE == 0) {
            page = std::make_shared<runtime::Sprite>();
            page->setName("page" + std::to_string(i / PER_PAGE));
            page->setX(static_cast<double>(i / PER_PAGE) * pageWidth);
            content->addChild(page);
        }
        const std::string id = textFromAny(product, "id");
        auto tile = std::make_shared<runtime::Sprite>();
        tile->setName(id);
        tile->setX(static_cast<double>(i % 3) * (TILE_WIDTH + gx) + gx);
        tile->setY(std::floor(static_cast<double>(i % PER_PAGE) / 3) * (TILE_HEIGHT + gy) + gy);
        // The frame drawn behind the picture while the pointer is over the tile; a tile whose
        // picture never comes still takes taps over its whole place.
        auto frame = std::make_shared<runtime::Shape>();
        frame->setName("hover");
        // The almost invisible fill gives the tile a surface to hit; light() draws it again after
        // each clear() for the same reason.
        frame->graphics().beginFill(0x000000, 0.01);
        frame->graphics().drawRect(0, 0, TILE_WIDTH, TILE_HEIGHT);
        frame->graphics().endFill();
        tile->addChild(frame);
        std::weak_ptr<runtime::Shape> weakFrame = frame;
        const auto light = [weakFrame](bool on) {
            auto f = weakFrame.lock();
            if (!f) return;
            auto& g = f->graphics();
            g.clear();
            g.beginFill(0x000000, 0.01);
            g.drawRect(0, 0, TILE_WIDTH, TILE_HEIGHT);
            g.endFill();
            if (on) {
                g.lineStyle(5, 0xFFD400);
                g.drawRoundRect(0, 0, TILE_WIDTH, TILE_HEIGHT, 20);
            }
        };
        tile->addEventListener(runtime::MouseEvent::MOUSE_OVER,
                               [light](runtime::Event&) { light(true); });
        tile->addEventListener(runtime::MouseEvent::MOUSE_OUT,
                               [light](runtime::Event&) { light(false); });
        tile->addEventListener(runtime::MouseEvent::MOUSE_UP,
                               [light](runtime::Event&) { light(false); });
        // A swipe that starts on a tile moves the pages and buys nothing.
        std::weak_ptr<runtime::Sprite> pages = content;
        ListTap::positionRule(
            *tile,
            [pages] {
                auto c = pages.lock();
                return c ? c->x() : 0.0;
            },
            [this, id] {
                if (buy_) buy_(id);
            });
        // With its children out of mouse handling, the tile itself is the target of the pointer
        // events, whatever picture is loaded into it.
        tile->setMouseChildren(false);
        tile->setButtonMode(true);
        page->addChild(tile);
        tiles_.push_back(tile);
        const std::string image = textFromAny(product, "image");
        if (!image.empty()) {
            auto request = std::make_shared<kit::ImageDescriptor>();
            request->container = tile;
            request->width = TILE_WIDTH;
            request->height = TILE_HEIGHT;
            kit::ImageLoader::getInstance().loadImagePath(imagePath + image, request);
        }
    }
    auto* onStage = container_->stage();
    // An empty list leaves page null, so no scroller is made and process() does nothing.
    if (onStage && page)
        scroller_ = std::make_unique<kit::IPhonePageScroller>(
            content, std::dynamic_pointer_cast<runtime::Stage>(onStage->sharedSelf()), pageWidth,
            pageHeight);
}

}  // namespace shell
