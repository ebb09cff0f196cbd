/*
 * Carries a store purchase from the request through the extension's report to a deposit on the
 * server, and finishes it with the store afterwards. purchaseProduct() starts it, onReport() sorts
 * the answers, and a readable success is written to the local store before deposit() sends it.
 * Only a credited answer removes that record and finishes the purchase. resendPending() picks up
 * the records of earlier runs once their buyer is signed in, while sentThisRun_ keeps it from
 * repeating a deposit within the run.
 */
#include "shell/screens/topup/InAppPurchaseManager.h"

#include <optional>

#include "runtime/core/Log.h"
#include "runtime/core/Settings.h"
#include "runtime/net/WireValue.h"
#include "runtime/platform/ExtensionContext.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/PreLoader.h"

namespace shell {

namespace {

using namespace runtime::wire;

runtime::SharedObject pendingStore() {
    return runtime::SharedObject::getLocal(InAppPurchaseManager::PENDING_STORE);
}

nlohmann::json toJson(const InAppPurchaseManager::Pending& p) {
    return {{"uid", p.userId},
            {"apple", p.apple},
            {"packageName", p.packageName},
            {"productId", p.productId},
            {"purchaseToken", p.purchaseToken},
            {"receipt", p.receipt}};
}

// Reads back what toJson() wrote. A record without a product id or token could not be deposited,
// so it counts as unreadable, as does anything that is not an object.
std::optional<InAppPurchaseManager::Pending> fromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    InAppPurchaseManager::Pending p;
    p.userId = int64FromAny(j, "uid");
    p.apple = truthy(j, "apple");
    p.packageName = textOnly(j, "packageName");
    p.productId = textOnly(j, "productId");
    p.purchaseToken = textOnly(j, "purchaseToken");
    p.receipt = textOnly(j, "receipt");
    if (p.productId.empty() || p.purchaseToken.empty()) return std::nullopt;
    return p;
}

// The receipt of a report as the finish takes it back.
std::string receiptText(const nlohmann::json& report) {
    // The receipt may come as text or as a nested object; an object is turned into JSON text, so
    // finish() passes a string either way.
    const auto& receipt = member(report, "receipt");
    return receipt.is_string() ? receipt.get<std::string>() : receipt.dump();
}

}  // namespace

InAppPurchaseManager::InAppPurchaseManager(PreLoader& preloader) : preloader_(preloader) {
    const auto& settings = runtime::Settings::current();
    PRODUCTID1 = settings.text("store.defaultProductId");
    googlePlayKey = settings.text("store.googlePlayKey");
    packageName = settings.text("store.packageName");
    productsIdList = {PRODUCTID1};
    context_ = runtime::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
    // A null context is the normal state where no extension exists; the methods that call the
    // extension test for it.
    if (!context_) return;
    // The listener is added before "init" is called, so a report sent during the start is not
    // missed.
    reports_ += context_->addEventListener<runtime::StatusEvent>(
        runtime::StatusEvent::STATUS,
        [this](runtime::StatusEvent& e) { onReport(e.code, e.level); });
    try {
        if (PreLoader::isIOS())
            context_->call("init", {"", true});
        else
            context_->call("init", {googlePlayKey, false});
    } catch (const std::exception& e) {
        runtime::log::warn(std::string("the in-app purchase extension did not start: ") + e.what());
    }
}

InAppPurchaseManager::~InAppPurchaseManager() = default;

void InAppPurchaseManager::getProductsInfo() {
    if (!context_) return;
    try {
        context_->call("getProductsInfo", {productsIdList, nlohmann::json::array()});
    } catch (const std::exception& e) {
        runtime::log::warn(std::string("product information was not asked: ") + e.what());
    }
}

