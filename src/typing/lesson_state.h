// The state of the running typing-class lesson, shared with the challenge and text practice.
#pragma once
#include "platform/geometry.h"

#include <cstdint>

struct LessonState {
    static constexpr int32_t PointsPerKey = 5;
    static constexpr int32_t StartLives = 6;
    static constexpr int PassesPerLesson = 4;  // correct keys per lesson: 4 x the set's size

    int32_t currentLevel = 1;
    int16_t target = ' ';
    int16_t previousTarget = ' ';
    int16_t awaitingKey = 0;
    int16_t correctCount = 0;
    int16_t wrongCount = 0;
    int32_t correctAtLastTick = -1;  // -1: the first tick of a level never counts as a miss
    int16_t accuracy = 0;
    int32_t score = 0;
    int32_t scoreAtLevelStart = 0;
    int32_t lives = StartLives;
    int32_t wrongPerLife = 5;
    uint8_t colourState = 1;
    Colour targetColour = Colours::White;
    bool lastWasWrong = false;
    uint8_t lastTyped = 0;  // the last key judged, told with a wrong one
    bool wrongSinceCorrect = false;
    bool mascotWrong = false;
    uint32_t presentTime = 0;
    uint32_t startTime = 0;
    uint32_t elapsedTime = 0;
    uint32_t lastMarkTime = 0;
    uint32_t currentSpeed = 0;
    uint32_t topSpeed = 0;
    uint32_t lessonWpm = 0;
    bool bonusChallenge = false;

    void recomputeAccuracy()
    {
        int total = correctCount + wrongCount;
        accuracy = int16_t(total > 0 ? correctCount * 100 / total : 0);
    }
};
