/*
 * Tests SdlSound largely by the clock: tones of known length are written as WAV files, and the
 * time play() takes shows whether it waited. The flags choose between waiting and SND_ASYNC, and
 * SND_NOSTOP makes a play give way to a sound already running. Files that cannot be played return
 * at once, while a missing device still takes up the sound's time. The ALSA test starts this
 * program again as a child, with its own environment and its own stderr.
 */
#include "platform/sdl_sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

// Low byte first, as WAV wants it: 22050 is 0x5622 and gives the bytes 22 56. Negative samples
// come out in two's complement.
QByteArray le16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
}
// Two 16-bit halves, the low one first. The wide parameter takes byte array sizes as they are;
// bits above the 32nd are dropped.
QByteArray le32(qint64 v)
{
    return le16(int(v & 0xFFFF)) + le16(int((v >> 16) & 0xFFFF));
}

// A mono 16-bit tone of the given length.
QString writeWav(const QTemporaryDir& dir, const QString& name, double seconds, int rate = 22050)
{
    // At the default rate, 0.1 s gives 2205 frames, which are 4410 bytes of samples.
    const int frames = int(seconds * rate);
    QByteArray samples;
    for (int i = 0; i < frames; ++i)
        samples += le16(int(8000 * std::sin(2 * M_PI * 440.0 * i / rate)));
    // The RIFF size counts what follows it. Besides the samples that is 36 bytes: 4 for WAVE, 24
    // for the whole fmt chunk and 8 for the data chunk's header.
    QByteArray wav = "RIFF" + le32(36 + samples.size()) + "WAVE";
    // After the chunk's length of 16 come PCM, one channel, the rate, bytes per second, bytes per
    // frame and bits per sample.
    wav += "fmt " + le32(16) + le16(1) + le16(1) + le32(rate) + le32(rate * 2) + le16(2) + le16(16);
    wav += "data" + le32(samples.size()) + samples;
    const QString path = dir.filePath(name);
    QFile f(path);
    // EXPECT and not ASSERT, whose bare return does not compile in a function that returns a
    // value.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
    return path;
}

double secondsOf(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

}  // namespace

TEST(SdlSound, SynchronousPlayLastsAsLongAsTheSound)
{
    QTemporaryDir dir;
    const QString wav = writeWav(dir, QStringLiteral("click.wav"), 0.3);
    SdlSound sound;
    for (int round = 0; round < 2; ++round) {  // the second play reuses the open device
        const auto start = Clock::now();
        EXPECT_TRUE(sound.play(wav, SND_NODEFAULT));
        const double took = secondsOf(Clock::now() - start);
        // The lower bound shows that play() waited for the 0.3 s sound, the upper one that it did
        // not wait much longer.
        EXPECT_GE(took, 0.25);
        EXPECT_LE(took, 1.0);
        EXPECT_FALSE(sound.isPlaying());
    }
}

TEST(SdlSound, AsyncReturnsAtOnceAndNoStopLeavesTheSoundAlone)
{
    QTemporaryDir dir;
    const QString longWav = writeWav(dir, QStringLiteral("laugh.wav"), 0.6);
    const QString shortWav = writeWav(dir, QStringLiteral("ugh.wav"), 0.1);
    SdlSound sound;
    auto start = Clock::now();
    sound.play(longWav, SND_ASYNC | SND_NODEFAULT);
    // Well under the sound's 0.6 s, so the call cannot have waited for it to end.
    EXPECT_LT(secondsOf(Clock::now() - start), 0.2);
    EXPECT_TRUE(sound.isPlaying());

    // While it sounds, a no-stop play is refused at once and the first sound goes on.
    start = Clock::now();
    EXPECT_FALSE(sound.play(shortWav, SND_ASYNC | SND_NODEFAULT | SND_NOSTOP));
    // Without SND_ASYNC the refusal must be just as quick: it does not wait for the running sound.
    EXPECT_FALSE(sound.play(shortWav, SND_NODEFAULT | SND_NOSTOP));
    EXPECT_LT(secondsOf(Clock::now() - start), 0.05);
    EXPECT_TRUE(sound.isPlaying());

    // A synchronous play stops it and lasts only as long as its own sound.
    start = Clock::now();
    sound.play(shortWav, SND_NODEFAULT);
    // By the bounds above, about 0.25 s of the long sound can have passed. Waiting for its
    // remaining 0.35 s and then playing 0.1 s would take 0.45 s, so a shorter time shows that it
    // was cut off.
    EXPECT_LT(secondsOf(Clock::now() - start), 0.45);
    EXPECT_FALSE(sound.isPlaying());
}