void InAppPurchaseManager::purchaseProduct(const std::string& id) {
#ifndef NDEBUG
    // The Play Store's test product: its purchase is finished at once, and nothing is credited.
    if (id == TEST_REFUNDED && context_) {
        const nlohmann::json signedData = {
            {"packageName", packageName},
            {"orderId", std::string("transactionId.") + TEST_PURCHASED},
            {"productId", TEST_PURCHASED},
            {"developerPayload", ""},
            {"purchaseTime", 0},
            {"purchaseState", 0},
            {"purchaseToken", "inapp:" + packageName + ":" + TEST_PURCHASED}};
        finish(TEST_PURCHASED,
               nlohmann::json{{"signature", ""}, {"signedData", signedData.dump()}}.dump());
        return;
    }
#endif
    if (!context_) {
        preloader_.showNotify(PreLoader::NOT_ON_DEVICE);
        return;
    }
    // Remembered because the report comes later, when the buyer may have signed out; 0 means
    // nobody was signed in.
    buyer_ = preloader_.loginInfo ? preloader_.loginInfo->userId : 0;
    try {
        context_->call("purchase", {id.empty() ? PRODUCTID1 : id});
    } catch (const std::exception& e) {
        runtime::log::warn(std::string("the purchase did not start: ") + e.what());
        preloader_.showNotify(PreLoader::NOT_ON_DEVICE);
    }
}

void InAppPurchaseManager::onReport(const std::string& code, const std::string& payload) {
    if (code == PURCHASE_SUCCEEDED) return onPurchaseSucceeded(payload);
    if (code == PURCHASE_FAILED) return onPurchaseFailed(payload);
    // Purchases on or off, product and restore information: for developers only.
    preloader_.showLog("in-app purchase " + code);
}

void InAppPurchaseManager::onPurchaseSucceeded(const std::string& payload) {
    const auto report = parse(payload);
    // Not a report at all: nothing can be credited or finished.
    if (!report || !report->is_object()) {
        runtime::log::warn("a purchase report that is not JSON was dropped");
        return;
    }
    Pending purchase;
    // The user signed in when the report arrives is taken first, and buyer_ stands in only when
    // there is none.
    purchase.userId = preloader_.loginInfo ? preloader_.loginInfo->userId : buyer_;
    purchase.productId = textFromAny(*report, "productId");
    purchase.receipt = receiptText(*report);
    if (PreLoader::isIOS()) {
        purchase.apple = true;
        purchase.packageName = packageName;
        // On iOS the receipt itself serves as the token the deposit carries.
        purchase.purchaseToken = purchase.receipt;
    } else {
        const auto& receipt = member(*report, "receipt");
        // signedData is JSON text inside the JSON report, so it needs a parse of its own. If that
        // fails, the token stays empty and the purchase goes to the branch below that finishes it
        // without a deposit.
        const auto signedData = parse(textOnly(receipt, "signedData"));
        if (signedData && signedData->is_object()) {
            purchase.packageName = textFromAny(*signedData, "packageName");
            purchase.purchaseToken = textFromAny(*signedData, "purchaseToken");
            // The product id in the signed data takes precedence over the one in the report around
            // it, which stays when the signed one is empty.
            if (const auto product = textFromAny(*signedData, "productId"); !product.empty())
                purchase.productId = product;
        }
    }
    if (purchase.productId.empty() || purchase.purchaseToken.empty()) {
        // Nothing to credit it with: the store is left to settle it.
        runtime::log::warn("a purchase without a readable receipt was finished");
        finish(textFromAny(*report, "productId"), purchase.receipt);
        return;
    }
    if (purchase.userId <= 0) {
        // Nobody to credit: left unfinished, so the store gives the money back.
        runtime::log::warn("a purchase without a buyer was left to the store");
        return;
    }
    const std::string key = keyOf(purchase);
    // Stored before the deposit is sent, so a program that stops before the answer still finds the
    // purchase at its next start.
    keep(key, purchase);
    // Bought by someone who has signed out since: sent when he is signed in at a next start.
    if (!preloader_.loginInfo || preloader_.loginInfo->userId != purchase.userId) return;
    // Marked before sending, so a resendPending() call while the answer is outstanding skips this
    // key.
    sentThisRun_.insert(key);
    deposit(purchase, key);
}

