/*
 * Moves the main window by handing it to window_slide, and notes its resting place on waking,
 * before any slide shifts it; closing is left to Shop.
 */
#include "store/shop/shop_view.h"

#include "engine/core/object.h"
#include "store/shop/shop.h"
#include "store/shop/window_slide.h"

eng::Ref<ShopView> ShopView::instance;

void ShopView::Awake() {
    instance = this;
    originalPosition = object().LocalPosition();
}

void ShopView::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void ShopView::ShowWindow() {
    window_slide::In(object());
}

void ShopView::HideWindow() {
    window_slide::Out(object(), originalPosition);
}

void ShopView::CloseShop() {
    Shop::Close();
}
