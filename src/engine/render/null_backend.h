#pragma once
// The null backend: reports a screen size and draws nothing. For tests and the headless tool.

#include "engine/render/backend.h"

namespace eng {

class NullBackend : public RenderBackend {
public:
    // A pretend screen of width × height pixels (portrait phone size by default).
    explicit NullBackend(int width = 720, int height = 1280) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool DrawsPixels() const override { return false; }
    // A size-only texture: nothing is uploaded.
    TexturePtr CreateTexture(SDL_Surface* surface) override;
    void BeginFrame(Color) override { stats_ = {}; }
    void SetClip(const IntRect*) override {}
    void FillRect(const Rect&, Color) override { ++stats_.rects; }
    void DrawSprite(const Texture&, const SpriteDraw&) override { ++stats_.sprites; }
    void DrawGeometry(const Texture*, const Vertex*, int, const int*, int indexCount) override {
        stats_.triangles += indexCount / 3;
    }
    void EndFrame() override {}
    // Changes the pretend screen size (as a window resize would).
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_;
    int height_;
};

}  // namespace eng
