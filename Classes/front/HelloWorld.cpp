#include "front/HelloWorld.h"

bool HelloWorld::build() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    return true;
}
