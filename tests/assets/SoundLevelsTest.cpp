// Decodes every sound the asset build wrote, as the game's mixer would, and checks what a player
// hears: the mix (K-weighted and gated loudness, in LUFS: tools/assetgen/src/audio/Loudness.h),
// no clipping, loops that join without a jump, one-shots that start and stop without a click, and
// spoken lines at a child's pitch.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio/Loudness.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = PELLWICK_ASSETS_DIR;
const fs::path kSources = PELLWICK_ASSET_SOURCES;

struct OggFile {
    OggVorbis_File file{};
    bool open = false;
    explicit OggFile(const fs::path& path) { open = ov_fopen(path.c_str(), &file) == 0; }
    ~OggFile() {
        if (open) ov_clear(&file);
    }
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;
};

assetgen::Wave decode(const fs::path& path) {
    assetgen::Wave wave;
    OggFile ogg(path);
    if (!ogg.open) {
        ADD_FAILURE() << "not a readable Ogg Vorbis file: " << path;
        return wave;
    }
    const vorbis_info* info = ov_info(&ogg.file, -1);
    EXPECT_EQ(info->channels, 1) << path;
    wave.rate = static_cast<int>(info->rate);
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        const long count = ov_read_float(&ogg.file, &channels, 4096, &section);
        if (count <= 0) {
            EXPECT_EQ(count, 0) << "decoding failed in " << path;
            break;
        }
        wave.samples.insert(wave.samples.end(), channels[0], channels[0] + count);
    }
    return wave;
}

std::vector<std::vector<std::string>> readRows(const fs::path& path) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Every sound by the name the game plays, decoded once.
const std::map<std::string, assetgen::Wave>& sounds() {
    static const std::map<std::string, assetgen::Wave> all = [] {
        std::map<std::string, assetgen::Wave> decoded;
        std::istringstream manifest([] {
            std::ifstream in(kAssets / "manifest.tsv");
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }());
        for (std::string line; std::getline(manifest, line);) {
            const auto tab = line.find('\t');
            const std::string path = line.substr(tab + 1);
            if (fs::path(path).extension() == ".ogg") decoded[line.substr(0, tab)] = decode(kAssets / path);
        }
        return decoded;
    }();
    return all;
}

const assetgen::Wave& sound(const std::string& name) {
    const auto found = sounds().find(name);
    if (found == sounds().end()) {
        static const assetgen::Wave none;
        ADD_FAILURE() << "no sound " << name;
        return none;
    }
    return found->second;
}

bool scoreLoops(const fs::path& score) {
    for (const auto& row : readRows(score)) {
        if (row[0] == "loop 1") return true;
    }
    return false;
}

// The names of the sounds that play over and over, and of those that play once, from the sources.
std::set<std::string> namesThatLoop(bool loop) {
    std::set<std::string> names;
    for (const auto& row : readRows(kSources / "sounds" / "effects.tsv")) {
        if ((row.at(3) == "1") == loop) names.insert(row.at(0));
    }
    for (const auto& row : readRows(kSources / "music" / "music.tsv")) {
        if (scoreLoops(kSources / "music" / row.at(1)) == loop) names.insert(row.at(0));
    }
    return names;
}

// The mix by kind: spoken lines, background music (the scores that loop), effects (the rest).
enum class Kind { Line, Music, Effect };
Kind kindOf(const std::string& name) {
    static const std::set<std::string> lines = [] {
        std::set<std::string> names;
        for (const auto& row : readRows(kSources / "voice" / "lines.tsv")) names.insert(row.at(0));
        return names;
    }();
    static const std::set<std::string> music = [] {
        std::set<std::string> names;
        for (const auto& row : readRows(kSources / "music" / "music.tsv"))
            if (scoreLoops(kSources / "music" / row.at(1))) names.insert(row.at(0));
        return names;
    }();
    if (lines.count(name) != 0) return Kind::Line;
    return music.count(name) != 0 ? Kind::Music : Kind::Effect;
}

struct Span {
    double quietest = 1e9, loudest = -1e9;
    std::string quietName, loudName;
    void add(const std::string& name, double lufs) {
        if (lufs < quietest) quietest = lufs, quietName = name;
        if (lufs > loudest) loudest = lufs, loudName = name;
    }
};

// A line is heard over the music and over the effects; sounds of one kind match each other.
TEST(SoundLevels, LinesStandAboveTheEffectsAndWellAboveTheMusic) {
    ASSERT_GT(sounds().size(), 30u);
    std::map<Kind, Span> spans;
    for (const auto& [name, wave] : sounds()) {
        const double lufs = assetgen::loudness(wave);
        ASSERT_TRUE(std::isfinite(lufs)) << name << " is silent";
        spans[kindOf(name)].add(name, lufs);
    }
    ASSERT_EQ(spans.size(), 3u) << "lines, music and effects all among the sounds";
    for (const auto& [kind, span] : spans)
        EXPECT_LE(span.loudest - span.quietest, 2.0)
            << span.loudName << " at " << span.loudest << " LUFS, " << span.quietName << " at " << span.quietest;
    const Span& lines = spans[Kind::Line];
    const Span& music = spans[Kind::Music];
    const Span& effects = spans[Kind::Effect];
    EXPECT_GE(lines.quietest - music.loudest, 6.0) << lines.quietName << " over " << music.loudName;
    EXPECT_GT(lines.quietest - effects.loudest, 0.0) << lines.quietName << " over " << effects.loudName;
    EXPECT_LE(lines.loudest - effects.quietest, 5.0) << effects.quietName << " is not far under the lines";
    EXPECT_GT(effects.quietest - music.loudest, 0.0) << effects.quietName << " over " << music.loudName;
}