// Tells the shell first, then finishes the failed purchase with the store. No record is kept,
// since nothing was paid that would need a deposit.
void InAppPurchaseManager::onPurchaseFailed(const std::string& payload) {
    preloader_.onPurchaseGoogleInappError();
    const auto report = parse(payload);
    if (report && report->is_object()) {
        finish(textFromAny(*report, "productId"), receiptText(*report));
        return;
    }
    // Not JSON: no id can be read; the report itself is the receipt.
    finish("", payload);
}

void InAppPurchaseManager::deposit(const Pending& purchase, const std::string& key) {
    // The answer can come after this object is gone. The weak pointer expires together with
    // alive_, and the callback then returns before it touches any member.
    std::weak_ptr<bool> alive = alive_;
    // The product id and receipt are copied into the callback, because the purchase is only a
    // reference to the caller's object.
    const auto done = [this, alive, key, productId = purchase.productId,
                       receipt = purchase.receipt](bool credited) {
        if (!alive.lock()) return;
        // The record stays stored and its key stays in sentThisRun_, so the next try is made in a
        // later run.
        if (!credited) {
            preloader_.showNotify(NOT_CREDITED);
            return;
        }
        forget(key);
        finish(productId, receipt);
    };
    if (purchase.apple)
        preloader_.depositInAppIOS(purchase.packageName, purchase.productId, purchase.purchaseToken,
                                   done);
    else
        preloader_.depositInAppAndroid(purchase.packageName, purchase.productId,
                                       purchase.purchaseToken, done);
}

// Goes through the stored purchases and deposits those of the signed-in user. It does nothing
// while nobody is signed in, so it is of use only after a login.
void InAppPurchaseManager::resendPending() {
    if (!preloader_.loginInfo) return;
    const auto store = pendingStore();
    for (const auto& key : store.keys()) {
        const auto value = store.get(key);
        const auto purchase = value ? fromJson(*value) : std::nullopt;
        // An unreadable record can never be deposited, so it is removed instead of being met again
        // at each start.
        if (!purchase) {
            forget(key);
            continue;
        }
        // Records of other users stay in the store until their own buyer signs in.
        if (purchase->userId != preloader_.loginInfo->userId || sentThisRun_.count(key)) continue;
        sentThisRun_.insert(key);
        deposit(*purchase, key);
    }
}

// Lists the stored purchases of all users, whether sent in this run or not; unreadable records are
// left out but not removed.
std::vector<InAppPurchaseManager::Pending> InAppPurchaseManager::pending() {
    std::vector<Pending> out;
    const auto store = pendingStore();
    for (const auto& key : store.keys())
        if (const auto value = store.get(key))
            if (auto p = fromJson(*value)) out.push_back(std::move(*p));
    return out;
}

// Tells the store that the purchase is done with. An exception is only logged, so callers do not
// learn whether the call went through.
void InAppPurchaseManager::finish(const std::string& productId, const std::string& receipt) {
    if (!context_) return;
    try {
        context_->call("finishPurchase", {productId, receipt});
    } catch (const std::exception& e) {
        runtime::log::warn(std::string("a purchase was not finished: ") + e.what());
    }
}

// Built from product and token, so the same purchase gets the same key when it is reported again,
// while two purchases of one product differ by their tokens.
std::string InAppPurchaseManager::keyOf(const Pending& purchase) {
    return purchase.productId + "|" + purchase.purchaseToken;
}

void InAppPurchaseManager::keep(const std::string& key, const Pending& purchase) {
    // A failed write is logged and the deposit still goes ahead, but without a record there is
    // nothing to send again later.
    if (!pendingStore().set(key, toJson(purchase)))
        runtime::log::error("a purchase waiting for its gold could not be stored");
}

void InAppPurchaseManager::forget(const std::string& key) {
    pendingStore().remove(key);
}

}  // namespace shell
