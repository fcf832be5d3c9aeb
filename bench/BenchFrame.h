#pragma once

#include <engine/Director.h>
#include <engine/Engine.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace bench {

inline constexpr double kFrame = 1.0 / 60.0;

// A headless engine in a 640 x 960 window whose log lines go nowhere. Images come from the
// asset build's folder when one is given; without it every image is a placeholder texture,
// which the frame handles like any other.
std::unique_ptr<engine::Engine> headlessEngine(const std::filesystem::path& assets = {});

// Times `frame` over the benchmark's iterations and counts the heap allocations it makes: on
// average (allocs_per_frame) and in the frame that made the most (worst_frame_allocs), with the
// quads the last frame drew.
void measureFrames(benchmark::State& state, engine::Director& director, const std::function<void()>& frame);

} // namespace bench
