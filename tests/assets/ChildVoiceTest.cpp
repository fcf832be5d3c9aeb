// The patient's voice as shipped is a child's: high and lively, its formants only a little above
// the adult voice it is made from (moved by the pitch factor, the words are lost), and its scream
// a long rising cry over the speech. Measured with Praat on the decoded files (ShippedVoice.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ShippedVoice.h"

namespace {

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

double semitones(double from, double to) { return 12 * std::log2(to / from); }

std::vector<double> pitches(const std::vector<voice::Frame>& frames) {
    std::vector<double> values;
    for (const auto& f : frames) values.push_back(f.pitch);
    return values;
}

// One formant of every frame where it was found.
std::vector<double> formant(const std::vector<voice::Frame>& frames, double voice::Frame::*which) {
    std::vector<double> values;
    for (const auto& f : frames)
        if (f.*which > 0) values.push_back(f.*which);
    return values;
}

std::vector<const voice::Line*> speech() {
    std::vector<const voice::Line*> spoken;
    for (const auto& line : voice::lines())
        if (!line.scream) spoken.push_back(&line);
    return spoken;
}

// Children speak at about 250 to 400 Hz, women at about 200, men at about 120; a child's melody
// moves more than an adult reading aloud.
TEST(ChildVoice, EveryLineHasAChildsPitchAndALivelyMelody) {
    const auto spoken = speech();
    ASSERT_GE(spoken.size(), 17u);
    double spans = 0;
    for (const voice::Line* line : spoken) {
        ASSERT_GE(line->shipped.size(), 20u) << line->name << " has hardly any voiced sound";
        const auto f0 = pitches(line->shipped);
        const double median = quantile(f0, 0.5), span = semitones(quantile(f0, 0.05), quantile(f0, 0.95));
        EXPECT_GE(median, 290) << line->name;
        EXPECT_LE(median, 400) << line->name << " is a squeak, not a child";
        spans += span;
        RecordProperty(line->name, "median " + std::to_string(median) + " Hz, span " + std::to_string(span) + " semitones");
    }
    std::vector<double> all;
    for (const voice::Line* line : spoken) {
        const auto f0 = pitches(line->shipped);
        all.insert(all.end(), f0.begin(), f0.end());
    }
    EXPECT_GE(quantile(all, 0.5), 300);
    EXPECT_GE(spans / static_cast<double>(spoken.size()), 8.0) << "semitones from the 5th to the 95th percentile of a line";
}

// The median second and third formants over every voiced frame of the speech, shipped against
// unshaped: raised a little, as a child's, never by the pitch's factor.
TEST(ChildVoice, FormantsRiseOnlyALittle) {
    for (double voice::Frame::*which : {&voice::Frame::f2, &voice::Frame::f3}) {
        std::vector<double> before, after;
        for (const voice::Line* line : speech()) {
            const auto b = formant(line->unshaped, which), a = formant(line->shipped, which);
            before.insert(before.end(), b.begin(), b.end());
            after.insert(after.end(), a.begin(), a.end());
        }
        ASSERT_GE(before.size(), 500u);
        ASSERT_GE(after.size(), 500u);
        const double ratio = quantile(after, 0.5) / quantile(before, 0.5);
        const char* name = which == &voice::Frame::f2 ? "F2" : "F3";
        EXPECT_GE(ratio, 1.03) << name << " " << quantile(before, 0.5) << " Hz unshaped, " << quantile(after, 0.5) << " shipped";
        EXPECT_LE(ratio, 1.08) << name << " " << quantile(before, 0.5) << " Hz unshaped, " << quantile(after, 0.5) << " shipped";
    }
}

// The cry when the drill touches: heard only if it lasts, and a cry only if it climbs above the
// voice's speaking pitch.
TEST(ChildVoice, TheScreamIsALongCryRisingAboveTheSpeech) {
    std::vector<double> speaking;
    for (const voice::Line* line : speech()) {
        const auto f0 = pitches(line->shipped);
        speaking.insert(speaking.end(), f0.begin(), f0.end());
    }
    const auto scream = std::find_if(voice::lines().begin(), voice::lines().end(), [](const voice::Line& l) { return l.scream; });
    ASSERT_NE(scream, voice::lines().end()) << "no line of lines.tsv is a scream";
    const auto& frames = scream->shipped;
    ASSERT_GE(frames.size(), 20u);
    EXPECT_GE(frames.back().time - frames.front().time, 0.5) << "seconds of voice in " << scream->name;
    const auto f0 = pitches(frames);
    EXPECT_GT(quantile(f0, 0.05), quantile(speaking, 0.5)) << "nearly all of the scream above the speech's median";
    const std::size_t third = f0.size() / 3;
    const double start = quantile({f0.begin(), f0.begin() + static_cast<long>(third)}, 0.5);
    const double end = quantile({f0.end() - static_cast<long>(third), f0.end()}, 0.5);
    EXPECT_GE(semitones(start, end), 3.0) << scream->name << " from " << start << " Hz to " << end << " Hz";
}

// Without praat the asset build must not ship festival's adult voice, or no voice: it stops and
// names the package. Only festival is on the path it runs with.
TEST(ChildVoice, WithoutPraatTheBuildStopsAndSaysWhy) {
    const std::filesystem::path bin = voice::scratch() / "bin", out = voice::scratch() / "out";
    std::filesystem::create_directories(bin);
    const std::string text2wave = voice::output("command -v text2wave");
    ASSERT_FALSE(text2wave.empty()) << "festival (Debian package festival) is not installed";
    std::filesystem::create_symlink(text2wave.substr(0, text2wave.find('\n')), bin / "text2wave");
    const std::string said = voice::output("PATH='" + bin.string() + "' '" PELLWICK_ASSETGEN "' --out '" + out.string() +
                                           "' --sources '" PELLWICK_ASSET_SOURCES "' 2>&1; echo \"exit $?\"");
    EXPECT_NE(said.find("praat is not installed (Debian package praat)"), std::string::npos) << said;
    EXPECT_NE(said.find("exit 1"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(out / "manifest.tsv"));
    EXPECT_FALSE(std::filesystem::exists(out / "sounds" / "Thanks ! .ogg"));
}

}  // namespace
