#include "closeups/JoyStickView.h"

#include "app/Globals.h"

JoyStickView::JoyStickView()
    : SceneBase(SceneRow{.className = "JoyStickView",
                         .analyticsScreen = "Pellwick_JoyStickView",
                         .overlay = &lng2,
                         .backKeyLogsTestedOk = true}) {}

bool JoyStickView::build() {
    enableInput(false);
    registerHostMessage();
    showHomePopup(false);
    hideMore();
    addMenuButton();
    return true;
}
