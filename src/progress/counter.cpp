/*
 * Sends number text through SetText to the label. For a counter that follows a source, OnEnable
 * subscribes Refresh to the engine's frames and OnDisable ends that.
 */
#include "progress/counter.h"

#include "engine/core/engine.h"
#include "engine/format/composite.h"

void Counter::SetTextWithNumber(const eng::FormatArg& value) {
    SetText(eng::FormatArgs("{0}", {&value, 1}));
}

void Counter::SetTextWithForwardSlash(int first, int second) {
    SetText(eng::Format("{0}/{1}", first, second));
}

void Counter::SetText(std::string text) {
    label.Write(object(), std::move(text));
}

void Counter::WriteIfChanged(int value, int& cache) {
    if (value == cache) return;
    SetTextWithNumber(value);
    cache = value;
}

void Counter::WriteIfChanged(float value, float& cache) {
    // NaN never equals the cache, so it is written again at every check.
    if (value == cache) return;
    SetTextWithNumber(value);
    cache = value;
}

void Counter::OnEnable() {
    if (WriteWhenShown()) return;
    // Ending an earlier subscription first keeps a repeated OnEnable from refreshing twice a
    // frame.
    subscription_.Dispose();
    subscription_ = engine().EveryFrame().Subscribe([this] { Refresh(); });
    subscription_.AddTo(*this);
}

void Counter::OnDisable() {
    subscription_.Dispose();
}
