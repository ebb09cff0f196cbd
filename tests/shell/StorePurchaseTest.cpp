// Store purchases: the product grid of the top-up screen against the stand-in, and the
// purchase flow with a store's native side that answers as the extension would: the deposit
// before the finish, purchases whose gold is not credited kept and sent again at the next
// start, failure reports finished, and the test product that never credits anything.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "kit/scrolling/IPhonePageScroller.h"
#include "runtime/platform/ExtensionContext.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/screens/topup/BillingProductGrid.h"
#include "shell/screens/topup/InAppPurchaseManager.h"
#include "shell/screens/topup/NapGoldScreen.h"

using shell::InAppPurchaseManager;
using shell::NapGoldScreen;
using shell::PreLoader;

namespace {

// The store's native side: every call noted; reports are raised by the test on its context.
struct FakeStore : runtime::NativeExtension {
    // Static because the factory in withStore() builds the object and no test ever holds it. The
    // record therefore outlives a single instance, also across restart(), and is emptied by the
    // fixture's constructor or by the test itself.
    static inline std::vector<std::pair<std::string, nlohmann::json>> calls;
    // The context of the latest call, borrowed and not owned. It stays null until the shell has
    // called the store once, so a report needs at least the "init" call before it.
    static inline runtime::ExtensionContext* context = nullptr;
    nlohmann::json call(runtime::ExtensionContext& ctx, const std::string& fn,
                        const std::vector<nlohmann::json>& args) override {
        context = &ctx;
        // The arguments are kept as one JSON array, so a test can compare a whole call, or pick an
        // argument by its index.
        calls.emplace_back(fn, nlohmann::json(args));
        return nullptr;
    }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& c : calls)
            out.push_back(c.first);
        return out;
    }
    // Looks through the record since it was last cleared, wherever the call stands in it; tests
    // that care about the order look at calls.back() or calls.at(i) instead.
    static bool called(const std::string& fn) {
        const auto n = names();
        return std::find(n.begin(), n.end(), fn) != n.end();
    }
};

// Fixture for the purchase tests. The product settings are in place before a test signs in,
// because the store's first calls already carry them: the billing key goes out with "init" and the
// default product with the call after it.
struct Store : shelltest::ShellFlow {
    Store() {
        // This is a copy; the changes count only once setCurrent() has put it back.
        auto settings = runtime::Settings::current();
        settings.set("store.defaultProductId", "vn.pelnix.game.gold1");
        settings.set("store.googlePlayKey", "vn.pelnix.game.billing");
        settings.set("store.packageName", "vn.pelnix.game");
        runtime::Settings::setCurrent(settings);
        FakeStore::calls.clear();
        FakeStore::context = nullptr;
    }
    ~Store() override {
        // The factory is registered for the whole process, so an empty one replaces it after each
        // test. Otherwise a later test that expects a desktop without a store would find this one.
        runtime::ExtensionContext::installNative(InAppPurchaseManager::EXTENSION_ID, {});
    }
    // Tests call this before signIn(), so that the factory is there when the shell first reaches
    // for the store. A test that leaves it out runs without a native side.
    static void withStore() {
        runtime::ExtensionContext::installNative(InAppPurchaseManager::EXTENSION_ID,
                                                 [] { return std::make_unique<FakeStore>(); });
    }
    // Looked up anew on each call, since restart() replaces the preloader and its screens. The
    // screen must exist, so the tests call showNapGold() first.
    NapGoldScreen& screen() { return *preloader->screens().napGoldScreen; }
    // The store tab with its seven products.
    void openStoreTab() {
        // The products come with a server reply, so the helper waits for the tiles before a test
        // may index them. It returns nothing because ASSERT_TRUE can only be used in a void
        // function.
        preloader->showNapGold();
        click(screen().tab("btnPlayStore"));
        ASSERT_TRUE(until([&] { return screen().products().tiles().size() == 7; }));
    }
    // Raises the event on the context the shell itself called with. The handlers run inside
    // dispatchEvent(), which is why tests can check the store's calls right after a report, while
    // anything that waits for the server needs until().
    static void report(const char* code, const std::string& payload) {
        ASSERT_TRUE(FakeStore::context);
        runtime::StatusEvent e(runtime::StatusEvent::STATUS, code, payload);
        FakeStore::context->dispatchEvent(e);
    }
    static std::string bought(const std::string& product, const std::string& token) {
        // The signed data goes into the receipt as a text, so the payload holds JSON within JSON
        // and has to be parsed twice. The token is found only in the inner text, and it is what
        // the deposit later sends as "purchasetoken".
        const nlohmann::json signedData = {
            {"packageName", "vn.pelnix.game"}, {"productId", product}, {"purchaseToken", token}};
        return nlohmann::json{
            {"productId", product},
            {"receipt", {{"signature", "sig"}, {"signedData", signedData.dump()}}}}
            .dump();
    }
    // The program ends and starts again with the same storage; the same player signs in.
    bool restart() {
        // The services go first, so that no request of the old run answers into the new one. The
        // preloader leaves the stage while the pointer to it is still there, and signIn() then
        // provides a new one. Storage is left alone, which is what carries the pending purchases
        // over.
        shell::WebServiceControler::destroyAll();
        stage->removeChild(preloader);
        preloader.reset();
        return signIn();
    }
};

}  // namespace

