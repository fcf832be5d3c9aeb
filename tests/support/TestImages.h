#pragma once

#include <filesystem>
#include <string>

namespace harness {

// A folder of real PNG files for engine tests, removed with the object.
class TestImages {
public:
    TestImages();
    ~TestImages();
    TestImages(const TestImages&) = delete;
    TestImages& operator=(const TestImages&) = delete;

    // Writes a valid width x height PNG (one solid colour) under the given name.
    void add(const std::string& name, int width, int height);
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

// A PNG that ends after its header, which claims width x height: what a cut download leaves.
void writePngCutAfterHeader(const std::filesystem::path& file, int width, int height);

} // namespace harness
