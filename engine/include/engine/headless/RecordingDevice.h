/*
 * Answers the engine's device questions from plain members that the constructor and setters fill.
 * What the game does to it is held for reading back: message boxes pile up in order, while the
 * awaited stage is just the latest one given, and an empty value clears it.
 */
#pragma once

#include <engine/Device.h>

#include <array>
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

    float filesArrived(FileStage stage) const override { return filesArrived_[static_cast<std::size_t>(stage)]; }
    void waitingForFiles(std::optional<FileStage> stage) override { waitingFor_ = stage; }

    void setLanguageCode(std::string code) { languageCode_ = std::move(code); }
    // A browser still fetching a stage's files in the background.
    void setFilesArrived(FileStage stage, float share) { filesArrived_[static_cast<std::size_t>(stage)] = share; }
    // The stage the game waits for, if any.
    std::optional<FileStage> waitingFor() const { return waitingFor_; }
    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const { return messageBoxes_; }

private:
    std::string languageCode_;
    std::filesystem::path writablePath_;
    std::vector<std::pair<std::string, std::string>> messageBoxes_;
    // One slot per stage, indexed by the enum's value, so a stage valued 2 or more would reach
    // past the end. Both start at 1; after setFilesArrived(stage, 0.5f) that stage reports 0.5.
    std::array<float, 2> filesArrived_{1, 1};
    std::optional<FileStage> waitingFor_;
};

} // namespace engine::headless