// Runs without withStore(), so the grid is filled from the server but a tap on a product can only
// end in a notice. The same grid is then left, refused and cut off from the server.
TEST_F(Store, SevenProductsFillAPageAndStartASecondAndTheDesktopCannotBuy) {
    ASSERT_TRUE(signIn());
    preloader->showNapGold();
    click(screen().tab("btnPlayStore"));
    EXPECT_EQ(screen().panel()->currentFrame(), NapGoldScreen::TYPE_NAP_PLAYSTORE);
    EXPECT_TRUE(screen().loadingInside()->visible());
    ASSERT_TRUE(until([&] { return screen().products().tiles().size() == 7; }));
    EXPECT_EQ(lastRequest("getbillingproducts").field("type"), "2");
    EXPECT_FALSE(screen().loadingInside()->visible());
    auto& grid = screen().products();
    EXPECT_EQ(grid.container()->name(), "ProductList");
    EXPECT_EQ(grid.container()->parent(), screen().panel().get());
    EXPECT_DOUBLE_EQ(grid.container()->x(), 10);
    EXPECT_DOUBLE_EQ(grid.container()->y(), 68);
    // Pages of the strip's width and the height left below it.
    const double w = NapGoldScreen::STRIP_WIDTH, h = 720 - 15 - 115 - 68;
    // A page holds three columns and two rows of tiles 358 by 253, with equal gaps between them
    // and at the edges: four across, three down. The height is 720 - 15 - 115 - 68 = 522, so gy =
    // (522 - 506) / 3, about 5.33, and the second row starts at 253 + 2 * gy, about 263.67.
    const double gx = (w - 3 * 358) / 4, gy = (h - 2 * 253) / 3;
    const auto& tiles = grid.tiles();
    EXPECT_EQ(tiles[0]->name(), "vn.pelnix.game.gold20k");
    EXPECT_DOUBLE_EQ(tiles[0]->x(), gx);
    EXPECT_DOUBLE_EQ(tiles[0]->y(), gy);
    EXPECT_DOUBLE_EQ(tiles[2]->x(), 2 * (358 + gx) + gx);
    EXPECT_DOUBLE_EQ(tiles[4]->y(), 253 + 2 * gy);
    // Six tiles fill the first page, so index 6 is place 0 of the second. Tile positions count
    // from their own page, and the page itself stands one strip width to the right.
    EXPECT_DOUBLE_EQ(tiles[6]->x(), gx) << "the second page starts at its first place";
    EXPECT_DOUBLE_EQ(tiles[6]->y(), gy);
    EXPECT_DOUBLE_EQ(tiles[6]->parent()->x(), w);
    EXPECT_NE(tiles[6]->parent(), tiles[5]->parent());
    ASSERT_TRUE(grid.scroller());
    EXPECT_EQ(grid.scroller()->pages().size(), 2u);
    // The picture arrives later than the tile and is added as a further child, so more than one
    // child means it is in.
    ASSERT_TRUE(until([&] { return tiles[0]->numChildren() > 1; })) << "its picture";
    expectReachable(tiles[0], "a product");
    expectReachable(tiles[5], "the page's last product");
    stage->render();
    snapshot("napgold-store");
    click(tiles[1]);
    EXPECT_EQ(notice(), PreLoader::NOT_ON_DEVICE);
    // A swipe that starts on a product turns the page and buys nothing.
    preloader->compoNotify()->Hide();
    const auto r = tiles[2]->getBounds(nullptr);
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    stage->pointerMove(x, y);
    stage->pointerPress(x, y);
    // Ten steps of 50 with 16 ms between them carry the finger 500 to the left. The release comes
    // at the last place, so it ends a drag and not a tap.
    for (int i = 1; i <= 10; ++i) {
        stage->pointerMove(x - 50 * i, y);
        advance(16);
    }
    stage->pointerRelease(x - 500, y);
    advance(16);
    EXPECT_EQ(notice(), "") << "no purchase was started";
    // Time for the page to come to rest. While the first page is in place its origin and the
    // container's are the same point on the stage, so a difference in x shows that it has moved.
    advance(2000);
    EXPECT_NE(tiles[0]->parent()->localToGlobal({0, 0}).x,
              grid.container()->localToGlobal({0, 0}).x)
        << "the first page moved away";

    // Left and opened again: built anew; a refusal shows its message and ends the sign.
    click(screen().tab("btnNapGold"));
    EXPECT_FALSE(grid.container()->parent());
    // A queued reply answers the next request of that name. The refusal must also leave the grid
    // without the seven tiles of the earlier visit.
    server->queueReply("getbillingproducts", R"({"status":0,"message":"Cửa hàng đóng","data":[]})");
    click(screen().tab("btnPlayStore"));
    ASSERT_TRUE(until([&] { return notice() == "Cửa hàng đóng"; }));
    EXPECT_FALSE(screen().loadingInside()->visible());
    EXPECT_TRUE(grid.tiles().empty());
    // Lost: the plain notice, and the sign ends too.
    click(screen().tab("btnNapGold"));
    // Nothing answers at this path, so the request fails instead of being refused. The sign is
    // checked as visible first, so that its going away means the failure was handled.
    preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
    click(screen().tab("btnPlayStore"));
    EXPECT_TRUE(screen().loadingInside()->visible());
    ASSERT_TRUE(until([&] { return !screen().loadingInside()->visible(); }));
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
}

