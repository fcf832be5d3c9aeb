#pragma once

#include <engine/Device.h>

#include <utility>
#include <vector>

namespace engine::headless {

class RecordingDevice : public Device {
public:
    RecordingDevice(std::string languageCode, std::filesystem::path writablePath)
        : languageCode_(std::move(languageCode)), writablePath_(std::move(writablePath)) {}

    std::string languageCode() const override { return languageCode_; }
    std::filesystem::path writablePath() const override { return writablePath_; }
    void messageBox(const std::string& title, const std::string& message) override {
        messageBoxes_.emplace_back(title, message);
    }

    void setLanguageCode(std::string code) { languageCode_ = std::move(code); }
    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const { return messageBoxes_; }

private:
    std::string languageCode_;
    std::filesystem::path writablePath_;
    std::vector<std::pair<std::string, std::string>> messageBoxes_;
};

} // namespace engine::headless
