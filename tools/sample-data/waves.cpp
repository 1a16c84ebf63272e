// The game's sound effects, synthesised: clicks, engines, aircraft, guns, explosions, weather and
// short music stings, each a mono 16-bit PCM wave file.
#include "waves.h"

#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace qvk::sample {

namespace {

// Samples per second, shared by the generators and the wave header. Lengths come from seconds *
// rate cut to a whole number, so 0.05 s gives 1102 samples.
constexpr int rate = 22050;
constexpr float pi = 3.14159265f;

using Samples = std::vector<float>;

// A xorshift generator whose sequence depends on the seed alone, so a recipe gives the same
// samples on each run. A zero state would stay zero through the shifts; the + 1 makes seed 0 start
// from state 1.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float next() // white noise in [-1, 1]
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Keeps the low 24 bits, which a float holds exactly: 0 maps to -1 and 0xFFFFFF to just
        // under 1.
        return static_cast<float>(state_ & 0xFFFFFF) / 8388608.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// Mixes `s` into `into` from the given time, growing the target with silence where needed and
// never shortening it. Overlapping parts simply sum and may pass 1, since write_wave scales the
// result later. The time must not be negative, because it is converted to an unsigned index.
void add(Samples& into, const Samples& s, float at_seconds, float gain = 1.0f)
{
    size_t start = static_cast<size_t>(at_seconds * rate);
    if (into.size() < start + s.size()) into.resize(start + s.size(), 0.0f);
    for (size_t i = 0; i < s.size(); ++i) into[start + i] += s[i] * gain;
}

// A tone with a few harmonics and an attack-decay envelope.
Samples tone(float freq, float seconds, float decay, float brightness = 0.4f)
{
    Samples s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        // Rises over the first 5 ms so the tone does not begin with a hard step, then falls to
        // about 37% after 1 / decay seconds. With decay 80, a 0.05 s click ends near 2%.
        float env = std::min(1.0f, t * 200.0f) * std::exp(-t * decay);
        // The second harmonic is scaled by brightness and the third by its square: 0.4 gives 0.4
        // and 0.16, while 0.9 gives 0.9 and 0.81, a much harsher sound.
        float v = std::sin(2 * pi * freq * t) + brightness * std::sin(4 * pi * freq * t) +
                  brightness * brightness * std::sin(6 * pi * freq * t);
        s[i] = v * env * 0.5f;
    }
    return s;
}

// Filtered noise: low cut-off gives rumbles and booms, high cut-off hiss and rain.
Samples noise_burst(uint32_t seed, float seconds, float decay, float cutoff_hz, float attack = 400.0f)
{
    Noise n(seed);
    Samples s(static_cast<size_t>(seconds * rate));
    // Coefficient of a one-pole low-pass filter. A 110 Hz cut-off gives about 0.97, so y follows
    // the noise slowly; 5000 Hz gives about 0.24 and lets most of it through.
    float a = std::exp(-2 * pi * cutoff_hz / rate), y = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        y = (1 - a) * n.next() + a * y;
        // A low cut-off removes most of the noise's energy, so the gain is higher below 800 Hz. It
        // steps rather than slides: battle bursts at 720 Hz (variant 1) get 4, those at 840 Hz
        // (variant 2) get 1.5, which shifts their balance against the deep boom.
        s[i] = y * std::min(1.0f, t * attack) * std::exp(-t * decay) * (cutoff_hz < 800 ? 4.0f : 1.5f);
    }
    return s;
}

// An engine: a buzzing fundamental whose pitch wobbles, with a noise layer.
Samples engine(uint32_t seed, float freq, float seconds, float wobble_hz, float growl)
{
    Noise n(seed);
    Samples s(static_cast<size_t>(seconds * rate));
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float f = freq * (1 + 0.06f * std::sin(2 * pi * wobble_hz * t));
        // The phase is summed sample by sample because the frequency changes; computing it as f *
        // t would bend the pitch further as t grows.
        phase += 2 * pi * f / rate;
        float saw = std::fmod(phase / (2 * pi), 1.0f) * 2 - 1;
        // Fades in and out over a sixth of a second each, so a 1.2 s engine is at full level from
        // about 0.17 to 1.03 s.
        float env = std::min(1.0f, t * 6) * std::min(1.0f, (seconds - t) * 6);
        s[i] = (0.6f * saw + growl * n.next()) * env * 0.5f;
    }
    return s;
}

