// Copy-typing of text files and built-in passages against a 300-second countdown.
#include "practice/text_practice.h"

#include "app/game.h"
#include "platform/timers.h"
#include "practice/challenge.h"
#include "records/analysis.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <algorithm>

namespace {
constexpr int ChallengeTimer = 1;
constexpr int TextTimer = 2;
}  // namespace

void TextPractice::countdownTick(int timerId)
{
    LessonState& lesson = m_game.lesson().state;
    if (countdown <= 0) {
        m_game.platform().timers.stop(ChallengeTimer);
        m_game.platform().timers.stop(TextTimer);
        m_game.shell.screenMode = 0;
        m_game.repaint();
        if (m_game.shell.gameMode == GameMode::SpeedChallenge) {
            m_game.challenge().endByCountdown();
            return;
        }
        Analysis& analysis = m_game.analysis();
        analysis.computeErrorRates();
        m_game.abortGame();
        analysis.showAnalysisReport();
        return;
    }
    Canvas& dc = m_game.window();
    PlayFieldRenderer& r = m_game.renderer();
    // The values of the previous tick: the update follows below.
    r.showStatusValue(dc, StatusBox::B, countdown);
    r.showStatusValue(dc, StatusBox::A, lesson.accuracy);
    if (timerId == TextTimer) {
        r.showStatusValue(dc, StatusBox::D, int32_t(lesson.currentSpeed));
        r.showStatusValue(dc, StatusBox::C, int32_t(lesson.topSpeed));
    }
    --countdown;
    lesson.currentSpeed = uint32_t(std::max(0, (lesson.correctCount - lesson.correctAtLastTick) * 12));
    lesson.topSpeed = std::max(lesson.topSpeed, lesson.currentSpeed);
    lesson.correctAtLastTick = lesson.correctCount;
}

void TextPractice::openTextFile() {}
void TextPractice::startBuiltInPassage() {}
void TextPractice::startPractice() {}
void TextPractice::judgeTextKey(uint8_t) {}
void TextPractice::buildBuiltInPassages() {}
void TextPractice::resetPassageCounters() {}
void TextPractice::drawPracticeScreen(Canvas&) {}
