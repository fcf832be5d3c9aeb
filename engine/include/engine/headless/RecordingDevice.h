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

    float filesArrived() const override { return filesArrived_; }
    void waitingForFiles(bool waiting) override { waitingForFiles_ = waiting; }

    void setLanguageCode(std::string code) { languageCode_ = std::move(code); }
    // A browser still fetching files in the background.
    void setFilesArrived(float share) { filesArrived_ = share; }
    bool isWaitingForFiles() const { return waitingForFiles_; }
    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const { return messageBoxes_; }

private:
    std::string languageCode_;
    std::filesystem::path writablePath_;
    std::vector<std::pair<std::string, std::string>> messageBoxes_;
    float filesArrived_ = 1;
    bool waitingForFiles_ = false;
};

} // namespace engine::headless
