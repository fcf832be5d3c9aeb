// Renders each patient's face in every expression through the real phase-one scene, headless
// with real pixels, for a review sheet (scripts/face-sheet lays the shots out):
//   face_sheet OUT_DIR WIDTHxHEIGHT
// writes OUT_DIR/patient-N-SHOT.png, the whole screen, and OUT_DIR/patient-N-SHOT-face.png,
// the head alone at the screen's density.
#include "GameHarness.h"
#include "RealPixels.h"

#include "app/Globals.h"
#include "phase1/Playarea1.h"

#include <layout/Patients.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

struct Shot {
    const char* name;
    // What starts the expression, and how long it runs before the picture.
    std::function<void(TreatmentScene&)> start;
    double after;
};

const Shot kShots[] = {
    {"1-rest-first-frame", [](TreatmentScene&) {}, 0},
    {"2-happy", [](TreatmentScene& s) { s.HappyExpression(); }, 0.3},
    {"3-sad", [](TreatmentScene& s) { s.SadExpression(); }, 0.35},
    // Frame 8 of the blink's close, halfway down.
    {"4-blink-mid", [](TreatmentScene& s) { s.EyeBlinkingExpression(); }, 0.2},
    {"5-wink-left", [](TreatmentScene& s) { s.LeftEyeCloseAnimation(); }, 0.35},
    {"6-wink-right", [](TreatmentScene& s) { s.RightEyeCloseAnimation(); }, 0.35},
    {"7-confused", [](TreatmentScene& s) { s.ConfusedExpression(); }, 0.3},
    {"8-rest", [](TreatmentScene& s) { s.NormalExpression(); }, 0.3},
};

// The head on the canvas, from the open mouth to the hair.
constexpr float kHeadLeft = 150, kHeadBottom = 470, kHeadWidth = 470, kHeadHeight = 420;

bool shoot(harness::GameHarness& game, const std::filesystem::path& out) {
    if (!game.director().saveScreenshot(out.string() + ".png")) return false;
    engine::Viewport face = game.director().viewport();
    const engine::Point corner = layout::toPoints(kHeadLeft, kHeadBottom);
    const engine::Point size = layout::toPoints(kHeadWidth, kHeadHeight);
    const float density = face.pixelsPerPoint;
    face.framePixels = engine::Size{size.x * density, size.y * density};
    face.originPixels = {-corner.x * density, -corner.y * density};
    return game.director().saveScreenshot(out.string() + "-face.png", face);
}

} // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 3 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: face_sheet OUT_DIR WIDTHxHEIGHT\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (const layout::Patient& patient : layout::kPatients) {
        harness::GameHarness game({static_cast<float>(width), static_cast<float>(height)}, nullptr, harness::realPixels());
        for (const Shot& shot : kShots) {
            SelectedCharacter = patient.number;
            engine::ScenePtr scene = Playarea1::scene();
            auto& layer = dynamic_cast<TreatmentScene&>(*scene->children().front());
            game.run(std::move(scene));
            game.advanceFrames(1);
            shot.start(layer);
            game.advanceSeconds(shot.after);
            const std::string name = "patient-" + std::to_string(patient.number) + "-" + shot.name;
            if (!shoot(game, dir / name)) {
                std::fprintf(stderr, "face_sheet: could not write %s\n", name.c_str());
                return 1;
            }
        }
    }
    return 0;
}