TEST_F(Store, AProductListThatComesAfterTheTabWasLeftBuildsNothing) {
    ASSERT_TRUE(signIn());
    preloader->showNapGold();
    click(screen().tab("btnPlayStore"));
    click(screen().tab("btnNapGold"));
    // The sign is put up by hand after the tab was left. Its disappearance then proves that the
    // late reply was received, and only after that do the empty grid and the missing parent mean
    // anything.
    screen().showLoadingInside();
    ASSERT_TRUE(until([&] { return !screen().loadingInside()->visible(); }))
        << "its reply still ends the sign";
    EXPECT_EQ(count("getbillingproducts"), 1u);
    EXPECT_TRUE(screen().products().tiles().empty());
    EXPECT_FALSE(screen().products().container()->parent());
}

TEST_F(Store, ABoughtProductIsCreditedThenFinishedInThatOrder) {
    withStore();
    // Set before signIn() because the store is started for the platform found there: "init" gets
    // the billing key and false on Android, an empty key and true on iOS.
    runtime::DeviceInfo::setCurrent(device("Android", "Android 13"));
    ASSERT_TRUE(signIn());
    openStoreTab();
    EXPECT_EQ(FakeStore::calls.at(0).first, "init");
    EXPECT_EQ(FakeStore::calls.at(0).second, (nlohmann::json{"vn.pelnix.game.billing", false}));
    // The product query takes two lists: the first holds the default product from the settings,
    // the second is empty.
    EXPECT_EQ(FakeStore::calls.at(1).second,
              (nlohmann::json{{"vn.pelnix.game.gold1"}, nlohmann::json::array()}));
    // A tap before the picture came buys all the same.
    click(screen().products().tiles()[2]);
    EXPECT_EQ(FakeStore::calls.back(),
              (std::pair<std::string, nlohmann::json>{"purchase", {"vn.pelnix.game.gold100k"}}));

    report(InAppPurchaseManager::PURCHASE_SUCCEEDED, bought("vn.pelnix.game.gold100k", "tok-1"));
    // Checked before any time passes, so the deposit's reply cannot have come yet. The purchase is
    // already stored as pending at this point, so it survives if the program ends before the
    // server answers.
    EXPECT_FALSE(FakeStore::called("finishPurchase")) << "not before the gold is credited";
    ASSERT_EQ(InAppPurchaseManager::pending().size(), 1u);
    ASSERT_TRUE(until([&] { return count("depositinappandroid") == 1; }));
    const auto deposit = lastRequest("depositinappandroid");
    EXPECT_EQ(deposit.field("uid"), "42");
    EXPECT_EQ(deposit.field("packagename"), "vn.pelnix.game");
    EXPECT_EQ(deposit.field("productid"), "vn.pelnix.game.gold100k");
    EXPECT_EQ(deposit.field("purchasetoken"), "tok-1");
    ASSERT_TRUE(until([&] { return FakeStore::called("finishPurchase"); }));
    EXPECT_EQ(notice(), std::string(PreLoader::DEPOSIT_OK) + "20.000G ");
    EXPECT_DOUBLE_EQ(preloader->loginInfo->coin, 2520000);
    // The finish is the last call of the flow and hands the receipt back as a text, signature
    // included. By then the pending entry is gone.
    const auto& finish = FakeStore::calls.back();
    EXPECT_EQ(finish.first, "finishPurchase");
    EXPECT_EQ(finish.second[0], "vn.pelnix.game.gold100k");
    EXPECT_EQ(nlohmann::json::parse(finish.second[1].get<std::string>())["signature"], "sig");
    EXPECT_TRUE(InAppPurchaseManager::pending().empty());
}

