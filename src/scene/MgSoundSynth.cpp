/*
 * Computes the sound effects from arithmetic alone. Effect() picks a recipe by type number; the
 * recipe adds voices (brass notes, chimes, slaps, noise bands) into a Mix at chosen times, and
 * Finish() scales the sum to a peak and gives up the samples. Because of that scaling, a voice's
 * amplitude matters only against the other voices of the same recipe. Noise starts from fixed
 * seeds, so a type sounds the same each time, and no state is shared between calls, so several
 * threads can synthesise at once.
 */
#include "scene/MgSoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {
constexpr float Pi = 3.14159265f;
constexpr float Rate = static_cast<float>(MgSoundSynth::SampleRate);

// The position is the type number, so the order must match the cases in Effect(): Go0 stands at 13
// and Go9 at 22, the range that is handed to go().
constexpr std::array<const char*, MgSoundSynth::NumTypes> Names = {
    "",         "CardHit0",     "CardHit1", "CardNoHit0", "CardNoHit1", "CardMove",
    "Question", "Notification", "Click",    "Wave",       "Win",        "Lose",
    "Whistle",  "Go0",          "Go1",      "Go2",        "Go3",        "Go4",
    "Go5",      "Go6",          "Go7",      "Go8",        "Go9",        "Paytable",
    "Bomb",     "Bbuck",        "Jjock",    "GetBbuck",   "Ddadak",     "Sseul",
    "LevelUp",  "MyTurn",       "Jackpot",  "SubGame"};

// Semitones from A4.
float note(int semitones) {
    // Twelve semitones double the frequency: 12 gives 880 Hz, -12 gives 220 Hz and C5, at 3, about
    // 523 Hz.
    return 440.0f * std::pow(2.0f, semitones / 12.0f);
}
// Note numbers from A4 of the notes the jingles use.
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, B5 = 14, C6 = 15, E6 = 19, G6 = 22, A4 = 0,
              G4 = -2, E4 = -5, C4 = -9, F4 = -4;

// A buffer that grows as voices are mixed into it.
class Mix {
public:
    // Returns where a voice starting at `seconds` writes, first growing the buffer with silence to
    // hold its whole length. Growing can move the samples, so the pointer is good only until the
    // next At(); a voice must finish writing before another one begins.
    float* At(float seconds, float length) {
        const size_t start = static_cast<size_t>(std::max(0.0f, seconds) * Rate);
        const size_t end = start + static_cast<size_t>(std::max(0.0f, length) * Rate) + 1;
        if (_s.size() < end) _s.resize(end, 0.0f);
        return _s.data() + start;
    }
    // Truncates the same product as At(), which reserves one sample more, so a loop over
    // Count(length) stays inside the buffer when both get the same length.
    size_t Count(float length) const { return static_cast<size_t>(length * Rate); }

    // Scales to the peak, fades the last milliseconds so no clip ends on a click.
    MgPcm Finish(float peak) {
        float max = 0.0f;
        for (float v : _s)
            max = std::max(max, std::fabs(v));
        // One gain for the whole buffer keeps the balance between the voices; a silent mix is left
        // alone, as its peak of 0 would be a divisor.
        if (max > 0.0f)
            for (float& v : _s)
                v *= peak / max;
        // The fade is walked from the end backwards: the last sample is multiplied by 0 and the
        // gain nears 1 about four milliseconds earlier. A buffer shorter than that fades over its
        // whole length.
        const size_t fade = std::min<size_t>(_s.size(), static_cast<size_t>(0.004f * Rate));
        for (size_t i = 0; i < fade; ++i)
            _s[_s.size() - 1 - i] *= static_cast<float>(i) / fade;
        MgPcm pcm;
        pcm.samples = std::move(_s);
        pcm.sampleRate = MgSoundSynth::SampleRate;
        return pcm;
    }

private:
    std::vector<float> _s;
};

