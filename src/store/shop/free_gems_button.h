#pragma once
// FreeGemsButton: the shop's "free gems" button. It offers a rewarded video while one is ready; a
// video watched to the end adds gemsPerVideo gems and shows them on the result window.

#include "engine/core/component.h"

class FreeGemsButton : public eng::Component {
public:
    int gemsPerVideo = 5;

    // Bound to the button: shows the video.
    void WatchVideo();
    // The button is pressable only while a video is ready.
    void Update() override;
    // Pays out (`watched`: the video ran to the end).
    void OnVideoDone(bool watched);
};