TEST_F(Store, AGoldNotCreditedIsKeptAndItsDepositSentAgainAtTheNextStart) {
    withStore();
    runtime::DeviceInfo::setCurrent(device("Android", "Android 13"));
    ASSERT_TRUE(signIn());
    // Another player's purchase waiting for its gold is not his to send.
    runtime::SharedObject::getLocal(InAppPurchaseManager::PENDING_STORE)
        .set("other",
             {{"uid", 99}, {"productId", "p"}, {"purchaseToken", "t99"}, {"receipt", "{}"}});
    openStoreTab();
    click(screen().products().tiles()[0]);
    // The next deposit is not credited. The purchase then stays pending and unfinished: two
    // entries, this one and the other player's.
    server->queueStatus("depositinappandroid", 0);
    report(InAppPurchaseManager::PURCHASE_SUCCEEDED, bought("vn.pelnix.game.gold20k", "tok-2"));
    ASSERT_TRUE(until([&] { return notice() == InAppPurchaseManager::NOT_CREDITED; }));
    EXPECT_FALSE(FakeStore::called("finishPurchase"));
    EXPECT_EQ(InAppPurchaseManager::pending().size(), 2u);
    // Lost on the way, the same.
    preloader->compoNotify()->Hide();
    preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
    report(InAppPurchaseManager::PURCHASE_SUCCEEDED, bought("vn.pelnix.game.gold50k", "tok-3"));
    ASSERT_TRUE(until([&] { return notice() == InAppPurchaseManager::NOT_CREDITED; }));
    EXPECT_FALSE(FakeStore::called("finishPurchase"));
    EXPECT_EQ(InAppPurchaseManager::pending().size(), 3u);
    // The starting point for the counts below: after the restart exactly two more deposits may
    // arrive, for tok-2 and tok-3. The calls are cleared for the same reason, so that only the new
    // run's finishes are counted.
    const size_t sent = count("depositinappandroid");

    FakeStore::calls.clear();
    ASSERT_TRUE(restart());
    // Three entries shrink to one, the other player's, as the two deposits are credited.
    ASSERT_TRUE(until([&] { return InAppPurchaseManager::pending().size() == 1; }));
    EXPECT_EQ(count("depositinappandroid"), sent + 2);
    std::vector<std::string> tokens;
    for (const auto& r : requestsOf("depositinappandroid"))
        tokens.push_back(r.field("purchasetoken"));
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), "t99"), 0) << "not the other player's";
    EXPECT_EQ(InAppPurchaseManager::pending().at(0).userId, 99);
    ASSERT_TRUE(until([&] {
        const auto names = FakeStore::names();
        return std::count(names.begin(), names.end(), "finishPurchase") == 2;
    }));
    // Each is sent once a run: a renewed token sends nothing more.
    preloader->setLoginToken(preloader->loginToken());
    ASSERT_TRUE(answered());
    EXPECT_EQ(count("depositinappandroid"), sent + 2);
}