// A xorshift generator. The seed must not be 0, because shifts and exclusive-ors of 0 give 0 for
// ever. Voices that overlap take different seeds so that their noise does not simply add up.
class Noise {
public:
    explicit Noise(uint32_t seed) : _s(seed) {}
    float Next() {
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        // Dividing the 32-bit state by 2^31 gives 0 to 2, and taking 1 away centres it on zero.
        return static_cast<float>(_s) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t _s;
};

// A two-pole resonant band-pass (a state-variable filter), retuned per sample for sweeps.
class BandPass {
public:
    float Run(float in, float freq, float q) {
        // 2 sin(pi f / rate) is close to 2 pi f / rate below a fifth of the rate
        const float f = 2.0f * Pi * std::min(freq, Rate * 0.2f) / Rate;
        // The order matters: the low output moves by the previous band value, then the band by the
        // fresh high one. A larger q subtracts less of the band, so the filter rings longer and
        // passes a narrower range. Both values carry over between samples, so each voice needs a
        // filter of its own.
        _low += f * _band;
        const float high = in - _low - _band / q;
        _band += f * high;
        return _band;
    }
    float Low() const { return _low; }

private:
    float _low = 0.0f;
    float _band = 0.0f;
};

// A gentle low-pass: each output moves a fraction of the way towards the input, and a higher
// cutoff makes that fraction larger. It is worked out on every call so that the cutoff can sweep,
// as in bomb().
class OnePole {
public:
    float Low(float in, float freq) {
        const float a = 1.0f - std::exp(-2.0f * Pi * freq / Rate);
        _y += a * (in - _y);
        return _y;
    }

private:
    float _y = 0.0f;
};

// A struck tone: partials with their own decays, attack in milliseconds.
void bell(Mix& mix, float at, float length, float freq, float amp,
          std::initializer_list<std::array<float, 3>> partials, float attack = 0.003f) {
    float* out = mix.At(at, length);
    const size_t n = mix.Count(length);
    // Each partial is a phasor turned and shrunk a little every sample: no sine or exponential
    // per sample, which keeps the chimes cheap to make.
    for (const auto& p : partials) {
        // A partial is its frequency as a multiple of `freq`, its level, and the seconds in which
        // it falls to 1/e, about 37 percent.
        const double w = 2.0 * Pi * freq * p[0] / Rate;
        const double turnC = std::cos(w), turnS = std::sin(w);
        const double shrink = std::exp(-1.0 / (Rate * p[2]));
        // The phasor starts on the real axis and the imaginary part is what is heard, so each
        // partial begins as a sine at zero, without a jump.
        double re = p[1], im = 0.0;
        for (size_t i = 0; i < n; ++i) {
            const float t = i / Rate;
            out[i] += amp * std::min(1.0f, t / attack) * static_cast<float>(im);
            // The new real part waits in `r` because the imaginary part still needs the old one.
            const double r = (re * turnC - im * turnS) * shrink;
            im = (re * turnS + im * turnC) * shrink;
            re = r;
        }
    }
}

void chime(Mix& mix, float at, float freq, float amp, float decay = 0.35f) {
    bell(mix, at, decay * 2.5f, freq, amp,
         {{{1.0f, 1.0f, decay}},
          {{2.0f, 0.35f, decay * 0.5f}},
          {{3.01f, 0.18f, decay * 0.25f}},
          {{4.2f, 0.08f, decay * 0.12f}}});
}

// A brass-like note: odd and even harmonics with a soft attack and a little vibrato.
void brass(Mix& mix, float at, float length, float freq, float amp) {
    // The note sounds 0.15 s past `length` for its release, so successive notes overlap slightly.
    float* out = mix.At(at, length + 0.15f);
    const size_t n = mix.Count(length + 0.15f);
    // The vibrato moves the phase's speed, not the time, so that it stays a gentle wobble
    // however long the note; the harmonics come from the fundamental by the sine recurrence.
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const float t = i / Rate;
        // Rises over 30 ms, sags from 1 to 0.75 by the end of `length`, then decays from that same
        // 0.75, so the release joins without a step. The extra 0.15 s is three release time
        // constants, which leaves about 5 percent of it.
        const float env =
            std::min(1.0f, t / 0.03f) *
            (t < length ? 1.0f - 0.25f * t / length : 0.75f * std::exp(-(t - length) / 0.05f));
        // The pitch swings by 0.4 percent, 5.5 times a second; the swing grows over the first 0.2
        // s, so short notes stay almost straight.
        const float vib = 1.0f + 0.004f * std::sin(2 * Pi * 5.5f * t) * std::min(1.0f, t / 0.2f);
        phase += 2.0 * Pi * freq * vib / Rate;
        const float s1 = static_cast<float>(std::sin(phase));
        // Uses sin((h+1)x) = 2 cos(x) sin(hx) - sin((h-1)x), started from sin(0) = 0 and sin(x),
        // so seven harmonics need one sine and one cosine a sample.
        const float c2 = 2.0f * static_cast<float>(std::cos(phase));
        float prev = 0.0f, cur = s1, v = 0.0f;
        for (int h = 1; h <= 7; ++h) {
            // The first two harmonics weigh 1 and 1/2; from the third on they are cut further, to
            // 1/4.2 for the third, which softens the tone.
            v += cur / (h * (h < 3 ? 1.0f : 1.4f));
            const float next = c2 * cur - prev;
            prev = cur;
            cur = next;
        }
        out[i] += amp * env * v;
    }
}

