// Checks the folder the asset build wrote: the manifest or the atlas covers every name the game asks for,
// every file it points at is a real PNG, Ogg Vorbis or particle file, the sizes the game's hit
// rules and texture swaps rely on hold, and a second run gives the same bytes.
#include <engine/ParticleFile.h>
#include <layout/Playarea1.h>
#include <gtest/gtest.h>
#include <layout/Patients.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = PELLWICK_ASSETS_DIR;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Entry {
    std::string name;
    std::string path;
};

std::vector<Entry> readManifest(const fs::path& dir) {
    std::vector<Entry> entries;
    std::istringstream lines(readFile(dir / "manifest.tsv"));
    std::string line;
    while (std::getline(lines, line)) {
        const auto tab = line.find('\t');
        entries.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return entries;
}

std::map<std::string, std::string> manifestMap() {
    std::map<std::string, std::string> map;
    for (const auto& e : readManifest(kAssets)) map[e.name] = e.path;
    return map;
}

struct PngSize {
    std::uint32_t width = 0, height = 0;
};

// The packed images by name, with the sizes of their rectangles.
std::map<std::string, PngSize> atlasSizes() {
    std::map<std::string, PngSize> sizes;
    std::istringstream lines(readFile(kAssets / "atlas.tsv"));
    std::string name, page;
    std::uint32_t x = 0, y = 0, w = 0, h = 0;
    while (std::getline(lines, name, '\t') && std::getline(lines, page, '\t') && lines >> x >> y >> w >> h) {
        lines.ignore(1);
        sizes[name] = {w, h};
    }
    return sizes;
}

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

bool readPngSize(const std::string& bytes, PngSize& size) {
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 33 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    size = {bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
    return size.width > 0 && size.height > 0 && bytes.find("IEND") != std::string::npos;
}

bool isOggVorbis(const std::string& bytes) {
    return bytes.size() > 64 && bytes.compare(0, 4, "OggS") == 0 && bytes.find("\x01vorbis") != std::string::npos;
}

// Granule position of the last page: the stream's exact length in samples.
std::int64_t oggLengthInSamples(const std::string& bytes) {
    const auto last = bytes.rfind("OggS");
    std::int64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = (granule << 8) | static_cast<unsigned char>(bytes[last + 6 + i]);
    return granule;
}

// From the image's own file, or for a packed one its rectangle of the page.
PngSize imageSize(const std::string& name) {
    PngSize size;
    const auto map = manifestMap();
    if (const auto found = map.find(name); found != map.end()) {
        if (!readPngSize(readFile(kAssets / found->second), size)) ADD_FAILURE() << name;
        return size;
    }
    const auto packed = atlasSizes();
    if (const auto found = packed.find(name); found != packed.end()) return found->second;
    ADD_FAILURE() << name << " is neither a file nor packed";
    return size;
}

TEST(AssetManifest, IsSortedUniqueAndPointsInsideTheFolder) {
    const auto entries = readManifest(kAssets);
    ASSERT_FALSE(entries.empty());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_FALSE(entries[i].path.empty()) << entries[i].name;
        EXPECT_EQ(entries[i].path.find(".."), std::string::npos) << entries[i].path;
        EXPECT_FALSE(fs::path(entries[i].path).is_absolute()) << entries[i].path;
        if (i > 0) {
            EXPECT_LT(entries[i - 1].name, entries[i].name) << "not sorted or repeated";
        }
    }
}

TEST(AssetManifest, NamesEveryAssetTheGameAsksForOnceInTheManifestOrTheAtlas) {
    const auto map = manifestMap();
    const auto packed = atlasSizes();
    std::istringstream names(readFile(PELLWICK_EXPECTED_NAMES));
    std::string name;
    int checked = 0;
    while (std::getline(names, name)) {
        if (name.empty()) continue;
        ++checked;
        EXPECT_EQ(map.count(name) + packed.count(name), 1u) << "missing, or both a file and packed: " << name;
    }
    EXPECT_GT(checked, 400);
}

TEST(AssetFiles, EveryEntryIsAValidFileOfItsKind) {
    const auto map = manifestMap();
    for (const auto& [name, path] : map) {
        const std::string bytes = readFile(kAssets / path);
        ASSERT_FALSE(bytes.empty()) << name << " -> " << path;
        const std::string ext = fs::path(path).extension().string();
        if (ext == ".png") {
            PngSize size;
            EXPECT_TRUE(readPngSize(bytes, size)) << name;
        } else if (ext == ".ogg") {
            EXPECT_TRUE(isOggVorbis(bytes)) << name;
            EXPECT_GT(oggLengthInSamples(bytes), 0) << name;
        } else if (ext == ".plist") {
            EXPECT_NE(bytes.find("<plist"), std::string::npos) << name;
            EXPECT_NE(bytes.find("</dict>"), std::string::npos) << name;
            const auto key = bytes.find("<key>texture</key>");
            ASSERT_NE(key, std::string::npos) << name;
            const auto open = bytes.find("<string>", key) + 8;
            const std::string texture = bytes.substr(open, bytes.find("</string>", open) - open);
            EXPECT_EQ(map.count(texture) + atlasSizes().count(texture), 1u) << name << " uses a texture never made: " << texture;
        } else {
            ADD_FAILURE() << "unexpected kind of file: " << path;
        }
    }
}

TEST(AssetFiles, EngineAcceptsEveryParticleFile) {
    int checked = 0;
    for (const auto& [name, path] : manifestMap()) {
        if (fs::path(path).extension() != ".plist") continue;
        ++checked;
        std::string error;
        const auto description = engine::loadParticleFile(kAssets / path, error);
        ASSERT_TRUE(description.has_value()) << name << ": " << error;
        EXPECT_GT(description->totalParticles, 0) << name;
        EXPECT_GT(description->effectiveEmissionRate(), 0) << name;
    }
    EXPECT_EQ(checked, 8);
}

TEST(AssetFiles, KeyImagesHaveTheSizesTheLayoutNeeds) {
    struct Case {
        const char* name;
        std::uint32_t width, height;
    };
    // Backgrounds fill the design canvas; the splash, drawn at 0.9 of the width, is wider by as
    // much; the close-up frame is shown unscaled over the window.
    const Case cases[] = {
        {"Phase1_bg-ipad.png", 768, 1024},      {"Home_bg_Ipad.png", 768, 1024},
        {"TG_Main_bg-ipad.png", 768, 1024},     {"JoyStick_CLose_inner-bg.png", 768, 1024},
        {"Phase-02inner-bg.png", 768, 1024},    {"splash_brindle_portarit.png", 854, 1024},
        {"PopUp_Bg.png", 768, 1024},            {"Phase02_button-j-s-used-01_IPhone.png", 320, 480},
    };
    for (const Case& c : cases) {
        const PngSize size = imageSize(c.name);
        EXPECT_EQ(size.width, c.width) << c.name;
        EXPECT_EQ(size.height, c.height) << c.name;
    }
}

// The game swaps these images on one sprite, which keeps the first image's size.
TEST(AssetFiles, ImagesSwappedOnOneSpriteShareASize) {
    std::vector<std::vector<std::string>> groups = {
        {"OpenMouth_part04-bad-teeth.png", "OpenMouth_part04-brush-teeth.png", "OpenMouth_part04-white-teeth.png"},
        {"plucker01.png", "plucker02.png"},
        {"btn06-dent-dust-remover-ani01.png", "btn06-dent-dust-remover-ani02.png"},
        {"Setting_sound-on.png", "Setting_sound-off.png"},
    };
    auto numbered = [](const std::string& prefix, int from, int to, const std::string& suffix) {
        std::vector<std::string> names;
        for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i) + suffix);
        return names;
    };
    groups.push_back(numbered("Hint_Tool_", 1, 15, ".png"));
    groups.push_back(numbered("Big_Emoji_", 1, 12, ".png"));
    groups.push_back(numbered("Bandaid_Used_", 1, 15, ".png"));
    // Each phase-one germ plays the blast frames on itself.
    auto germAndBlast = numbered("Phase1_Germ_Blast_", 1, 15, ".png");
    for (const char* germ : {"Phase1_germ01.png", "Phase1_germ02.png", "Phase1_germ03.png"}) germAndBlast.push_back(germ);
    groups.push_back(germAndBlast);
    for (int patient = 1; patient <= layout::kPatientCount; ++patient) {
        for (const char* side : {"L", "R"}) {
            const std::string prefix = "char" + std::to_string(patient) + "_";
            auto lids = numbered(prefix + "eye_ani_" + side + "_", 1, 10, ".png");
            for (const auto& name : numbered(prefix + "eye_ani_" + side + "_", 13, 16, ".png")) lids.push_back(name);
            groups.push_back(lids);
            groups.push_back({prefix + "eyebrow_" + side + "_3.png", prefix + "eyebrow_" + side + "_5.png"});
        }
    }
    for (const auto& group : groups) {
        const PngSize first = imageSize(group.front());
        for (const auto& name : group) {
            const PngSize size = imageSize(name);
            EXPECT_TRUE(size.width == first.width && size.height == first.height)
                << name << " differs in size from " << group.front();
        }
    }
}

