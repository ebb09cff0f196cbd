#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"

namespace runtime {
class ExtensionContext;
}

namespace shell {

class PreLoader;

// The shell's wrapper of the store's in-app purchase extension. The desktop has no store: the
// wrapper is made all the same and every purchase there says the device cannot.
//
// A bought product is credited by a deposit request that carries the store's purchase token.
// It is finished (consumed) only once its deposit was answered with status 1; until then the
// purchase stays in the local store "InAppPurchasePending" and its deposit is sent again at
// the next start of the program, when its buyer is signed in. A failure report is finished at
// once.
//
// The extension's side: calls "init" (key, iOS flag), "getProductsInfo" (ids, ids),
// "purchase" (id) and "finishPurchase" (product id, receipt as JSON text); its reports are
// status events on its context whose code names the report and whose level holds the report's
// JSON text.
class InAppPurchaseManager {
  public:
    static constexpr const char* EXTENSION_ID = "com.pelnix.extensions.InAppPurchase";
    static constexpr const char* PURCHASE_SUCCEEDED = "PURCHASE_SUCCEEDED";
    static constexpr const char* PURCHASE_FAILED = "PURCHASE_FAILED";
    static constexpr const char* PURCHASES_ENABLED = "PURCHASES_ENABLED";
    static constexpr const char* PURCHASES_DISABLED = "PURCHASES_DISABLED";
    static constexpr const char* PRODUCT_INFO_RECEIVED = "PRODUCT_INFO_RECEIVED";
    static constexpr const char* PRODUCT_INFO_ERROR = "PRODUCT_INFO_ERROR";
    static constexpr const char* RESTORE_INFO_RECEIVED = "RESTORE_INFO_RECEIVED";
    static constexpr const char* PENDING_STORE = "InAppPurchasePending";
    // The Play Store's reserved test products (debug builds only).
    static constexpr const char* TEST_REFUNDED = "android.test.refunded";
    static constexpr const char* TEST_PURCHASED = "android.test.purchased";
    static constexpr const char* NOT_CREDITED =
        "Giao dịch đã được thanh toán nhưng Gold chưa được cộng vào tài khoản. Trò chơi sẽ gửi "
        "lại yêu cầu cộng Gold ở lần mở sau.";

    // A bought product whose deposit has not been answered with status 1 yet.
    struct Pending {
        int64_t userId = 0;
        bool apple = false;  // credited through the App Store deposit
        std::string packageName, productId, purchaseToken;
        std::string receipt;  // as the finish takes it back (JSON text)
    };

    explicit InAppPurchaseManager(PreLoader& preloader);
    ~InAppPurchaseManager();
    InAppPurchaseManager(const InAppPurchaseManager&) = delete;
    InAppPurchaseManager& operator=(const InAppPurchaseManager&) = delete;

    // Settings: store.defaultProductId, store.googlePlayKey, store.packageName.
    std::string PRODUCTID1;
    std::string googlePlayKey;
    std::string packageName;
    std::vector<std::string> productsIdList;

    // Whether an extension answers (none on the desktop).
    bool available() const { return context_ != nullptr; }
    void getProductsInfo();
    // id "": the default product.
    void purchaseProduct(const std::string& id = "");

    // The deposits of the signed-in user's purchases not yet credited, each sent once a run.
    void resendPending();
    static std::vector<Pending> pending();

  private:
    void onReport(const std::string& code, const std::string& payload);
    void onPurchaseSucceeded(const std::string& payload);
    void onPurchaseFailed(const std::string& payload);
    void deposit(const Pending& purchase, const std::string& key);
    void finish(const std::string& productId, const std::string& receipt);
    static std::string keyOf(const Pending& purchase);
    static void keep(const std::string& key, const Pending& purchase);
    static void forget(const std::string& key);

    PreLoader& preloader_;
    std::shared_ptr<runtime::ExtensionContext> context_;
    runtime::ListenerGroup reports_;
    std::set<std::string> sentThisRun_;
    int64_t buyer_ = 0;  // who started the last purchase
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
