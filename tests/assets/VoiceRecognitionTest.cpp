// The voice must say its words: a speech recogniser (pocketsphinx, trained on adults) hears the
// lines as festival speaks them before the child shaping, and as shipped, and must get most
// words right. A child's voice is harder for it than an adult's, so the shipped lines may lose
// some, not most.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedVoice.h"

namespace fs = std::filesystem;

namespace {

// Each character that is neither a letter nor an apostrophe becomes a space, so punctuation and
// hyphens split words and case is lost: "Band-aid" gives "band" and "aid". Digits vanish too, and
// a text without letters or apostrophes gives an empty list.
std::vector<std::string> wordsOf(const std::string& text) {
    std::string cleaned;
    for (char c : text) {
        // std::isalpha and std::tolower are undefined for negative values other than EOF, which a
        // plain char can hold for a non-ASCII byte.
        const auto u = static_cast<unsigned char>(c);
        cleaned += std::isalpha(u) || c == '\'' ? static_cast<char>(std::tolower(u)) : ' ';
    }
    std::istringstream in(cleaned);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Word-level edit distance: substitutions, insertions and deletions.
std::size_t wordErrors(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
    // One row of the distance table is enough: after round i, row[j] is the cost of turning the
    // first i words said into the first j words heard. It starts with j insertions.
    std::vector<std::size_t> row(heard.size() + 1);
    for (std::size_t j = 0; j <= heard.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= said.size(); ++i) {
        // The value above and to the left would be overwritten by the time it is needed, so it is
        // carried along here.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= heard.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (said[i - 1] == heard[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[heard.size()];
}

// The word error rate of the recogniser over every line: the files named as the lines' order
// gives them, each with the ending given.
double wordErrorRate(const fs::path& dir, const std::string& ending, const std::string& what) {
    const auto lines = decoded::readRows(decoded::kSources / "voice" / "lines.tsv");
    std::size_t errors = 0, words = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const fs::path file = dir / (voice::fileName(i) + ending);
        EXPECT_TRUE(fs::exists(file)) << file;
        const std::string heard = voice::output("pocketsphinx_continuous -infile '" + file.string() + "' -logfn /dev/null 2>/dev/null");
        const auto said = wordsOf(lines[i].at(1));
        errors += wordErrors(said, wordsOf(heard));
        words += said.size();
        testing::Test::RecordProperty(what + " " + voice::fileName(i), lines[i][1] + " -> " + heard);
    }
    EXPECT_GE(words, 60u);
    const double rate = static_cast<double>(errors) / static_cast<double>(std::max<std::size_t>(words, 1));
    testing::Test::RecordProperty(what + " word error rate", std::to_string(errors) + " in " + std::to_string(words) + " words");
    return rate;
}

}  // namespace

TEST(VoiceRecognition, WordErrorsAreCounted) {
    EXPECT_EQ(wordErrors(wordsOf("Water spray, please."), wordsOf("water spray please")), 0u);
    // Three substitutions: band/an, aid/aide, scar/star.
    EXPECT_EQ(wordErrors(wordsOf("Band-aid for the scar."), wordsOf("an aide for the star")), 3u);
    EXPECT_EQ(wordErrors(wordsOf("Thanks!"), wordsOf("")), 1u);
    EXPECT_EQ(wordErrors(wordsOf(""), wordsOf("there are")), 2u);
}

TEST(VoiceRecognition, ARecogniserHearsMostWordsOfTheUnshapedLines) {
    EXPECT_LE(wordErrorRate(voice::unshapedLines(), ".wav", "unshaped"), 0.40);
}

TEST(VoiceRecognition, ARecogniserHearsMostWordsOfTheShippedLines) {
    EXPECT_LE(wordErrorRate(voice::shippedLines(), "-16k.wav", "shipped"), 0.55);
}
