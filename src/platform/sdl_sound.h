// Wave sounds through SDL2 audio. With no device (or SDL_AUDIODRIVER=dummy without timing) it still
// keeps the timing of synchronous play, so a sound "plays" for its length.
#pragma once

#include "platform/layers.h"

#include <memory>

class SdlSound final : public Sound {
public:
    SdlSound();
    ~SdlSound() override;
    bool play(const QString& file, unsigned flags) override;
    bool isPlaying() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
