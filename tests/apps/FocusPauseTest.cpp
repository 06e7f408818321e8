/*
 * Drives the pause with a focus flag, a clock and a mixer, without a window, and checks what it
 * silences, remembers and gives back.
 */
#include "common/FocusPause.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

TEST(FocusPause, TheBackgroundStopsTimeAndSoundAndTheReturnRestoresThem) {
    engine::Time time;
    engine::AudioMixer mixer;
    time.SetTimeScale(0.5f);
    mixer.SetListenerVolume(0.8f);
    FocusPause pause;
    pause.Update(true, time, mixer);
    EXPECT_FALSE(pause.paused());
    pause.Update(false, time, mixer);
    // A repeated call without focus must not save the zeros set by the first one, or the return
    // would restore 0 instead of 0.5 and 0.8.
    pause.Update(false, time, mixer);
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(time.timeScale(), 0);
    EXPECT_EQ(mixer.listenerVolume(), 0);
    pause.Update(true, time, mixer);
    EXPECT_EQ(time.timeScale(), 0.5f);
    EXPECT_EQ(mixer.listenerVolume(), 0.8f);
}

TEST(FocusPause, WhatTheGameChangedWhilePausedStays) {
    engine::Time time;
    engine::AudioMixer mixer;
    FocusPause pause;
    pause.Update(false, time, mixer);
    // A scene load sets the time scale; the sound switch turns the volume up.
    time.SetTimeScale(1);
    mixer.SetListenerVolume(0.3f);
    // Neither value is still 0 when focus returns, so the newer 0.3 must win over the volume
    // remembered at the pause.
    pause.Update(true, time, mixer);
    EXPECT_EQ(time.timeScale(), 1);
    EXPECT_EQ(mixer.listenerVolume(), 0.3f);
}

}  // namespace
