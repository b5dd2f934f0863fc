// The typing class's reaction to a judged key: the marks, the points once the
// mark has shown, the mascot, the melody, the status values, then what comes next:
// the next key, the end of the game, or after the lesson the bonus challenge or the next level.
#include "app/game.h"

#include "practice/challenge.h"
#include "scores/high_scores.h"
#include "sound/sound.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

void Game::onLessonKey(uint8_t ch) { reactToLessonKey(lesson().judgeKey(ch)); }

void Game::reactToLessonKey(const KeyOutcome& outcome)
{
    Canvas& dc = window();
    PlayFieldRenderer& r = renderer();
    if (outcome.wasCorrect()) {
        r.showCorrectKey(dc, outcome);
        lesson().scoreCorrectKey();
        if (outcome.mascotTurnsBack)
            r.showMascot(dc, MascotPose::Normal);
        if (sound().melodyLength() > 0)
            sound().playMelodyNote(outcome.correctBefore % sound().melodyLength());
        r.showLessonStatus(dc);
        if (outcome.verdict == KeyVerdict::LessonComplete) {
            if (lesson().completeLesson() == LessonEnd::ChallengeEarned)
                challenge().startChallenge(highScores().bestScore());
            else
                lesson().levelTransition();
        } else if (outcome.presentNext)
            lesson().presentationTick();
    } else if (outcome.wasWrong()) {
        r.showWrongKey(dc, outcome);
        if (outcome.firstLifeLost >= 0)
            for (int k = outcome.firstLifeLost; k < LessonState::StartLives; ++k)
                r.eraseLife(dc, k);
        if (outcome.verdict == KeyVerdict::GameOver)
            return lesson().gameOverByWrongKeys();
        r.showMascot(dc, MascotPose::Wrong);
        sound().errorSound();
        r.showLessonStatus(dc);
    }
}
