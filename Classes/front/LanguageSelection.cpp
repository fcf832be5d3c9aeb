/*
 * Builds the language overlay and acts on its buttons. They share one callback that tells them
 * apart by tag: a language's tag is its id, and the backdrop's tag matches no branch. Closing
 * takes the overlay off its parent, while picking a language stores the choice and asks the scene
 * flow for a fresh home screen. Both paths clear isOpenMore, which build sets.
 */
#include "front/LanguageSelection.h"

#include "app/SceneFlow.h"
#include "app/GameLanguage.h"
#include "app/Globals.h"
#include "app/Keys.h"
#include "app/Layout.h"
#include "app/demoClass.h"
#include "toolkit/VekSound.h"

#include <engine/Engine.h>
#include <engine/Log.h>
#include <engine/Menu.h>

#include <layout/LanguageSelection.h>

#include <iterator>

// The button loop indexes kButtons up to kLanguageCount, so a language added without a position
// stops the compile instead of reading past the table.
static_assert(std::size(layout::languages::kButtons) == kLanguageCount);

LanguageSelection::LanguageSelection()
    : SceneBase(SceneRow{.className = "LanguageSelection", .analyticsScreen = "Pellwick_LanguageSelection"}) {}

bool LanguageSelection::build() {
    setTouchEnabled(true);
    isOpenMore = 1;
    overlaySize = layout::win();
    overlayScaleX = overlaySize.width / layout::kCanvas.width;
    overlayScaleY = overlaySize.height / layout::kCanvas.height;
    auto callback = [this](engine::MenuItem* item) { Button_TouchMethod(item); };

    // The backdrop is a button that does nothing: it keeps touches from the scene behind, and
    // leaves the buttons' touch areas to them. Nothing of the scene below takes a touch while
    // the overlay is up, not even where it peeks out.
    engine::Engine::current().touchDispatcher().addCover(*this, engine::CoverArea::Scene);
    auto backdrop = engine::MenuItemImage::create("PopUp_Bg.png", "PopUp_Bg.png", callback);
    backdrop->setScale(overlayScaleX, overlayScaleY);
    backdrop->setOpacity(150);
    backdrop->setTag(kBackdropTag);
    backdrop->setBackdrop(true);
    auto box = engine::Sprite::create("PopUp_Box.png");
    // As a child of the backdrop, the box is centred in the backdrop's own unscaled size and is
    // stretched along with it.
    box->setPosition(backdrop->contentSize().width / 2, backdrop->contentSize().height / 2);
    box->setScale(layout::languages::kBoxScale);
    backdrop->addChild(box);
    backdropButton = backdrop.get();
    addChild(engine::Menu::create({backdrop}));

    auto closeItem = engine::MenuItemImage::create("PopUp_Close.png", "PopUp_Close.png", callback);
    closeItem->setScale(layout::meanScale());
    closeItem->setTag(kCloseTag);
    closeButton = closeItem.get();
    auto closeMenu = engine::Menu::create({closeItem});
    closeMenu->setPosition(layout::toPoints(layout::languages::kCloseButton));
    addChild(closeMenu);

    for (int i = 0; i < kLanguageCount; ++i) {
        const std::string image = "Language_" + std::to_string(i) + ".png";
        auto item = engine::MenuItemImage::create(image, image, callback);
        item->setScale(layout::languages::kButtonScale * layout::meanScale());
        // The loop index is image number, tag and array slot at once; Button_TouchMethod hands the
        // tag on as the language id.
        item->setTag(i);
        languageButtons[static_cast<std::size_t>(i)] = item.get();
        auto menu = engine::Menu::create({item});
        menu->setPosition(layout::toPoints(layout::languages::kButtons[static_cast<std::size_t>(i)]));
        addChild(menu);
    }

    demoClass::VekPromotion_HideMoreButton();
    scheduleOnce(&LanguageSelection::hid, 0.5f);
    return true;
}

void LanguageSelection::hid(float) { demoClass::VekPromotion_HideMoreButton(); }

void LanguageSelection::Button_TouchMethod(engine::MenuItem* item) {
    const int tag = item->tag();
    if (tag == kCloseTag)
        close();
    else if (tag >= 0 && tag < kLanguageCount)
        pickLanguage(tag);
}

void LanguageSelection::close() {
    VekSound::playButtonClick();
    isOpenMore = 0;
    if (isMainScreen) {
        demoClass::VekPromotion_ShowMoreButton();
        demoClass::VekPromotion_ShowHomeScreenPopup(true);
    }
    // Stays last: the parent may hold the last reference to the overlay, so no member may be
    // touched after this.
    removeFromParent();
}

void LanguageSelection::pickLanguage(int id) {
    VekSound::playButtonClick();
    LanguageID = id;
    auto& engine = engine::Engine::current();
    auto& store = engine.userDefaults();
    // At launch the stored id is read when this flag is set; otherwise the device's language
    // decides.
    store.setBool(keys::IsLocalAppLanguage, true);
    store.flush();
    store.setInt(keys::MyMultiLanguageID, id);
    store.flush();
    // toHome may wait for the home screen's files, so the overlay leaves the window now and not
    // when the scene is replaced.
    setPosition(OUTXY);
    isMainScreen = true;
    isOpenMore = 0;
    flow::toHome();
}

void LanguageSelection::touchesEnded(const engine::TouchSet& touches) {
    rememberTouch(touches);
    engine::log("X==%f ,%f", lastTouch.x, lastTouch.y);
}