TEST(SdlSound, UnplayableFilesAreSilentAndQuick)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath(QStringLiteral("junk.wav")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The RIFF and WAVE marks stand where a real file has them, so a check of the marks alone
    // would let this through.
    junk.write("RIFF....WAVEnot really");
    junk.close();
    SdlSound sound;
    // The third path is the folder itself: it exists but is no file.
    for (const QString& file : {dir.filePath(QStringLiteral("missing.wav")), junk.fileName(), dir.path()}) {
        const auto start = Clock::now();
        EXPECT_FALSE(sound.play(file, SND_NODEFAULT));
        EXPECT_FALSE(sound.play(file, SND_ASYNC | SND_NODEFAULT));
        EXPECT_LT(secondsOf(Clock::now() - start), 0.1) << file.toStdString();
        EXPECT_FALSE(sound.isPlaying());
    }
}

TEST(SdlSound, WithoutADeviceItIsSilentButKeepsTheTime)
{
    QTemporaryDir dir;
    const QString wav = writeWav(dir, QStringLiteral("tease.wav"), 0.3);
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    // SDL reads this variable when its audio starts, so it is set before the object exists and put
    // back after the inner block has destroyed it.
    qputenv("SDL_AUDIODRIVER", "no_such_driver");
    {
        SdlSound sound;
        const auto start = Clock::now();
        // False says that nothing was heard, yet the call takes the sound's time, unlike a play of
        // an unreadable file.
        EXPECT_FALSE(sound.play(wav, SND_NODEFAULT));
        EXPECT_GE(secondsOf(Clock::now() - start), 0.25);
        EXPECT_FALSE(sound.play(wav, SND_ASYNC | SND_NODEFAULT));
        EXPECT_TRUE(sound.isPlaying());  // still "sounding", so a no-stop sound waits its turn
        EXPECT_FALSE(sound.play(wav, SND_ASYNC | SND_NOSTOP));
    }
    qputenv("SDL_AUDIODRIVER", driver);
}

namespace {

// SDL may list the ALSA driver on a machine that lacks the library, so both are checked. dlopen()
// serves only as a probe, and its handle is closed at once.
bool alsaAvailable()
{
    bool built = false;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        built = built || qstrcmp(SDL_GetAudioDriver(i), "alsa") == 0;
    void* alsa = built ? dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (alsa)
        dlclose(alsa);
    return alsa != nullptr;
}

}  // namespace

// ALSA's complaints go to the process's own stderr, so each case runs this test again in a child
// with an ALSA configuration of its own.
TEST(SdlSound, AlsaStaysQuietWithoutADeviceAndStillPlaysWithOne)
{
    // Set only for the child. There the test plays once, prints the result for the parent and
    // returns before the part that starts children, which keeps it from starting itself for ever.
    const QByteArray childWav = qgetenv("ZANDRELO_SOUND_CHILD");
    if (!childWav.isEmpty()) {
        SdlSound sound;
        std::printf("audible=%d\n", int(sound.play(QFile::decodeName(childWav), SND_NODEFAULT)));
        return;
    }
    if (!alsaAvailable())
        GTEST_SKIP() << "SDL without ALSA, or no libasound";

    QTemporaryDir dir;
    const QString wav = writeWav(dir, QStringLiteral("click.wav"), 0.1);
    struct Case {
        const char* name;
        const char* config;
        bool audible;
    };
    // The first two configurations point the default device at something that does not exist. The
    // third uses ALSA's null device, which takes the sound and discards it, so play() reports
    // success.
    const Case cases[] = {
        {"no such card", "pcm.!default { type hw card nosuchcard }\n", false},
        {"no such device", "pcm.!default { type plug slave.pcm nosuchpcm }\n", false},
        {"a device", "pcm.!default { type null }\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString config = dir.filePath(QStringLiteral("asound.conf"));
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.config);
        // Closed before the child starts, so that it finds the complete text on disk.
        f.close();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Forcing the ALSA driver and replacing the ALSA configuration makes the result
        // independent of the machine's own sound setup.
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("alsa"));
        env.insert(QStringLiteral("ALSA_CONFIG_PATH"), config);
        env.insert(QStringLiteral("ZANDRELO_SOUND_CHILD"), wav);
        child.setProcessEnvironment(env);
        // The filter is built from the running test's own names, so it still matches after a
        // renaming.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1.%2")
                         .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitCode(), 0);
        // The two streams are read apart: the result is on stdout, ALSA's messages on stderr.
        const QByteArray out = child.readAllStandardOutput();
        const QByteArray err = child.readAllStandardError();
        EXPECT_TRUE(out.contains(c.audible ? "audible=1" : "audible=0")) << out.toStdString();
        EXPECT_FALSE(err.contains("ALSA")) << err.toStdString();
    }
}