// Aircraft: a propeller drone that swells and fades (Doppler-like pitch fall), or a jet roar.
Samples aircraft(uint32_t seed, float freq, float seconds, bool jet)
{
    Noise n(seed);
    Samples s(static_cast<size_t>(seconds * rate));
    float phase = 0, y = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / rate, u = t / seconds;
        // Falls in a straight line from 115% to 85% of the given pitch: 120 Hz starts at 138 and
        // ends near 102.
        float f = freq * (1.15f - 0.3f * u);
        phase += 2 * pi * f / rate;
        y = 0.92f * y + 0.08f * n.next();
        // Half a sine wave over the whole length: silent at both ends and loudest in the middle,
        // whatever the duration.
        float env = std::sin(pi * u);
        // The jet is mainly smoothed noise with a faint tone at three times the phase; the
        // propeller is mainly the drone and its octave, with less noise.
        s[i] =
            (jet ? 3.0f * y + 0.15f * std::sin(phase * 3) : 0.5f * std::sin(phase) + 0.3f * std::sin(phase * 2) + y) *
            env * 0.6f;
    }
    return s;
}

// Each shot takes its own seed, so no two are copies, and spacing below 0.35 s lets their tails
// overlap. Each shot is 4% of full level quieter than the one before, so the tenth plays at 0.64;
// the gain would reach zero at the 26th, which limits how many shots make sense.
Samples gunfire(uint32_t seed, int shots, float spacing, float cutoff, float decay)
{
    Samples s;
    for (int i = 0; i < shots; ++i)
        add(s, noise_burst(seed + i, 0.35f, decay, cutoff, 2000), i * spacing, 1.0f - 0.04f * i);
    return s;
}

// A melody from a scale: notes in semitones above the root, each a quarter of `beat` seconds long.
Samples melody(float root, const std::vector<int>& notes, float beat, float decay, float brightness)
{
    Samples s;
    float at = 0;
    for (int n : notes) {
        // Values of -100 or less are rests, such as the -999 in the intro: nothing is added but
        // the time still advances by a beat. Small negatives are real notes below the root.
        if (n > -100) {
            // Twelve semitones double the frequency, so note 7 on a 196 Hz root is about 294 Hz.
            // Notes start one beat apart but ring for three, so neighbours overlap.
            add(s, tone(root * std::pow(2.0f, n / 12.0f), beat * 3, decay, brightness), at, 0.6f);
            // The same note an octave lower and quieter, to give the tune some body.
            add(s, tone(root * std::pow(2.0f, (n - 12) / 12.0f), beat * 3, decay, brightness), at, 0.25f);
        }
        at += beat;
    }
    return s;
}

