/*
 * Runs the nine builders one after another on a single writer, which gathers what they make; only
 * the home, particle and sound builders are also handed the source folder.
 */
#include "Families.h"

#include "art/HomeAssets.h"
#include "art/ParticleAssets.h"
#include "art/PatientAssets.h"
#include "art/RewardAssets.h"
#include "art/SceneAssets.h"
#include "art/ToolAssets.h"
#include "art/TroubleAssets.h"
#include "art/UiAssets.h"
#include "audio/SoundAssets.h"

namespace assetgen {

void buildAllFamilies(AssetWriter& out, const std::filesystem::path& sources) {
    buildPatients(out);
    buildTools(out);
    buildTroubles(out);
    buildRewards(out);
    buildUi(out);
    buildScenes(out);
    buildHome(out, sources);
    buildParticles(out, sources);
    buildSounds(out, sources);
}

}  // namespace assetgen