// A plucked string by the Karplus-Strong method, close to a gayageum's twang.
void pluck(Mix& mix, float at, float length, float freq, float amp, uint32_t seed) {
    float* out = mix.At(at, length);
    const size_t n = mix.Count(length);
    // The ring holds one period in whole samples, so the pitch is rounded: 100.7 samples become
    // 100, slightly sharp. At least two are kept so that a sample has a neighbour to be averaged
    // with.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(Rate / freq));
    std::vector<float> ring(period);
    Noise noise(seed);
    for (float& v : ring)
        v = noise.Next();
    size_t k = 0;
    float prev = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float v = ring[k];
        const size_t next = (k + 1) % period;
        // Averaging with the next sample wears the high frequencies away first, so the initial
        // noise settles into a tone, while 0.996 drains it a little on each pass. `v` was read
        // before this overwrites the sample.
        ring[k] = 0.996f * 0.5f * (ring[k] + ring[next]);
        k = next;
        out[i] += amp * (v + prev) * 0.5f;
        prev = v;
    }
}

void tone(Mix& mix, float at, float length, float freq0, float freq1, float amp, float decay,
          float harmonics = 0.0f) {
    float* out = mix.At(at, length);
    const size_t n = mix.Count(length);
    float phase = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float t = i / Rate;
        const float f = freq0 + (freq1 - freq0) * (t / length);
        // The phase is summed from the gliding frequency rather than computed as f times t, so the
        // pitch heard is really f: from 240 to 160 Hz it passes 200 Hz halfway.
        phase += 2 * Pi * f / Rate;
        const float env = std::min(1.0f, t / 0.002f) * std::exp(-t / decay);
        out[i] += amp * env *
                  (std::sin(phase) + harmonics * std::sin(2 * phase) +
                   harmonics * 0.5f * std::sin(3 * phase));
    }
}

// Noise through a band-pass whose centre moves from f0 to f1, under an attack-decay envelope.
void noiseBand(Mix& mix, float at, float length, float f0, float f1, float q, float amp,
               float attack, float decay, uint32_t seed) {
    float* out = mix.At(at, length);
    const size_t n = mix.Count(length);
    Noise noise(seed);
    BandPass bp;
    // the centre glides by a constant ratio a sample, the decay by a constant factor
    const float glide = std::pow(f1 / f0, 1.0f / std::max<size_t>(n, 1));
    const float fade = std::exp(-1.0f / (Rate * decay));
    float f = f0, tail = 1.0f;
    for (size_t i = 0; i < n; ++i) {
        const float t = i / Rate;
        // `tail` shrinks only once the attack is over, so the decay starts from the top of the
        // rise wherever that falls.
        const float env = t < attack ? t / attack : (tail *= fade);
        out[i] += amp * env * bp.Run(noise.Next(), f, q);
        f *= glide;
    }
}

// A card slapped on a blanket: a dull low thump under a short, muffled crack.
void slap(Mix& mix, float at, float weight, float crack, uint32_t seed) {
    // `crack` moves only the starting centre of the bright layer. `weight` makes the two low
    // layers louder and starts the tone deeper: 1.3 gives 150 - 39 = 111 Hz.
    noiseBand(mix, at, 0.09f, 2600.0f * crack, 900.0f, 0.8f, 1.0f, 0.0008f, 0.010f, seed);
    noiseBand(mix, at, 0.12f, 500.0f, 260.0f, 1.2f, 0.9f * weight, 0.001f, 0.025f, seed + 7);
    tone(mix, at, 0.12f, 150.0f - 30.0f * weight, 70.0f, 0.55f * weight, 0.03f, 0.2f);
}

