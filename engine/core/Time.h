#pragma once

namespace engine {

/// The game clock. The frame loop feeds it real seconds from outside; game time runs at the time
/// scale and stops at scale 0, while unscaled time always runs.
class Time {
public:
    /// Game seconds of the current frame (or of the current fixed step inside FixedUpdate).
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    /// Real seconds of the current frame.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Game seconds since start (the fixed-step clock inside FixedUpdate).
    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    /// Game seconds since start, as a double for exact comparisons.
    double timeAsDouble() const { return inFixedStep_ ? fixedTime_ : time_; }
    /// Real seconds since start.
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    /// Real seconds since start, as a double.
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    /// Game seconds of one fixed step (0.02 by default).
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    /// Sets the length of a fixed step (ignored unless positive).
    void SetFixedDeltaTime(float seconds) {
        if (seconds > 0) fixedDeltaTime_ = seconds;
    }
    /// Game seconds at the current fixed step.
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    /// Game seconds at the last fixed step, as a double, for interpolating after hours of play.
    double fixedTimeAsDouble() const { return fixedTime_; }
    /// How fast game time runs against real time; 0 stops it.
    float timeScale() const { return timeScale_; }
    /// Sets the time scale (negative values count as 0).
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    /// Frames completed since start.
    int frameCount() const { return frameCount_; }
    /// Whether the engine is inside a fixed step.
    bool inFixedTimeStep() const { return inFixedStep_; }
    /// Longest real frame the clock accepts; longer frames are cut to it.
    float maximumDeltaTime = 1.0f / 3.0f;
    /// Most fixed steps run in one frame; the rest of a long frame is dropped.
    int maxFixedStepsPerFrame = 8;

    /// Starts a frame of the given real length; returns how many fixed steps it holds.
    int BeginFrame(float realSeconds);
    /// Enters the next fixed step of the frame.
    void BeginFixedStep();
    /// Leaves the current fixed step.
    void EndFixedStep();
    /// Ends the frame.
    void EndFrame() { ++frameCount_; }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double accumulator_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
