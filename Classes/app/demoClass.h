#pragma once

// The game's calls into the host application. Stateless: every call looks its host method up
// afresh and does nothing when the host lacks it.
class demoClass {
public:
    demoClass() = delete;

    static void VekPromotion_ShowMoreButton();
    static void VekPromotion_HideMoreButton();
    static void VekPromotion_ShowHomeScreenPopup(bool onHomeScreen);
    // The back key on the first screens: the host decides (a phone leaves the game).
    static void getInstance();
    // Hands the chosen language number to the host as a decimal string.
    static void My_LanguageCodeIs(int id);
    static void Open_Share_Sheet();
    static void ShowFullScreenAd();
    // Squeezes the running scene vertically to make room for the host's banner.
    static void ScaleMyView_Global();
};