TEST_F(Store, FailureReportsAreFinishedAndUnreadableSuccessesAreHandledSafely) {
    withStore();
    runtime::DeviceInfo::setCurrent(device("Android", "Android 13"));
    ASSERT_TRUE(signIn());
    openStoreTab();
    // The receipt comes as an object and goes to finishPurchase as its compact text. A payload
    // that is no JSON, such as "cancelled" below, has no product to name, so the product is empty
    // and the whole payload stands in for the receipt.
    report(InAppPurchaseManager::PURCHASE_FAILED,
           R"({"productId":"vn.pelnix.game.gold50k","receipt":{"code":7}})");
    ASSERT_EQ(FakeStore::calls.back().first, "finishPurchase");
    EXPECT_EQ(FakeStore::calls.back().second,
              (nlohmann::json{"vn.pelnix.game.gold50k", R"({"code":7})"}));
    report(InAppPurchaseManager::PURCHASE_FAILED, "cancelled");
    EXPECT_EQ(FakeStore::calls.back().second, (nlohmann::json{"", "cancelled"}));
    // A success whose receipt cannot be read: finished, nothing credited.
    report(InAppPurchaseManager::PURCHASE_SUCCEEDED,
           R"({"productId":"vn.pelnix.game.gold50k","receipt":{"signedData":"{broken"}})");
    EXPECT_EQ(FakeStore::calls.back().first, "finishPurchase");
    // Not a report at all: nothing.
    const size_t calls = FakeStore::calls.size();
    // Unlike a failure, a success that is no JSON leads to no call at all; the count taken before
    // it must stay the same.
    report(InAppPurchaseManager::PURCHASE_SUCCEEDED, "not json");
    EXPECT_EQ(FakeStore::calls.size(), calls);
    // Other reports are only for the log.
    report(InAppPurchaseManager::PRODUCT_INFO_RECEIVED, "{}");
    EXPECT_EQ(FakeStore::calls.size(), calls);
    ASSERT_TRUE(answered());
    EXPECT_EQ(count("depositinappandroid"), 0u);
    EXPECT_TRUE(InAppPurchaseManager::pending().empty());
}

// Called on the service directly, since the product is not taken from the grid. The store is never
// asked to buy: the manager makes up a receipt and finishes it under "android.test.purchased". Its
// token is "inapp:", the package name, a colon and the product, and its order number is
// "transactionId." followed by the product.
TEST_F(Store, TheReservedTestProductIsFinishedAtOnceAndNeverCredited) {
    withStore();
    runtime::DeviceInfo::setCurrent(device("Android", "Android 13"));
    ASSERT_TRUE(signIn());
    preloader->showNapGold();
    preloader->services().inAppPurchase->purchaseProduct(InAppPurchaseManager::TEST_REFUNDED);
    ASSERT_EQ(FakeStore::calls.back().first, "finishPurchase");
    EXPECT_FALSE(FakeStore::called("purchase"));
    EXPECT_EQ(FakeStore::calls.back().second[0], "android.test.purchased");
    const auto receipt =
        nlohmann::json::parse(FakeStore::calls.back().second[1].get<std::string>());
    const auto data = nlohmann::json::parse(receipt["signedData"].get<std::string>());
    EXPECT_EQ(data["purchaseToken"], "inapp:vn.pelnix.game:android.test.purchased");
    EXPECT_EQ(data["orderId"], "transactionId.android.test.purchased");
    ASSERT_TRUE(answered());
    EXPECT_EQ(count("depositinappandroid"), 0u);
}

TEST_F(Store, AnAppStorePurchaseIsCreditedThroughTheAppStoreDeposit) {
    withStore();
    runtime::DeviceInfo::setCurrent(device("iOS", "iPhone OS 16"));
    ASSERT_TRUE(signIn());
    preloader->showNapGold();
    EXPECT_EQ(FakeStore::calls.at(0).second, (nlohmann::json{"", true}));
    click(screen().tab("btnAppStore"));
    // This button names no product, so the purchase falls back on store.defaultProductId from the
    // fixture's settings.
    click(screen().panel()->getChildByName("btnNapGold"));
    EXPECT_EQ(FakeStore::calls.back(),
              (std::pair<std::string, nlohmann::json>{"purchase", {"vn.pelnix.game.gold1"}}));
    // Written without spaces on purpose: the deposit sends the receipt object as compact text, and
    // the check compares it character by character. This deposit's fields are productId,
    // packageName and token, spelled unlike the lower-case ones of the Android deposit.
    const std::string receipt = R"({"transactionReceipt":"ewoJInNpZ25hdHVyZSI="})";
    report(InAppPurchaseManager::PURCHASE_SUCCEEDED,
           R"({"productId":"vn.pelnix.game.gold1","receipt":)" + receipt + "}");
    ASSERT_TRUE(until([&] { return FakeStore::called("finishPurchase"); }));
    const auto deposit = lastRequest("depositInAppApple");
    EXPECT_EQ(deposit.field("productId"), "vn.pelnix.game.gold1");
    EXPECT_EQ(deposit.field("packageName"), "vn.pelnix.game");
    EXPECT_EQ(deposit.field("token"), receipt);
    EXPECT_EQ(count("depositinappandroid"), 0u);
}