// FNV-1a hash of the name. It gives each effect its own noise and stays the same between runs, so
// regenerated files do not change. Renaming an effect therefore changes its noise too.
uint32_t seed_of(const std::string& name)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// Picks the recipe by testing the name from top to bottom; the first match wins, so the order
// matters. Exact comparisons and substring tests are mixed, and a narrow name must come before a
// broader one that it contains. A new name containing "war" or "battle", for instance, is caught
// by those tests before it reaches anything below them. The name must not be empty, as its last
// character is read.
Samples make_sound(const std::string& name)
{
    uint32_t seed = seed_of(name);
    auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
    // A trailing digit numbers the variant and shifts pitch, count or timing in many recipes;
    // without one it is 0.
    int variant = std::isdigit(static_cast<unsigned char>(name.back())) ? name.back() - '0' : 0;
    // The last digit alone would read battle10 as variant 0.
    if (has("battle10")) variant = 10;
    float v = static_cast<float>(variant);

    // Interface sounds.
    if (name == "click") return tone(1800, 0.05f, 80, 0.2f);
    if (name == "button_click") return tone(1200, 0.07f, 60, 0.5f);
    if (name == "hover_click") return tone(2600, 0.03f, 140, 0.1f);
    if (name == "menu_selection") {
        Samples s = tone(900, 0.06f, 70);
        add(s, tone(1350, 0.08f, 60), 0.05f);
        return s;
    }
    if (name == "chat") {
        Samples s = tone(1320, 0.1f, 30);
        add(s, tone(1760, 0.12f, 30), 0.1f);
        return s;
    }
    if (name == "notify") {
        Samples s = tone(880, 0.15f, 20);
        add(s, tone(660, 0.2f, 20), 0.15f);
        return s;
    }
    if (name == "timer") {
        Samples s;
        for (int i = 0; i < 4; ++i) add(s, tone(1000, 0.05f, 90), i * 0.25f);
        return s;
    }
    if (name == "report") return melody(523, {0, 4, 7}, 0.09f, 12, 0.3f);
    if (name == "mpp_collection") {
        Samples s;
        // The pitch cycles through 2000, 2300 and 2600 Hz twice, for a jingle of six coins.
        for (int i = 0; i < 6; ++i) add(s, tone(2000 + 300 * (i % 3), 0.08f, 50, 0.6f), i * 0.06f);
        return s;
    }

    // Music stings and themes.
    if (name == "intro") return melody(196, {0, 7, 12, 10, 7, 5, 7, -999, 0, 3, 7, 12}, 0.22f, 3, 0.5f);
    if (name == "theme") return melody(220, {0, 2, 3, 7, 5, 3, 2, 0, -2, 0}, 0.25f, 3, 0.45f);
    if (name == "credits") return melody(262, {0, 4, 7, 12, 11, 7, 4, 5, 9, 12}, 0.24f, 3, 0.35f);
    if (name == "load") return melody(174, {0, 5, 7, 5, 0, 5, 7, 12}, 0.2f, 4, 0.4f);
    if (name == "game_over") return melody(147, {12, 10, 7, 3, 0}, 0.35f, 2, 0.5f);
    if (name == "liberation") return melody(294, {0, 4, 7, 12, 7, 12}, 0.16f, 5, 0.5f);
    if (name == "coup") return melody(185, {0, 1, 0, -1, 0, 6}, 0.14f, 6, 0.6f);
    // Variant 1 has its own root and notes; any other number shares the second tune.
    if (has("war"))
        return melody(variant == 1 ? 110.0f : 123.0f,
                      variant == 1 ? std::vector<int>{0, 0, 3, 0, 7, 6} : std::vector<int>{0, 5, 3, 8, 7, 0}, 0.18f, 4,
                      0.7f);
    // Must come before the plain "capital" test, which would match these names too. Root and notes
    // are chosen separately, so a name with both "middle" and "eastern" gets the 220 Hz root with
    // the "middle" notes.
    if (has("capital_")) {
        float root = has("western") ? 330.0f : has("eastern") ? 220.0f : 247.0f;
        return melody(root,
                      has("middle")    ? std::vector<int>{0, 1, 4, 5, 7, 8}
                      : has("western") ? std::vector<int>{0, 4, 7, 12}
                                       : std::vector<int>{0, 3, 7, 10},
                      0.15f, 5, 0.4f);
    }
    // The variant raises the tune by that many semitones: 3 moves the root from 196 to about 233
    // Hz.
    if (has("capital")) return melody(196.0f * std::pow(2.0f, v / 12.0f), {0, 4, 7, 12, 7}, 0.14f, 5, 0.45f);
    if (has("city_")) {
        Samples s = noise_burst(seed, 1.0f, 2, 3000, 10); // street bustle
        add(s, melody(has("western") ? 392.0f : has("eastern") ? 262.0f : 294.0f, {0, 7}, 0.3f, 6, 0.2f), 0.1f, 0.5f);
        return s;
    }
    if (name == "village") {
        Samples s = tone(660, 0.8f, 3, 0.8f);
        add(s, tone(495, 0.8f, 3, 0.8f), 0.4f);
        return s;
    } // church bell
    if (name == "port") {
        Samples s = engine(seed, 70, 1.2f, 0.5f, 0.1f);
        add(s, tone(180, 0.9f, 2, 0.2f), 0.1f);
        return s;
    } // horn
    if (name == "oil") return noise_burst(seed, 0.8f, 3, 400, 30);
    if (name == "mine") {
        Samples s;
        for (int i = 0; i < 5; ++i) add(s, tone(300 + 40 * i, 0.1f, 40, 0.9f), i * 0.15f);
        return s;
    }

    // Weather.
    if (name == "rain") return noise_burst(seed, 1.5f, 0.5f, 5000, 8);
    if (name == "winter") return aircraft(seed, 60, 1.6f, true); // wind
    if (name == "sandstorm") return noise_burst(seed, 1.5f, 0.6f, 1200, 5);
    // Also matches "sandstorm", which is why that name is handled above. The thunder comes 0.2 s
    // later per variant and can lengthen the sound past the rain.
    if (has("storm")) {
        Samples s = noise_burst(seed, 1.5f, 0.5f, 3000, 6);
        add(s, noise_burst(seed + 9, 1.0f, 3, 120), 0.3f + 0.2f * v);
        return s;
    }

    // Movement.
    if (has("tank_movement")) return engine(seed, 55 + 8 * v, 1.2f, 2.5f, 0.35f);
    if (name == "motorized_movement") return engine(seed, 85, 1.0f, 1.5f, 0.2f);
    if (name == "artillery_movement") return engine(seed, 65, 1.0f, 1.0f, 0.3f);
    if (name == "rocket_movement") return engine(seed, 75, 0.9f, 3.0f, 0.25f);
    if (has("hq_movement")) return engine(seed, 110 + 15 * v, 0.8f, 1.2f, 0.1f);
    if (has("corps_army_movement")) {
        Samples s;
        // A new seed per step keeps the footfalls from sounding identical.
        for (int i = 0; i < 8; ++i) add(s, noise_burst(seed + i, 0.12f, 30, 700 + 100 * v, 600), i * 0.14f);
        return s;
    } // marching
    if (name == "partisans_movement") {
        Samples s;
        for (int i = 0; i < 5; ++i) add(s, noise_burst(seed + i, 0.1f, 40, 1500, 800), i * 0.22f);
        return s;
    }
    if (name == "operational_movement") {
        Samples s;
        for (int i = 0; i < 8; ++i) add(s, noise_burst(seed + i, 0.1f, 30, 900, 900), i * 0.125f);
        add(s, tone(440, 0.5f, 3, 0.6f), 0.9f, 0.5f);
        return s;
    } // train
    if (name == "naval_movement") return engine(seed, 45, 1.4f, 0.3f, 0.5f);
    if (name == "sub_movement") return engine(seed, 38, 1.4f, 0.2f, 0.15f);
    if (name == "transport_movement" || name == "amphibious_transport")
        return engine(seed, name == "amphibious_transport" ? 60.0f : 50.0f, 1.3f, 0.4f, 0.45f);
    if (name == "sub_dives") {
        Samples s = noise_burst(seed, 1.2f, 1.5f, 400, 20);
        add(s, tone(600, 0.6f, 3, 0.1f), 0.3f, 0.5f);
        return s;
    }
    if (name == "jet_movement") return aircraft(seed, 90, 1.4f, true);
    if (has("air_fleet_movement")) return aircraft(seed, 120 + 20 * v, 1.3f, false);
    // Tested before "bomber_movement", which this name contains.
    if (has("tactical_bomber_movement")) return aircraft(seed, 95 + 15 * v, 1.4f, false);
    if (has("bomber_movement")) return aircraft(seed, 70 + 10 * v, 1.6f, false);
    if (name == "paratroops_transport") return aircraft(seed, 85, 1.5f, false);
    if (name == "paratroops_deployment") {
        Samples s = aircraft(seed, 85, 1.0f, false);
        for (int i = 0; i < 4; ++i) add(s, noise_burst(seed + i, 0.2f, 10, 2500, 200), 0.4f + i * 0.15f, 0.4f);
        return s;
    }

    // Combat.
    if (has("battle")) {
        Samples s;
        // Higher variants add bursts and raise their cut-off. The i % 3 term makes the rhythm
        // uneven: starts fall at 0, 0.11, 0.22, 0.27, 0.38 and 0.49 s.
        for (int i = 0; i < 6 + variant; ++i)
            add(s, noise_burst(seed + i, 0.3f, 14, 600 + 120 * v, 1500), 0.09f * i + 0.02f * (i % 3));
        add(s, noise_burst(seed + 99, 0.8f, 5, 150), 0.1f * v);
        return s;
    }
    if (has("artillery_attack")) return gunfire(seed, 3 + variant, 0.35f, 180, 7);
    if (has("rocket_attack")) {
        Samples s;
        for (int i = 0; i < 6; ++i) add(s, noise_burst(seed + i, 0.5f, 6, 2500, 30), 0.12f * i);
        add(s, noise_burst(seed, 0.8f, 5, 160), 0.8f);
        return s;
    }
    if (name == "anti_air_attack") return gunfire(seed, 8, 0.11f, 1400, 25);
    if (name == "anti_tank_attack") return gunfire(seed, 2, 0.5f, 500, 10);
    if (name == "naval_attack") return gunfire(seed, 4, 0.4f, 120, 5);
    if (name == "carrier_attack") {
        Samples s = aircraft(seed, 130, 1.0f, false);
        add(s, gunfire(seed, 3, 0.3f, 400, 9), 0.6f);
        return s;
    }
    if (name == "torpedo_attack") {
        Samples s = noise_burst(seed, 0.8f, 2, 900, 4);
        add(s, noise_burst(seed + 3, 1.0f, 4, 100), 0.8f);
        return s;
    }
    if (name == "depth_charge_attack") {
        Samples s;
        for (int i = 0; i < 3; ++i) add(s, noise_burst(seed + i, 0.7f, 5, 90), 0.35f * i);
        return s;
    }
    // The jet escorts and interceptors must be caught here, or the next test would give them
    // propellers. The first letter then selects the jet roar and its lower pitch.
    if (has("air_fleet_attack") || name == "jet_attack" || name == "jet_escorts" || name == "jet_interceptors") {
        Samples s = aircraft(seed, name[0] == 'j' ? 95.0f : 140.0f, 1.0f, name[0] == 'j');
        add(s, gunfire(seed, 10, 0.05f + 0.02f * v, 2500, 40), 0.3f);
        return s;
    }
    if (has("escorts") || has("interceptors")) {
        // Interceptors sound 40 Hz above escorts of the same variant: 215 against 175 Hz for
        // variant 1.
        Samples s = aircraft(seed, 150 + 25 * v + (has("escorts") ? 0 : 40), 1.0f, false);
        add(s, gunfire(seed, 6, 0.07f, 2200, 40), 0.35f);
        return s;
    }
    if (name == "jet_bomber") {
        Samples s = aircraft(seed, 80, 1.2f, true);
        add(s, noise_burst(seed, 0.9f, 4, 130), 0.7f);
        return s;
    }
    // Has to precede the "bomber_attack" test, which would also match.
    if (has("tactical_bomber_attack")) {
        Samples s = aircraft(seed, 110, 0.7f, false);
        add(s, noise_burst(seed, 0.8f, 5, 200 + 50 * v), 0.5f);
        return s;
    }
    if (has("bomber_attack")) {
        Samples s = aircraft(seed, 75, 0.8f, false);
        for (int i = 0; i < 3 + variant; ++i) add(s, noise_burst(seed + i, 0.7f, 5, 140), 0.5f + 0.2f * i);
        return s;
    }
    if (has("landing_casualty")) {
        Samples s = noise_burst(seed, 0.6f, 3, 1800, 15);
        add(s, gunfire(seed, 4 + variant, 0.12f, 1600, 30), 0.2f);
        return s;
    }
    if (has("fortification_destroyed")) {
        Samples s = noise_burst(seed, 1.2f, 3, 120 + 40 * v);
        add(s, noise_burst(seed + 7, 0.8f, 4, 2000, 50), 0.2f, 0.5f);
        return s;
    }
    if (name == "surface_raiders") {
        Samples s = engine(seed, 48, 0.8f, 0.3f, 0.4f);
        add(s, gunfire(seed, 3, 0.3f, 150, 6), 0.5f);
        return s;
    }
    if (name == "explosion") return noise_burst(seed, 1.8f, 2.2f, 110);

    // A name without a recipe ends the whole run of write_sounds; files written before it remain.
    throw std::runtime_error("no sound recipe for " + name);
}

