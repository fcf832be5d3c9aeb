// Decodes every sound the asset build wrote, as the game's mixer would, and checks what a player
// hears: the mix (K-weighted and gated loudness, in LUFS: tools/assetgen/src/audio/Loudness.h),
// no clipping, loops that join without a jump, one-shots that start and stop without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DecodedSounds.h"
#include "audio/Loudness.h"

namespace fs = std::filesystem;

namespace {

using decoded::kSources;
using decoded::readRows;
using decoded::sound;
using decoded::sounds;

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

// The mix by kind: spoken lines, background music (the scores that loop), the tools' loops and
// the one-shot effects.
enum class Kind { Line, Music, Loop, Effect };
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
    static const std::set<std::string> loops = namesThatLoop(true);
    if (lines.count(name) != 0) return Kind::Line;
    if (music.count(name) != 0) return Kind::Music;
    return loops.count(name) != 0 ? Kind::Loop : Kind::Effect;
}

struct Span {
    double quietest = 1e9, loudest = -1e9;
    std::string quietName, loudName;
    void add(const std::string& name, double lufs) {
        if (lufs < quietest) quietest = lufs, quietName = name;
        if (lufs > loudest) loudest = lufs, loudName = name;
    }
};

// A line is heard over the music, over a tool that runs while it is said (the drill's whine, the
// brush) and over the effects; sounds of one kind match each other.
TEST(SoundLevels, LinesStandAboveTheEffectsAndWellAboveTheLoopsAndTheMusic) {
    ASSERT_GT(sounds().size(), 30u);
    std::map<Kind, Span> spans;
    for (const auto& [name, wave] : sounds()) {
        const double lufs = assetgen::loudness(wave);
        ASSERT_TRUE(std::isfinite(lufs)) << name << " is silent";
        spans[kindOf(name)].add(name, lufs);
    }
    ASSERT_EQ(spans.size(), 4u) << "lines, music, loops and one-shot effects all among the sounds";
    for (const auto& [kind, span] : spans)
        EXPECT_LE(span.loudest - span.quietest, 2.0)
            << span.loudName << " at " << span.loudest << " LUFS, " << span.quietName << " at " << span.quietest;
    const Span& lines = spans[Kind::Line];
    const Span& music = spans[Kind::Music];
    const Span& loops = spans[Kind::Loop];
    const Span& effects = spans[Kind::Effect];
    EXPECT_GE(lines.quietest - music.loudest, 6.0) << lines.quietName << " over " << music.loudName;
    EXPECT_GE(lines.quietest - loops.loudest, 6.0) << lines.quietName << " over " << loops.loudName;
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

}  // namespace