// Phase one's hit rules test image boxes against fixed rectangles; these are the places where
// the art alone decides whether a child can finish. Units are canvas units (a plain-scale sprite
// is as big there as its image); the window is 320 x 480 points.
TEST(AssetFiles, PhaseOneBoxesLetEveryTroubleBeTreated) {
    using namespace layout::playarea1;
    const double w = layout::kPointsPerCanvasX, h = layout::kPointsPerCanvasY, mean = (w + h) / 2;
    // The spray hangs from the finger at its anchor and its jet starts above the finger: the
    // image's top edge, where the nozzle is drawn, must be there.
    const double sprayTop = (1 - tool(1).anchor.y) * imageSize("Phase1_Used_Tool_1.png").height;
    EXPECT_GE(sprayTop, kSprayOffset.y);
    EXPECT_LE(sprayTop, kSprayOffset.y + 10);

    // The suction band (reaching left of the tool's left edge, narrower for the water than for
    // the mucus) meets a box only if the box spans it; on the last step before each vanishes the
    // box must still leave the finger room to hit it.
    double water = 0;
    while (water < mean) water += 0.02;
    while (water >= 0.3 * mean) water -= 0.1;
    double mucus = w;
    while (mucus - 0.1 >= 0.5 * mean) mucus -= 0.1;
    struct Case {
        const char* name;
        double lastScale, band;
    };
    for (const Case& c : {Case{"Phase1_water-ani04.png", water, -kWaterReach.x}, Case{"Phase1_btn_05.png", mucus, -kMucusReach.x}}) {
        const double lastWidth = imageSize(c.name).width * c.lastScale / w;
        EXPECT_GE(lastWidth - c.band, 30) << c.name << " at scale " << c.lastScale;
    }
}

