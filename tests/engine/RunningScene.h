#pragma once

#include "Harness.h"
#include "TestImages.h"

#include <engine/Layer.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A headless engine showing one empty scene, with a folder of real PNG files as its assets.
struct RunningScene : ::testing::Test {
    harness::TestImages images;
    harness::Harness h{{640, 960}, images.folder()};
    engine::ScenePtr scene = engine::Scene::create();

    RunningScene() { h.run(scene); }

    // A T built and added to the running scene.
    template <class T = engine::Node, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto node = engine::Node::make<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }
};
