#pragma once

// What NormalEyeRotation does with the ears when the finger lifts.
enum class EarsOnRelease {
    // Put home at once; a running ear move goes on from there.
    Home,
    // Their moves stopped, then put home.
    StopAndHome,
    // Left where EyeRotation last put them, until an expression moves them.
    Stay,
};

// Where one scene's face animation differs from the others'.
struct FaceSettings {
    EarsOnRelease earsOnRelease;
    // Whether expressions set and clear expressionBusy.
    bool tracksBusy;
    // Whether a blink first stops the eyeballs, cutting a move home.
    bool blinkStopsEyeballs;
};

inline constexpr FaceSettings kPlayarea1Face{EarsOnRelease::Home, true, false};
inline constexpr FaceSettings kPlayarea2Face{EarsOnRelease::Stay, true, false};
inline constexpr FaceSettings kPlayArea3Face{EarsOnRelease::Stay, false, true};
inline constexpr FaceSettings kPlayArea4Face{EarsOnRelease::Stay, false, false};
inline constexpr FaceSettings kCharacterSelectionFace{EarsOnRelease::StopAndHome, true, false};