MgPcm cardHit(bool heavy) {
    Mix m;
    slap(m, 0.0f, heavy ? 1.3f : 1.0f, 1.0f, heavy ? 11 : 3);
    // A weaker second slap 14 ms later merges with the first into one thicker hit.
    if (heavy) slap(m, 0.014f, 0.6f, 0.8f, 19);
    return m.Finish(heavy ? 0.95f : 0.85f);
}

MgPcm cardNoHit(bool dust) {
    Mix m;
    slap(m, 0.0f, 0.7f, 0.6f, 5);
    // The dust is a quiet, longer hiss that outlasts the slap.
    if (dust) noiseBand(m, 0.01f, 0.35f, 5000.0f, 2500.0f, 0.6f, 0.12f, 0.02f, 0.1f, 23);
    return m.Finish(0.6f);
}

MgPcm cardMove() {
    Mix m;
    float* out = m.At(0, 0.18f);
    const size_t n = m.Count(0.18f);
    Noise noise(41);
    BandPass bp;
    for (size_t i = 0; i < n; ++i) {
        // Here t is the fraction of the clip, 0 to 1. The squared sine starts and ends flat at
        // zero, and the centre climbs from 900 to 3500 Hz.
        const float t = i / Rate / 0.18f;
        const float env = std::sin(Pi * t) * std::sin(Pi * t);
        out[i] += env * bp.Run(noise.Next(), 900.0f + 2600.0f * t, 1.4f);
    }
    return m.Finish(0.45f);
}

MgPcm question() {
    Mix m;
    chime(m, 0.0f, note(E5), 0.6f);
    // The second note is higher and rings longer, which gives the rising turn of a question.
    chime(m, 0.14f, note(A5), 0.7f, 0.5f);
    return m.Finish(0.6f);
}

MgPcm notification() {
    Mix m;
    // The notes start 0.09 s apart but ring much longer, so they pile up into a chord.
    chime(m, 0.0f, note(C6), 0.5f, 0.3f);
    chime(m, 0.09f, note(E6), 0.5f, 0.3f);
    chime(m, 0.18f, note(G6), 0.6f, 0.45f);
    return m.Finish(0.55f);
}

MgPcm click() {
    Mix m;
    tone(m, 0.0f, 0.03f, 2200.0f, 1600.0f, 1.0f, 0.004f);
    noiseBand(m, 0.0f, 0.02f, 4000.0f, 3000.0f, 1.0f, 0.6f, 0.0005f, 0.002f, 7);
    return m.Finish(0.5f);
}

MgPcm wave() {
    // Three cards shaken in the hand: quick rattling flaps.
    Mix m;
    for (int i = 0; i < 5; ++i) {
        const float at = i * 0.085f;
        // Each flap lasts 70 ms of its 85 ms step, leaving a short gap, and its own seed keeps the
        // five from sounding identical.
        noiseBand(m, at, 0.07f, 3200.0f, 1800.0f, 1.6f, 0.8f, 0.002f, 0.015f, 50 + i);
        tone(m, at, 0.05f, 240.0f, 160.0f, 0.25f, 0.012f);
    }
    return m.Finish(0.6f);
}

MgPcm win() {
    Mix m;
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        brass(m, i * 0.12f, 0.11f, note(notes[i]), 0.35f);
    // The held chord follows the four-note run, with the top note loudest so that it carries on
    // the melody.
    brass(m, 0.5f, 0.6f, note(C6), 0.3f);
    brass(m, 0.5f, 0.6f, note(G5), 0.22f);
    brass(m, 0.5f, 0.6f, note(E5), 0.2f);
    for (int i = 0; i < 6; ++i)
        chime(m, 0.5f + i * 0.07f, note(C6 + (i % 3) * 4 + 12), 0.08f, 0.2f);
    return m.Finish(0.75f);
}

