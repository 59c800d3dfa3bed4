#pragma once
// The promotion window's side of the shop: the component that fills the shop's promotion slot (the
// promotional offer's window) implements it, and the shop slides it in and out through it.

class ShopPromoWindow {
public:
    virtual ~ShopPromoWindow() = default;
    // Slides the window in.
    virtual void ShowWindow() = 0;
    // Slides the window back out.
    virtual void HideWindow() = 0;
    // True from ShowWindow to HideWindow.
    virtual bool WindowShown() const = 0;
};