TEST(SoundLevels, NoSoundClips) {
    for (const auto& [name, wave] : sounds()) {
        EXPECT_LT(assetgen::peakLevel(wave), 0.99f) << name;
    }
}

// The largest step and the largest bend (change of slope) between neighbouring samples.
struct Roughness {
    float step = 0, bend = 0;
};

Roughness roughness(std::vector<float>::const_iterator from, std::vector<float>::const_iterator to) {
    Roughness r;
    for (auto i = from + 2; i < to; ++i) {
        r.step = std::max(r.step, std::abs(*i - *(i - 1)));
        r.bend = std::max(r.bend, std::abs(*i - 2 * *(i - 1) + *(i - 2)));
    }
    return r;
}

// At the seam the loop's last samples run on into its first: the step across it, and the bends
// on either side of it, must be like those in the ten milliseconds before and after it (the
// smoother side counts: a note starting on the first beat makes the other side rough). A loop
// cut anywhere else, or one whose ringing notes stop at the end instead of sounding on into the
// start, jumps by far more.
TEST(SoundLoops, LoopsJoinWithoutAJump) {
    const auto looping = namesThatLoop(true);
    ASSERT_TRUE(looping.count("BGM.mp3"));
    for (const std::string& name : looping) {
        const auto& s = sound(name).samples;
        const auto around = static_cast<long>(0.01 * sound(name).rate);
        ASSERT_GT(static_cast<long>(s.size()), 4 * around) << name;
        const Roughness before = roughness(s.end() - around, s.end()), after = roughness(s.begin(), s.begin() + around);
        const float step = std::min(before.step, after.step), bend = std::min(before.bend, after.bend);
        const float jump = std::abs(s.front() - s.back());
        const float bendAtEnd = std::abs(s.front() - 2 * s.back() + s[s.size() - 2]);
        const float bendAtStart = std::abs(s[1] - 2 * s.front() + s.back());
        EXPECT_LE(jump, 2 * step) << name << ": the seam jumps";
        EXPECT_LE(std::max(bendAtEnd, bendAtStart), 4 * bend) << name << ": the slopes at the seam disagree";
    }
}

TEST(SoundOneShots, StartAndStopAtSilenceWithASoftAttack) {
    const auto once = namesThatLoop(false);
    ASSERT_TRUE(once.count("pellwick.mp3"));
    for (const std::string& name : once) {
        const auto& wave = sound(name);
        ASSERT_GT(wave.samples.size(), 100u) << name;
        EXPECT_LT(std::abs(wave.samples.front()), 0.01f) << name;
        EXPECT_LT(std::abs(wave.samples.back()), 0.01f) << name;
        const auto firstMillisecond = wave.samples.begin() + wave.rate / 1000;
        const float rise = std::abs(*std::max_element(wave.samples.begin(), firstMillisecond,
                                                      [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_LT(rise, 0.25f * assetgen::peakLevel(wave)) << name << " starts with a click";
    }
}

// The fundamental of each voiced 40 ms frame by autocorrelation (120 to 700 Hz), frames under
// a twentieth of the peak or without a clear period left out.
std::vector<double> voicedPitches(const assetgen::Wave& wave) {
    const auto& s = wave.samples;
    const std::size_t frame = static_cast<std::size_t>(0.04 * wave.rate);
    const std::size_t shortest = static_cast<std::size_t>(wave.rate / 700), longest = static_cast<std::size_t>(wave.rate / 120);
    const float floor = 0.05f * assetgen::peakLevel(wave);
    std::vector<double> pitches;
    for (std::size_t start = 0; start + frame + longest < s.size(); start += frame / 2) {
        double energy = 0;
        for (std::size_t i = 0; i < frame; ++i) energy += static_cast<double>(s[start + i]) * s[start + i];
        if (std::sqrt(energy / static_cast<double>(frame)) < floor) continue;
        double best = 0;
        std::size_t bestLag = 0;
        for (std::size_t lag = shortest; lag <= longest; ++lag) {
            double sum = 0;
            for (std::size_t i = 0; i < frame; ++i) sum += static_cast<double>(s[start + i]) * s[start + i + lag];
            if (sum > best) best = sum, bestLag = lag;
        }
        if (best > 0.5 * energy) pitches.push_back(wave.rate / static_cast<double>(bestLag));
    }
    return pitches;
}

TEST(SoundVoice, SpokenLinesHaveAChildsPitch) {
    // Children speak at about 250 to 350 Hz; women at about 200, men at about 120.
    for (const auto& row : readRows(kSources / "voice" / "lines.tsv")) {
        auto pitches = voicedPitches(sound(row.at(0)));
        ASSERT_GE(pitches.size(), 10u) << row[0] << " has hardly any voiced sound";
        std::nth_element(pitches.begin(), pitches.begin() + static_cast<long>(pitches.size() / 2), pitches.end());
        const double median = pitches[pitches.size() / 2];
        EXPECT_GE(median, 225) << row[0];
        EXPECT_LE(median, 400) << row[0];
    }
    // The scream when the drill touches is heard only if it lasts.
    const assetgen::Wave& scream = sound("Eeeeeh !!!.mp3");
    EXPECT_GE(static_cast<double>(scream.samples.size()) / scream.rate, 0.4);
}

}  // namespace