MgPcm lose() {
    Mix m;
    const int notes[] = {A4, G4, F4, E4};
    for (int i = 0; i < 4; ++i)
        brass(m, i * 0.26f, i == 3 ? 0.7f : 0.22f, note(notes[i] - 12), 0.4f);
    // Starts with the last note, at 3 * 0.26 = 0.78 s, on the same pitch, then slides two
    // semitones down while the brass holds, so the two drift apart sourly.
    tone(m, 0.78f, 0.9f, note(E4 - 12), note(E4 - 14), 0.25f, 0.4f, 0.4f);
    return m.Finish(0.7f);
}

MgPcm whistle() {
    // A referee's whistle: a bright tone with the pea's fast warble and breath.
    Mix m;
    float* out = m.At(0, 0.75f);
    const size_t n = m.Count(0.75f);
    Noise noise(77);
    BandPass bp;
    float phase = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float t = i / Rate;
        const float env =
            std::min(1.0f, t / 0.02f) * (t > 0.62f ? std::exp(-(t - 0.62f) / 0.03f) : 1.0f);
        // The same 38 Hz swing moves loudness and pitch together: the tone's gain runs between 0.8
        // and 1.2 and its frequency between 2780 and 3020 Hz.
        const float warble = 1.0f + 0.5f * std::sin(2 * Pi * 38.0f * t);
        phase += 2 * Pi * (2900.0f + 120.0f * std::sin(2 * Pi * 38.0f * t)) / Rate;
        out[i] += env * (0.7f * std::sin(phase) * (0.6f + 0.4f * warble) +
                         0.3f * bp.Run(noise.Next(), 2900.0f, 3.0f));
    }
    return m.Finish(0.6f);
}

MgPcm go(int n) {
    // Each further go climbs higher and adds a note, so the player hears the stakes rise.
    Mix m;
    // The first go is a plain chord over a low thump; the climbing run below is for n from 1.
    if (n == 0) {
        brass(m, 0.0f, 0.35f, note(C4), 0.4f);
        brass(m, 0.0f, 0.35f, note(G4), 0.3f);
        brass(m, 0.0f, 0.35f, note(C5), 0.3f);
        noiseBand(m, 0.0f, 0.3f, 180.0f, 90.0f, 1.0f, 0.9f, 0.002f, 0.08f, 5);
        return m.Finish(0.7f);
    }
    const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    const int root = C4 + (n - 1);
    // For n = 3 the root is C4 + 2 and five notes, 0 to 9 semitones above it, lead to a held pair
    // at 0.375 s. From n = 6 the count stays at 8 and only the root climbs, which also keeps the
    // index within `scale`.
    const int count = std::min(2 + n, 8);
    float at = 0.0f;
    for (int i = 0; i < count; ++i) {
        brass(m, at, 0.08f, note(root + scale[i]), 0.3f);
        at += 0.075f;
    }
    brass(m, at, 0.45f, note(root + scale[count - 1]), 0.35f);
    // Five semitones under the top note, a fourth, to fill out the held end.
    brass(m, at, 0.45f, note(root + scale[count - 1] - 5), 0.22f);
    noiseBand(m, at, 0.2f, 200.0f, 100.0f, 1.0f, 0.6f, 0.002f, 0.06f, 9 + n);
    return m.Finish(0.75f);
}

MgPcm paytable() {
    Mix m;
    const int notes[] = {G4, C5, E5};
    for (int i = 0; i < 3; ++i)
        brass(m, i * 0.1f, 0.09f, note(notes[i]), 0.35f);
    for (int v : {C5, E5, G5, C6})
        brass(m, 0.3f, 0.7f, note(v), 0.2f);
    // A faint high hiss over the chord adds shimmer.
    noiseBand(m, 0.3f, 0.4f, 7000.0f, 5000.0f, 0.7f, 0.15f, 0.002f, 0.2f, 31);
    return m.Finish(0.75f);
}

