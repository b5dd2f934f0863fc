// Game: the "&User" menu and the history record of a finished game, where the
// users and history subsystems meet the rest of the state.
#include "app/game.h"

#include "keyboard/picture_fonts.h"
#include "analysis/analysis.h"
#include "history/class_history_dialog_port.h"
#include "history/build_history_record.h"
#include "history/history.h"
#include "users/users.h"
#include "typing/key_sets.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

void Game::userCommand(int id)
{
    if (shell.gameRunning)
        abortGame();
    const LearnerBefore before = learnerBefore();
    const std::string name = users().currentUser.nameText();
    users().onCommand(id);
    makeNewLearnersHistoryFiles();
    // The name on the field changes with the learner, with their options or alone.
    if (!takeLearnerOptions(before, false) && users().currentUser.nameText() != name && !name.empty())
        showComposedField();
}

void Game::makeNewLearnersHistoryFiles()
{
    for (const std::string& fileName : users().takeNewLearnerFiles())
        history().createEmptyFile(fileName);
}

void Game::viewClassHistory()
{
    if (shell.gameRunning)
        abortGame();
    ClassHistoryLook look{renderer().fonts.list, pictureFonts().pictureFontActive ? &pictureFonts() : nullptr};
    history().viewClassHistory(look, shell.programDirectory);
}

void Game::recordGameInHistory()
{
    if (users().currentUser.empty())
        return;
    GameSummary game;
    game.end = m_platform.clock.localTime();
    game.predefinedLevels = options.keySetSource == KeySetSource::Predefined;
    game.selectedLevel = options.selectedLevel;
    game.currentLevel = lesson().state.currentLevel;
    game.keyPool = keySets().pool.text();
    if (m_pimsPractice) {  // its keys once each, as the learner sees them
        game.keyPool.clear();
        for (const WeakKey& k : m_pimsPractice->set.keys)
            game.keyPool.push_back(char(k.key));
        game.keyPool.push_back(' ');
    }
    game.targets = uint32_t(history().judgedTotal);
    game.correct = uint32_t(history().correctTotal);
    game.typingTime = history().finishedLevelsTime + lesson().state.elapsedTime;
    game.topErrors = analysis().computeErrorRates(int(game.keyPool.size()));
    history().appendHistoryRecord(BuildHistoryRecord(game));
}
