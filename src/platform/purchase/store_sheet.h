#pragma once
// The store sheet of the local store: a card drawn over the game and the shop (above every canvas but
// the advert's) naming the product and its price, with "Buy" and "Cancel". With an automatic answer set
// (`purchaseResult` in the configuration) it answers by itself a moment after it shows, so scripted runs
// and screenshots see it. Real time drives that moment, so a paused game does not hold it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "platform/purchase/purchase_types.h"

namespace eng {
class Engine;
class Object;
class Text;
}  // namespace eng

namespace plat {

class StoreSheet : public eng::Component {
public:
    // Real seconds an automatic answer waits.
    static constexpr float kAutoAnswerSeconds = 0.5f;

    // Shows the sheet for `product`; `answered` is called once with the answer (Cancel when the sheet is
    // destroyed first). False when a sheet is already up.
    bool Ask(const Product& product, std::function<void(PurchaseSheetAnswer)> answered);
    bool Showing() const { return showing_; }
    // True in the frame the sheet took the back key (others then leave that key press alone).
    bool TookBackKey() const;
    // The answer given by itself when set.
    void SetAutoAnswer(std::optional<PurchaseSheetAnswer> answer) { autoAnswer_ = answer; }
    // The sheet's buttons.
    void Confirm() { Answer(PurchaseSheetAnswer::Confirm); }
    void Cancel() { Answer(PurchaseSheetAnswer::Cancel); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Answer(PurchaseSheetAnswer answer);

    eng::Ref<eng::Object> root_;
    eng::Ref<eng::Text> title_;
    eng::Ref<eng::Text> description_;
    eng::Ref<eng::Text> price_;
    std::function<void(PurchaseSheetAnswer)> answered_;
    std::optional<PurchaseSheetAnswer> autoAnswer_;
    bool showing_ = false;
    float shownFor_ = 0;
    uint64_t backKeyFrame_ = UINT64_MAX;
};

// Makes the sheet's canvas (kept across scene loads), hidden.
StoreSheet* CreateStoreSheet(eng::Engine& engine);

}  // namespace plat