// Scales the samples so the loudest reaches 26000, then writes header and data. Levels inside a
// recipe therefore set only the balance between its layers, not how loud the file is.
void write_wave(const std::string& path, const Samples& samples)
{
    // The small floor avoids dividing by zero when the samples are empty or silent.
    float peak = 0.001f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(samples[i] / peak * 26000.0f));

    const uint32_t data_bytes = static_cast<uint32_t>(pcm.size() * 2);
    std::vector<uint8_t> out;
    // Appends the low bytes of the value, least significant first, as RIFF requires: 0x1234 in two
    // bytes becomes 34 12.
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    put(36 + data_bytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    // Format 1 is PCM, followed by one channel. The byte rate, block size and bit depth below
    // depend on mono 16-bit samples and must change together with them.
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(data_bytes, 4);
    for (int16_t s : pcm) put(static_cast<uint16_t>(s), 2);

    write_bytes(path, out.data(), out.size());
}

} // namespace

// Runs each name through make_sound and write_wave in list order. The folder is joined with a
// slash, so it needs none at its end.
void write_sounds(const std::string& folder, const std::vector<std::string>& wave_names)
{
    for (const std::string& file : wave_names) {
        // Drops the last four characters without checking them, so names must end in an extension
        // like ".wav": "click.wav" looks up the recipe "click".
        std::string name = file.substr(0, file.size() - 4);
        Samples s = make_sound(name);
        // Every effect starts at once and stays within two seconds but for the music.
        write_wave(folder + "/" + file, s);
    }
}

} // namespace qvk::sample