// A packed image has no file of its own (it would be fetched and never drawn) and sits inside
// its page, at most 2048 on a side, with its padding clear of every other image.
TEST(AssetAtlas, PackedImagesKeepTheirSizesInsidePaddedRectanglesOfSmallPages) {
    std::ifstream in(kAssets / "atlas.tsv");
    struct Placed {
        std::string name;
        std::uint32_t x, y, w, h;
    };
    std::map<std::string, std::vector<Placed>> pages;
    const auto manifest = manifestMap();
    std::string name, page;
    std::uint32_t x = 0, y = 0, w = 0, h = 0;
    while (std::getline(in, name, '\t') && std::getline(in, page, '\t') && in >> x >> y >> w >> h) {
        in.ignore(1);
        EXPECT_EQ(manifest.count(name), 0u) << name;
        EXPECT_FALSE(fs::exists(kAssets / "images" / name)) << name;
        pages[page].push_back({name, x, y, w, h});
    }
    ASSERT_GE(pages.size(), 10u);
    constexpr std::uint32_t pad = 2;
    for (const auto& [pageName, placed] : pages) {
        const PngSize size = imageSize(pageName);
        EXPECT_LE(size.width, 2048u) << pageName;
        EXPECT_LE(size.height, 2048u) << pageName;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& a = placed[i];
            EXPECT_TRUE(a.x >= pad && a.y >= pad && a.x + a.w + pad <= size.width && a.y + a.h + pad <= size.height)
                << a.name;
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const Placed& b = placed[j];
                const bool apart = a.x + a.w + pad <= b.x - pad || b.x + b.w + pad <= a.x - pad ||
                                   a.y + a.h + pad <= b.y - pad || b.y + b.h + pad <= a.y - pad;
                EXPECT_TRUE(apart) << a.name << " and " << b.name;
            }
        }
    }
}

TEST(AssetFiles, MusicLoopIsAWholeNumberOfBeats) {
    // 128 beats at 120 per minute, at 22.05 kHz: any padding would break the seamless join.
    const std::string bytes = readFile(kAssets / manifestMap().at("BGM.mp3"));
    EXPECT_EQ(oggLengthInSamples(bytes), 1411200);
}

TEST(AssetFiles, WholeOutputStaysUnderTwentyMegabytes) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    EXPECT_LT(total, 20u * 1024 * 1024);
}

TEST(AssetBuild, SecondRunWritesTheSameBytes) {
    const fs::path again = fs::temp_directory_path() / ("pellwick-assets-again-" + std::to_string(::getpid()));
    const std::string command = std::string("\"") + PELLWICK_ASSETGEN + "\" --out \"" + again.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto first = readManifest(kAssets);
    const auto second = readManifest(again);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].name, second[i].name);
        EXPECT_TRUE(readFile(kAssets / first[i].path) == readFile(again / second[i].path)) << first[i].name;
    }
    fs::remove_all(again);
}

// The review sheet of screenshots: a list longer than cairo's tallest image wraps into blocks
// instead of failing, and a screenshot that cannot be read leaves its cell blank.
TEST(AssetBuild, ScreenSheetWrapsALongListAndSkipsUnreadableShots) {
    const fs::path dir = fs::temp_directory_path() / ("pellwick-screen-sheet-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string shot = (kAssets / manifestMap().at("Phase1_bg-ipad.png")).string();
    auto sheetOf = [&](int rows) {
        {
            std::ofstream list(dir / "list.tsv");
            list << "shot\tbefore\tafter\n";
            for (int i = 0; i < rows; ++i) list << "row " << i << "\t" << shot << "\t" << (dir / "missing.png").string() << "\n";
        }
        const std::string command = std::string("\"") + PELLWICK_ASSETGEN + "\" --screen-sheet \"" +
                                    (dir / "list.tsv").string() + "\" \"" + (dir / "sheet.png").string() + "\" 2>/dev/null";
        PngSize size{};
        EXPECT_EQ(std::system(command.c_str()), 0) << rows << " rows";
        EXPECT_TRUE(readPngSize(readFile(dir / "sheet.png"), size)) << rows << " rows";
        return size;
    };
    const PngSize one = sheetOf(1);
    const PngSize many = sheetOf(90);
    EXPECT_LE(many.height, 32767u);
    EXPECT_GT(many.width, one.width) << "the rows went on in a second block beside the first";
    fs::remove_all(dir);
}

}  // namespace
