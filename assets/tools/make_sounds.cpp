// Synthesises the program's wave sounds: make_sounds <output folder>.
// 16-bit PCM, mono, 22050 Hz. The random generator has a fixed seed, so every build writes the
// same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

// An integer, because the wave header stores it directly and also as rate * 2, the 44100 bytes per
// second of mono 16-bit sound.
constexpr int rate = 22050;
constexpr double twoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

// Calls `at` once per sample in rising time order. The generators depend on this, since their
// lambdas carry a phase or a noise generator from one call to the next. The length is cut to whole
// samples: 0.04 s gives 882.
Samples render(double seconds, const std::function<double(double)>& at)
{
    Samples s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = at(static_cast<double>(i) / rate);
    return s;
}

// Sum of harmonics shaped by two formants: a cheap voice with a vowel of its own.
double voice(double phase, double f0, double formant1, double formant2)
{
    double v = 0;
    for (int h = 1; h <= 12; ++h) {
        const double f = f0 * h;
        // A harmonic exactly on the first formant gets 1 from the first term, one 300 Hz away
        // about 0.37. The 0.15 / h part keeps harmonics far from both formants from vanishing.
        const double w = std::exp(-std::pow((f - formant1) / 300.0, 2)) +
                         0.6 * std::exp(-std::pow((f - formant2) / 400.0, 2)) + 0.15 / h;
        // The caller accumulates `phase` sample by sample, so a gliding pitch bends the wave
        // without jumps; f0 only sets the weights.
        v += w * std::sin(phase * h);
    }
    return v;
}

Samples click()
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    return render(0.04, [&](double t) {
        const double env = std::exp(-t * 160.0);
        // The noise carries both decays: after 10 ms the tone is down to about 20 percent and the
        // noise to under 1 percent.
        return env * (0.6 * std::sin(twoPi * 2400.0 * t) + 0.4 * noise(rng) * std::exp(-t * 400.0));
    });
}

Samples laugh()
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    double phase = 0;
    const double burst = 0.2, gap = 0.06;
    return render(1.0, [&](double t) {
        // Bursts start every 0.26 s: t = 0.60 gives n = 2 and local = 0.08, hence f0 = 236.4 Hz.
        const int n = static_cast<int>(t / (burst + gap));
        const double local = t - n * (burst + gap);
        const double f0 = 290.0 - n * 22.0 - local * 120.0;
        // Advanced before the early return, so the phase keeps running through the gaps.
        phase += twoPi * f0 / rate;
        if (local > burst || n > 3)
            return 0.0;
        const double breath = local < 0.03 ? noise(rng) * (1.0 - local / 0.03) * 0.5 : 0.0;
        // A 20 ms rise avoids a click at the start of a burst, and each burst is weaker than the
        // last: the fourth is scaled by 0.55.
        const double env = std::min(1.0, local / 0.02) * std::exp(-local * 9.0) * (1.0 - 0.15 * n);
        return env * (voice(phase, f0, 850.0, 1250.0) * 0.35 + breath);
    });
}

Samples tease()
{
    double phase = 0;
    return render(0.8, [&](double t) {
        const int note = static_cast<int>(t / 0.2);
        const double base = (note % 2 == 0) ? 660.0 : 880.0;
        const double f = base * (1.0 + 0.03 * std::sin(twoPi * 7.0 * t));
        phase += twoPi * f / rate;
        const double local = t - note * 0.2;
        // Fades every 0.2 s note in over 15 ms and out over 30 ms, which hides the step between
        // 660 and 880 Hz.
        const double env = std::min(1.0, local / 0.015) * std::min(1.0, (0.2 - local) / 0.03);
        return env * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase));
    });
}

Samples ugh()
{
    std::mt19937 rng(13);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    double phase = 0;
    return render(0.4, [&](double t) {
        const double f0 = 120.0 - 45.0 * t;
        phase += twoPi * f0 / rate;
        const double env = std::min(1.0, t / 0.03) * std::exp(-t * 6.0);
        return env * (voice(phase, f0, 500.0, 900.0) * 0.4 + 0.12 * noise(rng));
    });
}

// Writes the low byte first whatever the host's byte order, as RIFF requires.
void put16(std::ofstream& out, std::uint16_t v)
{
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool writeWave(const std::string& path, Samples s)
{
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    // Scales the loudest sample to 0.8 of full range; silence gets gain 0 instead of a division by
    // zero.
    const double gain = peak > 0 ? 0.8 / peak : 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double v : s) {
        const long q = std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767.0);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    // Closing flushes first, so the result also covers a late write error as well as a failed
    // open.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    const struct {
        const char* name;
        Samples (*make)();
    } sounds[] = {{"click.wav", click}, {"laugh.wav", laugh}, {"tease.wav", tease}, {"ugh.wav", ugh}};
    for (const auto& sound : sounds) {
        const std::string path = dir + "/" + sound.name;
        // The first failure ends the run; files written before it stay in the folder.
        if (!writeWave(path, sound.make())) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
