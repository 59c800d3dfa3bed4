#pragma once
// Pieces shared by the purchase tests: a two-product catalogue, a sheet that waits for the test to
// answer, and a listener that credits goods the way the inventory does (one write and save per good).

#include <functional>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "platform/purchase/local_purchase_service.h"

namespace plat::test {

inline std::vector<Product> TwoProducts() {
    Product gems;
    gems.id = "gems_500";
    gems.title = "Pouch of Gems";
    gems.priceText = "$4.99";
    gems.delivers = {{"gems", 500}, {"colorBallBoost", 3}};
    Product promo;
    promo.id = "promo";
    promo.title = "Welcome Offer";
    promo.priceText = "$1.99";
    promo.oneTime = true;
    promo.delivers = {{"gems", 1500}};
    return {gems, promo};
}

// Holds the answer callback of the sheet until the test answers.
struct HeldSheet {
    std::function<void(PurchaseSheetAnswer)> pending;
    int shown = 0;
    PurchaseSheet Sheet() {
        return [this](const Product&, std::function<void(PurchaseSheetAnswer)> answered) {
            if (pending) return false;
            pending = std::move(answered);
            ++shown;
            return true;
        };
    }
    void Answer(PurchaseSheetAnswer a) {
        auto f = std::move(pending);
        pending = nullptr;
        if (f) f(a);
    }
};

// Credits each good of a product with its own write and save, as the inventory's write-through does.
struct CreditingListener : PurchaseListener {
    explicit CreditingListener(eng::Store& s) : store(s) {}
    void OnPurchaseComplete(const Product& product) override {
        completed.push_back(product.id);
        for (const auto& [good, amount] : product.delivers) {
            store.SetInt(good, store.GetInt(good) + amount);
            store.Save();
        }
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        failed.push_back(product.id + ":" + std::string(ToString(reason)));
    }
    eng::Store& store;
    std::vector<std::string> completed;
    std::vector<std::string> failed;
};

}  // namespace plat::test
