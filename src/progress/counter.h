#pragma once
// Counter: the base of the small on-screen number labels. While shown, a counter checks its source once
// per frame after all per-frame updates and rewrites its text only when the value differs from the one
// last written (the cache starts at -1 when the counter is created, so the first check always writes).
// Hiding it ends the check. Counters that write "once" write their text only when they are shown.

#include <string>

#include "engine/core/component.h"
#include "engine/core/stream.h"
#include "engine/format/format_arg.h"
#include "progress/label_text.h"

class Counter : public eng::Component {
public:
    // Where the text goes (see LabelText): `label.txt` is the widget.
    LabelText label;

    // Writes `value` with the format "{0}".
    void SetTextWithNumber(const eng::FormatArg& value);
    // Writes "{0}/{1}".
    void SetTextWithForwardSlash(int first, int second);
    // The text last written ("" before the first write).
    const std::string& Shown() const { return label.Shown(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Writes `text` as it is.
    void SetText(std::string text);
    // Writes `value` with "{0}" when it differs from `cache`, and updates the cache.
    void WriteIfChanged(int value, int& cache);
    void WriteIfChanged(float value, float& cache);
    // The per-frame check of a counter that follows its source.
    virtual void Refresh() {}
    // Counters that write once write their text here and return true; counters that follow their
    // source return false.
    virtual bool WriteWhenShown() { return false; }

private:
    eng::Subscription subscription_;
};
