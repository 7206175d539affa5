#include "platform/sdl_sound.h"

#include <QFile>

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Looking for a device on a machine without a sound card, alsa-lib writes a screenful of errors to
// stderr. SDL loads the library itself, so the handler goes in through the same shared copy, which
// stays loaded from here on so the handler outlives SDL closing its own reference.
void quietAlsa()
{
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa)
            return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(dropAlsaMessage);
        return true;
    }();
    (void)done;
}

}  // namespace

struct SdlSound::Impl {
    bool initTried = false;
    bool initOk = false;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec have{};
    Clock::time_point end{};  // when the sound last started stops sounding

    ~Impl()
    {
        if (device)
            SDL_CloseAudioDevice(device);
        if (initOk)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Opened on first use, so that a program that never plays a sound never touches the audio system.
    void open()
    {
        if (initTried)
            return;
        initTried = true;
        // Otherwise SDL takes over SIGINT and SIGTERM and the program no longer stops on them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        quietAlsa();
        initOk = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!initOk)
            return;
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        // A small buffer: the queue empties within about 12 ms of the sound's real end.
        want.samples = 512;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (device)
            SDL_PauseAudioDevice(device, 0);
    }

    void stop()
    {
        if (device)
            SDL_ClearQueuedAudio(device);
        end = Clock::now();
    }

    // Loads the file converted to the device's format (or as it is, when there is no device).
    // False when it cannot be read; duration is the sound's length.
    bool load(const QString& file, std::vector<Uint8>* samples, Clock::duration* duration)
    {
        const QByteArray name = QFile::encodeName(file);
        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(name.constData(), &spec, &buffer, &length))
            return false;
        const int frameBytes = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
        if (frameBytes <= 0 || spec.freq <= 0) {
            SDL_FreeWAV(buffer);
            return false;
        }
        const double seconds = double(length / Uint32(frameBytes)) / spec.freq;
        *duration = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        if (!device) {
            SDL_FreeWAV(buffer);
            return true;
        }
        SDL_AudioCVT cvt;
        const int built =
            SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, have.format, have.channels, have.freq);
        if (built < 0) {
            SDL_FreeWAV(buffer);
            return false;
        }
        if (built == 0) {
            samples->assign(buffer, buffer + length);
            SDL_FreeWAV(buffer);
            return true;
        }
        samples->assign(size_t(length) * size_t(cvt.len_mult), 0);
        std::copy(buffer, buffer + length, samples->begin());
        SDL_FreeWAV(buffer);
        cvt.buf = samples->data();
        cvt.len = int(length);
        if (SDL_ConvertAudio(&cvt) != 0)
            return false;
        samples->resize(size_t(cvt.len_cvt));
        return true;
    }

    // Sleeps until the queue has drained. A device that consumes nothing (some drivers) would hold
    // the queue for ever, so once the sound's length has passed, a queue that stopped moving ends it.
    void waitForEnd(bool queued)
    {
        using namespace std::chrono_literals;
        Uint32 lastQueued = queued ? SDL_GetQueuedAudioSize(device) : 0;
        auto lastChange = Clock::now();
        for (;;) {
            const auto now = Clock::now();
            if (!queued) {
                if (now >= end)
                    break;
            } else {
                const Uint32 queued = SDL_GetQueuedAudioSize(device);
                if (queued == 0)
                    break;
                if (queued != lastQueued) {
                    lastQueued = queued;
                    lastChange = now;
                }
                if (now >= end && (now - lastChange >= 100ms || now - end >= 1s))
                    break;
            }
            std::this_thread::sleep_for(5ms);
        }
        stop();
    }
};

SdlSound::SdlSound() : d(std::make_unique<Impl>()) {}
SdlSound::~SdlSound() = default;

bool SdlSound::play(const QString& file, unsigned flags)
{
    if ((flags & SND_NOSTOP) && isPlaying())
        return false;
    d->open();
    d->stop();
    std::vector<Uint8> samples;
    Clock::duration duration{};
    if (!d->load(file, &samples, &duration))
        return false;
    const bool audible = d->device && SDL_QueueAudio(d->device, samples.data(), Uint32(samples.size())) == 0;
    // Without a device the sound still takes its time, so sequences timed by it keep their pace.
    d->end = Clock::now() + duration;
    if (!(flags & SND_ASYNC))
        d->waitForEnd(audible);
    return audible;
}

bool SdlSound::isPlaying() const
{
    return Clock::now() < d->end;
}
