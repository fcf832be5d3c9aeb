/*
 * Answers the game's questions about its device from values held in memory, and keeps what the
 * game reports instead of showing it, so a test can set the first and read back the second.
 */
#pragma once

#include <engine/Device.h>

#include <map>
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
        // Kept in call order, repeats included; nothing here empties the list.
        messageBoxes_.emplace_back(title, message);
    }

    // Every stage is whole unless set.
    float filesArrived(const std::string& stage) const override {
        // Looked up with find, as operator[] would add the stage at 0 and cannot be used in a
        // const method.
        const auto found = filesArrived_.find(stage);
        return found == filesArrived_.end() ? 1 : found->second;
    }
    // Only the latest call counts: an empty optional ends the wait.
    void waitingForFiles(const std::optional<std::string>& stage) override { waitingFor_ = stage; }

    void setLanguageCode(std::string code) { languageCode_ = std::move(code); }
    // A browser still fetching a stage's files in the background.
    void setFilesArrived(const std::string& stage, float share) { filesArrived_[stage] = share; }
    // The stage the game waits for, if any.
    const std::optional<std::string>& waitingFor() const { return waitingFor_; }
    // A later messageBox can move the elements, so don't hold references to them across one.
    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const { return messageBoxes_; }

private:
    std::string languageCode_;
    std::filesystem::path writablePath_;
    std::vector<std::pair<std::string, std::string>> messageBoxes_;
    // Shares are returned as set, without clamping: 0.25 stays 0.25 until set again.
    std::map<std::string, float> filesArrived_;
    std::optional<std::string> waitingFor_;
};

} // namespace engine::headless
