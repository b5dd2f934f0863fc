// Game: the field in words, gathered from the state of the screen it shows,
// and the presented key said aloud when the learner asked for speech.
#include "app/game.h"

#include "app/command_ids.h"
#include "app/field_text.h"
#include "history/history.h"
#include "keyboard/key_map_editor.h"
#include "platform/menus.h"
#include "platform/speech.h"
#include "practice/challenge.h"
#include "practice/text_practice.h"
#include "racing/racing_game.h"
#include "typing/key_sets.h"

#include <algorithm>

namespace {
// The part still to be typed: "house" from 2 gives "use", and from 5 or beyond gives an empty
// string.
std::string restOf(const std::string& text, int from)
{
    return size_t(std::max(from, 0)) < text.size() ? text.substr(size_t(from)) : std::string();
}
}  // namespace

// The order of the tests picks the screen: the editor first, then no running game, then a pause,
// and only then the game mode. Each early return leaves the later fields at their defaults, so a
// paused game gives away no target.
FieldFacts Game::fieldFacts()
{
    using S = FieldFacts::Screen;
    FieldFacts f;
    f.level = lessonState.currentLevel;
    f.score = lessonState.score;
    f.lives = std::max(lessonState.lives, 0);
    const KeyMapEditor& editor = keyMapEditor();
    if (editor.keyMapCreation && !shell.gameRunning) {
        const KeyMapEntry& key = editor.currentKey();
        f.screen = S::Editor;
        f.keyIndex = editor.currentKeyIndex;
        f.lastKey = keyMap.lastKeyIndex;
        f.key = key.unshiftedChar;
        f.shiftedChar = key.shiftedChar;
        f.finger = key.finger;
        f.x = key.x, f.y = key.y;
        return f;
    }
    if (!shell.gameRunning) {
        f.screen = shell.lessonOver ? S::GameOver : S::Idle;
        return f;
    }
    if (shell.gamePaused) {
        f.screen = S::Paused;
        return f;
    }
    switch (shell.gameMode) {
    case GameMode::TypingClass:
        f.screen = S::Lesson;
        // The key is filled in only while one is awaited; onShown reads a zero key as the gap
        // between two keys.
        if (lessonState.awaitingKey) {
            f.key = uint8_t(lessonState.target);
            f.finger = keyMap.lookup(f.key).finger;
            f.shifted = keyMap.lookup(f.key).isShifted == 1;
        }
        f.wrongKey = lessonState.lastWasWrong ? lessonState.lastTyped : 0;
        break;
    case GameMode::SpeedChallenge:
        f.screen = S::Challenge;
        f.toType = restOf(keySets().pool.text().substr(0, Challenge::RowLength), challenge().column);
        // The challenge has no countdown of its own: both timed modes read the one kept by
        // textPractice().
        f.secondsLeft = textPractice().countdown;
        break;
    case GameMode::TextPractice:
        f.screen = S::Practice;
        f.toType = restOf(textPractice().run.currentLine(), textPractice().run.column);
        f.secondsLeft = textPractice().countdown;
        break;
    case GameMode::RacingGame: {
        const RaceState& race = racing().state;
        f.screen = S::Race;
        f.level = race.level;
        // Once the whole course is typed there is no obstacle left to ask for, so toType is not
        // set.
        if (!race.course.allTyped())
            f.toType = restOf(race.course.currentObstacle().word, race.course.column);
        f.typed = race.course.column;
        // Positive while the runner's x is the larger: 300 against 250 gives 50, and 250 against
        // 300 gives -50.
        f.rivalGap = race.runner.x - race.rival.x;
        break;
    }
    }
    return f;
}

FieldText Game::onShown()
{
    const FieldFacts facts = fieldFacts();
    // The running total tells presentations apart, so the same letter presented twice is said
    // twice, while another call for the same presentation stays silent.
    const bool newKey = facts.screen == FieldFacts::Screen::Lesson && facts.key &&
                        history().presentedTotal != m_spokenPresentation;
    if (newKey && m_platform.speech && settings.hasFlag(OptionFlag::SpeakKeys)) {
        // Noted only when the key is really said, so switching speech on while a key waits has
        // that key spoken at the next call.
        m_spokenPresentation = history().presentedTotal;
        m_platform.speech->say(SpokenTarget(facts));
    }
    // Between two keys of a lesson (the mark's wait, the interval) the last key's
    // words stand: the next key's words follow at once, and a screen reader would
    // only be cut off in between.
    const bool betweenKeys = facts.screen == FieldFacts::Screen::Lesson && !facts.key;
    // A changed name gets through even in the gap, so the words kept there are only ones under the
    // same name.
    if (!betweenKeys || m_fieldText.name != DescribeField(facts).name)
        m_fieldText = DescribeField(facts);
    return m_fieldText;
}

void Game::toggleSpeakKeys()
{
    const bool on = !settings.hasFlag(OptionFlag::SpeakKeys);
    settings.setFlag(OptionFlag::SpeakKeys, on);
    m_platform.menus.setChecked(Cmd::SpeakKeys, on);
    saveSettings();
}
