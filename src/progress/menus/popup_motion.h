#pragma once
// The opening and closing motion shared by the boost popups: opening pops the popup in from a small
// scale with the "swish" sound; closing plays "click" and "swish_back", shrinks it to nothing over
// 0.3 s and hides it 0.5 s after the close began.

namespace eng {
class Component;
class Object;
}  // namespace eng

namespace popup_motion {

// Shows `popup` and pops it in.
void Open(eng::Object& popup);
// Closes the popup object of `popupComponent` as described above (the hiding is an Invoke of that
// component); closing again while it closes starts the close over. A hidden popup is left alone.
void Close(eng::Component& popupComponent);

}  // namespace popup_motion