MgPcm bomb() {
    Mix m;
    float* out = m.At(0, 1.2f);
    const size_t n = m.Count(1.2f);
    Noise noise(101);
    OnePole lp;
    float phase = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float t = i / Rate;
        // The cutoff falls from 3120 Hz towards 120 Hz within a few tenths of a second, so a sharp
        // blast turns into a rumble; below it the sine sinks from 98 Hz towards 28 Hz.
        const float cutoff = 120.0f + 3000.0f * std::exp(-t / 0.08f);
        const float rumble = lp.Low(noise.Next(), cutoff) * std::exp(-t / 0.35f);
        phase += 2 * Pi * (70.0f * std::exp(-t / 0.4f) + 28.0f) / Rate;
        out[i] += 1.6f * rumble + 0.8f * std::sin(phase) * std::exp(-t / 0.3f);
    }
    return m.Finish(0.95f);
}

MgPcm bbuck() {
    // The comic deflating "bbuck" of a stuck pile.
    Mix m;
    // The fall from 260 to 80 Hz makes the deflating; strong harmonics give it a buzz.
    tone(m, 0.0f, 0.32f, 260.0f, 80.0f, 0.8f, 0.12f, 0.6f);
    slap(m, 0.0f, 1.0f, 0.8f, 13);
    return m.Finish(0.8f);
}

MgPcm jjock() {
    // A kiss: a quick rising pop.
    Mix m;
    tone(m, 0.0f, 0.09f, 500.0f, 1900.0f, 0.8f, 0.03f, 0.2f);
    noiseBand(m, 0.0f, 0.03f, 3000.0f, 5000.0f, 1.2f, 0.5f, 0.0005f, 0.005f, 17);
    // Enters just before the pop ends at 0.09 s, so the rise lands on a clear note.
    chime(m, 0.08f, note(E6), 0.25f, 0.2f);
    return m.Finish(0.7f);
}

MgPcm getBbuck() {
    Mix m;
    const int notes[] = {B5, E6, B5, E6, G6};
    // Two notes alternate and the fifth goes higher; the slap under the first ties the tune to the
    // card.
    for (int i = 0; i < 5; ++i)
        chime(m, i * 0.07f, note(notes[i]), 0.4f, 0.18f);
    slap(m, 0.0f, 0.9f, 1.0f, 21);
    return m.Finish(0.75f);
}

MgPcm ddadak() {
    // Two sharp knocks of wood: "tta-dak".
    Mix m;
    for (int i = 0; i < 2; ++i) {
        const float at = i * 0.13f;
        // The second knock is lower. Partials that die within hundredths of a second and a
        // half-millisecond attack make it wood rather than a bell.
        bell(m, at, 0.12f, i ? 1250.0f : 1500.0f, 0.7f,
             {{{1.0f, 1.0f, 0.018f}}, {{2.7f, 0.4f, 0.008f}}}, 0.0005f);
        slap(m, at, 0.6f, 1.2f, 60 + i);
    }
    return m.Finish(0.85f);
}

MgPcm sseul() {
    // A sweep of the floor: a long brushed swish rising to a sparkle.
    Mix m;
    float* out = m.At(0, 0.75f);
    const size_t n = m.Count(0.75f);
    Noise noise(131);
    BandPass bp;
    for (size_t i = 0; i < n; ++i) {
        const float t = i / Rate / 0.75f;
        // The swell is complete at t = 1/1.2, about 0.63 s; the min holds the sine at its zero
        // from there instead of letting it go negative.
        const float env = std::sin(Pi * std::min(1.0f, t * 1.2f));
        // The centre rises by equal ratios, from 350 Hz through about 1485 Hz halfway to 6300 Hz.
        out[i] += env * bp.Run(noise.Next(), 350.0f * std::pow(18.0f, t), 1.2f);
    }
    for (int i = 0; i < 5; ++i)
        chime(m, 0.45f + i * 0.05f, note(C6 + 2 * i + 12), 0.05f, 0.15f);
    return m.Finish(0.7f);
}

MgPcm levelUp() {
    Mix m;
    const int notes[] = {C5, D5, E5, G5, A5, C6};
    for (int i = 0; i < 6; ++i)
        brass(m, i * 0.08f, 0.07f, note(notes[i]), 0.3f);
    for (int v : {C5, E5, G5, C6, E6})
        brass(m, 0.5f, 0.9f, note(v), 0.16f);
    for (int i = 0; i < 10; ++i)
        chime(m, 0.5f + i * 0.06f, note(C6 + 12 + (i * 5) % 12), 0.06f, 0.2f);
    return m.Finish(0.8f);
}

