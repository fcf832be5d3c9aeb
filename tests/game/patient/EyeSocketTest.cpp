// The eyelid images hold the lids alone and the eyeballs keep inside the eye whites, so
// whatever the face's frame or gaze, the picture round the eyes stays as it was: no seam over
// a nose, a beard or a cheek. Drawn with real pixels in the real phase-one scene.
#include "PatientFixture.h"

#include "RealPixels.h"

#include <engine/sdl/SdlHandles.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Point;

constexpr int kFrames[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 13, 14, 15, 16};
// The screenshot's pixels per window point at 640 x 960.
constexpr float kDensity = 2;

struct Picture {
    engine::sdl::SurfacePtr rgba;
    Uint32 at(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch)[x];
    }
};

// The patient's two eye sockets in the screenshot's pixels: the eye white grown by the margin
// the lids and lashes may use.
struct Socket {
    Point centre;
    float rx, ry;
    bool holds(int x, int y) const {
        return std::hypot((x + 0.5f - centre.x) / rx, (y + 0.5f - centre.y) / ry) <= 1;
    }
};

class EyeSocketTest : public PatientFixture {
public:
    EyeSocketTest() : PatientFixture(harness::realPixels()) {}

    Picture shoot(const std::string& name) {
        const std::filesystem::path file = game.writablePath() / (name + ".png");
        EXPECT_TRUE(game.director().saveScreenshot(file));
        engine::sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
        EXPECT_NE(loaded, nullptr) << file;
        return {engine::sdl::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0))};
    }

    static std::vector<Socket> sockets(const PatientRig& rig) {
        const layout::PatientLook& look = layout::findPatient(rig.patient)->look;
        std::vector<Socket> out;
        for (const engine::Sprite* white : {rig.eyeWhiteL, rig.eyeWhiteR}) {
            const Point at = white->position();
            out.push_back({{at.x * kDensity, (480 - at.y) * kDensity},
                           (look.eyeWidth / 2 + layout::kSocketMargin) * layout::plainScaleX() * kDensity,
                           (look.eyeHeight / 2 + layout::kSocketMargin) * layout::plainScaleY() * kDensity});
        }
        return out;
    }

    // Pixels outside both sockets that differ between the two pictures.
    static int changedOutside(const Picture& a, const Picture& b, const std::vector<Socket>& eyes) {
        int changed = 0;
        for (int y = 0; y < a.rgba->h; ++y)
            for (int x = 0; x < a.rgba->w; ++x)
                if (a.at(x, y) != b.at(x, y) && !eyes[0].holds(x, y) && !eyes[1].holds(x, y)) ++changed;
        return changed;
    }
};

std::string lidImage(int patient, char side, int frame) {
    return "char" + std::to_string(patient) + "_eye_ani_" + side + "_" + std::to_string(frame) + ".png";
}

TEST_F(EyeSocketTest, NoEyelidFrameAndNoGazeChangesAnythingRoundTheEyes) {
    for (const layout::Patient& row : layout::kPatients) {
        const int patient = row.number;
        SCOPED_TRACE(patient);
        TreatmentScene& scene = startTreatment(patient);
        PatientRig& rig = scene.rig;
        game.advanceFrames(1);
        rig.eyelidL->setTexture(lidImage(patient, 'L', 5));
        rig.eyelidR->setTexture(lidImage(patient, 'R', 5));
        const Picture rest = shoot("rest");
        const std::vector<Socket> eyes = sockets(rig);
        for (int frame : kFrames) {
            rig.eyelidL->setTexture(lidImage(patient, 'L', frame));
            rig.eyelidR->setTexture(lidImage(patient, 'R', frame));
            EXPECT_EQ(changedOutside(rest, shoot("frame"), eyes), 0) << "frame " << frame;
        }
        rig.eyelidL->setTexture(lidImage(patient, 'L', 5));
        rig.eyelidR->setTexture(lidImage(patient, 'R', 5));
        // A finger at each corner of the window and far past it pulls the eyes as far as they go.
        for (Point finger : {Point{0, 0}, Point{320, 480}, Point{0, 480}, Point{320, 0}, Point{-2000, 3000}}) {
            scene.face.EyeRotation(finger);
            // The ears drift against the finger by design; only the eyes are in question here.
            rig.earL->setPosition(rig.home.earL);
            rig.earR->setPosition(rig.home.earR);
            EXPECT_EQ(changedOutside(rest, shoot("gaze"), eyes), 0) << "finger at " << finger.x << ", " << finger.y;
            EXPECT_FALSE(near(rig.eyeballL->position(), rig.home.eyeballL, 1)) << "the eyes followed the finger";
        }
    }
}

} // namespace
