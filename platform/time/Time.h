#pragma once

namespace bl {

// The frame's clocks. Scaled time stands still while `timeScale` is 0.
struct Time {
    double deltaTime = 0;         // scaled seconds of this frame
    double unscaledDeltaTime = 0; // real seconds of this frame
    double time = 0;              // scaled seconds since the engine started
    double unscaledTime = 0;      // real seconds since the engine started
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;         // scaled time of the last fixed step
    bool inFixedStep = false;     // deltaTime reads fixedDeltaTime inside a fixed step
    unsigned long long frameCount = 0;
};

} // namespace bl
