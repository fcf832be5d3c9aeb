// The voice must say its words: a speech recogniser (pocketsphinx, trained on adults) hears the
// lines as festival speaks them before the child shaping and must get most words right.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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

struct PipeCloser {
    void operator()(FILE* f) const { pclose(f); }
};

// Returns what the command prints. A command that prints nothing and a pipe that cannot be opened
// both give an empty text, and the exit status is dropped.
std::string output(const std::string& command) {
    std::unique_ptr<FILE, PipeCloser> pipe(popen(command.c_str(), "r"));
    std::string text;
    if (!pipe) return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
    return text;
}

std::vector<std::string> spokenTexts() {
    std::ifstream in(fs::path(PELLWICK_ASSET_SOURCES) / "voice" / "lines.tsv");
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // Without a tab, find gives npos, and npos + 1 wraps to 0, so the whole line is kept.
        texts.push_back(line.substr(line.find('\t') + 1));
    }
    return texts;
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
    // The process id keeps runs at the same time apart; a folder left under a reused id is cleared
    // first.
    const fs::path dir = fs::temp_directory_path() / ("pellwick-voice-" + std::to_string(getpid()));
    fs::remove_all(dir);
    ASSERT_EQ(std::system(("'" PELLWICK_ASSETGEN "' --unshaped-lines '" PELLWICK_ASSET_SOURCES "' '" + dir.string() + "'").c_str()), 0);
    const auto texts = spokenTexts();
    ASSERT_GE(texts.size(), 17u);
    std::size_t errors = 0, words = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        char name[32];
        // Files are matched to texts by position alone, counting from 1: texts[0] belongs to
        // line-01.wav.
        std::snprintf(name, sizeof name, "line-%02zu.wav", i + 1);
        const std::string heard =
            output("pocketsphinx_continuous -infile '" + (dir / name).string() + "' -logfn /dev/null 2>/dev/null");
        const auto said = wordsOf(texts[i]);
        const std::size_t e = wordErrors(said, wordsOf(heard));
        errors += e;
        words += said.size();
        RecordProperty(name, texts[i] + " -> " + heard);
    }
    fs::remove_all(dir);
    // Errors are pooled over all lines, so a long line weighs more than a short one: 40 errors in
    // 100 words just pass.
    EXPECT_LE(static_cast<double>(errors) / static_cast<double>(words), 0.40) << errors << " errors in " << words << " words";
}
