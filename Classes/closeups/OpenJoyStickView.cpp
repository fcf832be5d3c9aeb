#include "closeups/OpenJoyStickView.h"

#include "app/Globals.h"

OpenJoyStickView::OpenJoyStickView()
    : SceneBase(SceneRow{.className = "OpenJoyStickView",
                         .analyticsScreen = "Pellwick_OpenJoyStickView",
                         .overlay = &lng3,
                         .languageButtonOffset = engine::Point{-140, 430}}) {}

bool OpenJoyStickView::build() {
    enableInput(false);
    registerHostMessage();
    showHomePopup(false);
    hideMore();
    addLanguageButton();
    return true;
}
