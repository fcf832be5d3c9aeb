#include "Trace.h"

#include <engine/Engine.h>

Trace::Trace(const std::filesystem::path& file) : out_(file, std::ios::trunc) {}

void Trace::write(const std::string& event, nlohmann::json fields) {
    if (!out_.is_open()) return;
    nlohmann::json line = nlohmann::json::object();
    engine::Engine* engine = engine::Engine::currentOrNull();
    line["frame"] = engine ? engine->director().frameCount() : 0;
    line["time"] = engine ? engine->director().time() : 0.0;
    line["event"] = event;
    line.update(fields);
    // Flushed per line so that a crash still leaves everything up to it.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
}
