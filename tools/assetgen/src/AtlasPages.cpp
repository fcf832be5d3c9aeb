#include "AtlasPages.h"

#include <span>
#include <vector>

#include <layout/CloseUps.h>
#include <layout/Patients.h>
#include <layout/Playarea1.h>
#include <layout/Playarea2.h>

namespace assetgen {
namespace {

struct Rule {
    std::string namePrefix;
    std::optional<std::string> page; // nothing: the image stays a file
};

// First match wins; an image no rule names goes to the page of its art family.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = [] {
        std::vector<Rule> r = {
            {"PopUp_Bg", std::nullopt},
            {"Big_Emoji_", std::nullopt},
            // The open mouth with what sits round it, in every treatment scene and the chooser.
            {"OpenMouth_", "mouth"},
            {"neck-holder", "mouth"},
            {"Phase1_self", "mouth"},
            {"Phase1_chair", "mouth"},
            {"Phase1_btn_05", "mouth"}, // drawn between the mouth's back and its teeth
            {"Phase1_Germ_Blast_", "troubles"},
            {"Character", "chooser"},
            {"character_", "chooser"},
            {"Home_", "home"},
            {"Setting_sound", "home"},
            {"share.png", "home"},
            {"setting.png", "home"},
            {"Language_", "languages"},
            {"PopUp_", "languages"},
            {"Phase1_Self_Item_", "tray-1"},
            {"Phase1_Used_Tool_", "tray-1"},
            {"Self_Button_", "tray-2"},
            {"btn06", "tray-2"},
            {"btn08", "tray-2"},
            {"teeth-whitner", "tray-2"},
            {"plucker", "tray-2"},
            {"glass002-plucker", "tray-2"},
            {"Hand_Plate", "tray-2"},
            // The band-aid box over phase two, its dimmed backdrop and the clock of the ice.
            {"bandaid", "band-aids"},
            {"Bandaid_Used_", "band-aids"},
            {"close-button", "band-aids"},
            {"clock-part", "band-aids"},
            // Phase three's tools serve its close-ups too.
            {"Self_btn-", "tray-3"},
            {"Self_Used_", "tray-3"},
            {"laser-mach-", "tray-3"},
            {"Jostick_Move_", "tray-3"},
            {"round-indicator", "tray-3"},
            {"Joystick_j-s-", "tray-3"},
            {"JoyStick_CLose_inner-bg", std::nullopt},
            {"JoyStick_CLose_", "joystick"},
            {"Germ_Blast_", "joystick"},
            {"Round.png", "joystick"},
            {"Phase02-Used_4_1", "joystick"},
            {"Phase02_", "open-close-up"},
            {"Small_Emoji_", "emojis"},
            {"emojis-button", "emojis"},
            {"PlayArea4_", "emojis"},
        };
        // Each phase's hint cards ride on its tray: a card shows while its tool is in hand.
        auto cardsOn = [&r](std::span<const int> images, const std::string& tray) {
            for (int image : images) r.push_back({"Hint_Tool_" + std::to_string(image) + ".png", tray});
        };
        cardsOn(layout::playarea1::kHintCardImages, "tray-1");
        cardsOn(layout::playarea2::kHintCardImages, "tray-2");
        cardsOn(layout::closeups::kHintCardImages, "tray-3");
        for (int patient = 1; patient <= layout::kPatientCount; ++patient)
            r.push_back({"char" + std::to_string(patient) + "_", "patient" + std::to_string(patient)});
        return r;
    }();
    return table;
}

}  // namespace

std::optional<std::string> atlasPageOf(const std::string& family, const std::string& name) {
    // Backdrops fill the screen, one per scene; a title shows one language out of eleven.
    if (family == "backgrounds" || family == "titles") return std::nullopt;
    for (const Rule& rule : rules())
        if (name.rfind(rule.namePrefix, 0) == 0) return rule.page;
    return family;
}

}  // namespace assetgen
