#include "app/Layout.h"

#include <engine/Engine.h>

namespace layout {

engine::Size win() { return engine::Engine::current().director().winSize(); }
float plainScaleX() { return win().width / kCanvas.width; }
float plainScaleY() { return win().height / kCanvas.height; }
float meanScale() { return (plainScaleX() + plainScaleY()) / 2; }
engine::Point toPoints(float x, float y) { return {x * plainScaleX(), y * plainScaleY()}; }

} // namespace layout