MgPcm myTurn() {
    Mix m;
    chime(m, 0.0f, note(A5), 0.4f, 0.25f);
    chime(m, 0.1f, note(E6), 0.35f, 0.35f);
    return m.Finish(0.45f);
}

MgPcm jackpot() {
    // The big game: a drum roll swelling into a full fanfare.
    Mix m;
    for (int i = 0; i < 16; ++i) {
        const float at = i * 0.04f;
        // Strokes of 80 ms every 40 ms overlap into a roll, and the level grows from 1.4 to 4.4
        // for the swell.
        noiseBand(m, at, 0.08f, 320.0f, 180.0f, 1.5f, 1.4f + 0.2f * i, 0.001f, 0.03f, 200 + i);
    }
    const int notes[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i)
        brass(m, 0.66f + i * 0.12f, 0.1f, note(notes[i]), 0.35f);
    // The chord falls on the next beat of the fanfare, 0.66 + 3 * 0.12 = 1.02 s, together with the
    // hiss and the low thump below.
    for (int v : {C4, G4, C5, E5, G5, C6})
        brass(m, 1.02f, 1.0f, note(v), 0.14f);
    noiseBand(m, 1.02f, 0.8f, 6000.0f, 4000.0f, 0.6f, 0.3f, 0.002f, 0.3f, 250);
    tone(m, 1.02f, 0.6f, 90.0f, 50.0f, 0.5f, 0.2f);
    for (int i = 0; i < 8; ++i)
        chime(m, 1.05f + i * 0.08f, note(C6 + 12 + (i * 7) % 12), 0.06f, 0.25f);
    return m.Finish(0.85f);
}

MgPcm subGame() {
    // The duel: a gong and a short pentatonic phrase on plucked strings.
    Mix m;
    // Partials at uneven multiples of 98 Hz make the gong's clang; the higher ones fade first and
    // leave the hum under the strings.
    bell(m, 0.0f, 1.8f, 98.0f, 0.6f,
         {{{1.0f, 1.0f, 0.8f}},
          {{1.48f, 0.6f, 0.6f}},
          {{2.03f, 0.4f, 0.5f}},
          {{2.74f, 0.3f, 0.3f}},
          {{3.9f, 0.15f, 0.2f}}},
         0.004f);
    const int phrase[] = {D5 - 12, E5 - 12, G5 - 12, A5 - 12, D5};
    // The phrase climbs to D5, which is held twice as long as the notes before it.
    for (int i = 0; i < 5; ++i)
        pluck(m, 0.25f + i * 0.16f, i == 4 ? 1.0f : 0.5f, note(phrase[i]), 0.5f, 300 + i);
    return m.Finish(0.8f);
}
}  // namespace

const char* MgSoundSynth::Name(int type) {
    // Type 0 is turned away along with those out of range, before the array is indexed.
    if (type <= 0 || type >= NumTypes) return "";
    return Names[static_cast<size_t>(type)];
}

MgPcm MgSoundSynth::Effect(int type) {
    switch (type) {
        case 1:
            return cardHit(false);
        case 2:
            return cardHit(true);
        case 3:
            return cardNoHit(false);
        case 4:
            return cardNoHit(true);
        case 5:
            return cardMove();
        case 6:
            return question();
        case 7:
            return notification();
        case 8:
            return click();
        case 9:
            return wave();
        case 10:
            return win();
        case 11:
            return lose();
        case 12:
            return whistle();
        case 23:
            return paytable();
        case 24:
            return bomb();
        case 25:
            return bbuck();
        case 26:
            return jjock();
        case 27:
            return getBbuck();
        case 28:
            return ddadak();
        case 29:
            return sseul();
        case 30:
            return levelUp();
        case 31:
            return myTurn();
        case 32:
            return jackpot();
        case 33:
            return subGame();
        default:
            // Types 13 to 22 become go(0) to go(9). Any other type without a case, 0 included,
            // yields no samples but still a valid rate.
            if (type >= 13 && type <= 22) return go(type - 13);
            MgPcm empty;
            empty.sampleRate = SampleRate;
            return empty;
    }
}
