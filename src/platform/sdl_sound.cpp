#include "platform/sdl_sound.h"

struct SdlSound::Impl {};
SdlSound::SdlSound() : d(std::make_unique<Impl>()) {}
SdlSound::~SdlSound() = default;
bool SdlSound::play(const QString&, unsigned) { return false; }
bool SdlSound::isPlaying() const { return false; }
