// Game: "Pim's practice", a game of the current learner's weakest keys, and
// the report's lines of those keys' rates before and after it.
#include "app/game.h"

#include "app/pims_practice.h"
#include "analysis/analysis.h"
#include "analysis/weak_keys.h"
#include "history/history.h"
#include "history/history_reading.h"
#include "platform/prompts.h"
#include "platform/translation.h"
#include "records/files.h"
#include "records/message_text.h"
#include "typing/key_sets.h"
#include "users/users.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdio>

namespace {
constexpr char Context[] = "PimsPractice";
constexpr const char* NoGamesText =
    QT_TRANSLATE_NOOP("PimsPractice", "Pim's practice is made from your own games, and there are none yet. Play a "
                                      "game first: Pim will watch which keys need a little more practice!");
constexpr const char* NoWeakKeysText =
    QT_TRANSLATE_NOOP("PimsPractice", "Well done! Pim found no weak keys in your recent games. Keep playing, and Pim's "
                                      "practice will pick the keys that give you trouble.");
constexpr const char* AnnounceText =
    QT_TRANSLATE_NOOP("PimsPractice", "Pim's practice for %s: these keys come most often, the weakest first. Good luck!");
constexpr const char* CaptionText = QT_TRANSLATE_NOOP("PimsPractice", "Pim's practice    before    after");

std::string KeyName(uint8_t key) { return std::string(1, char(key)); }

// A negative rate means there is none to show and gives "  --". Others are padded to three places
// so that the columns line up: 7 becomes "  7 %" and 100 becomes "100 %".
std::string RateText(int rate)
{
    char text[8];
    std::snprintf(text, sizeof text, "%3d %%", rate);
    return rate < 0 ? std::string("  --") : std::string(text);
}

// Takes its text by value, so sorting leaves the caller's pool in its own order.
std::string Sorted(std::string text)
{
    std::sort(text.begin(), text.end());
    return text;
}
}  // namespace

std::vector<std::string> PracticeKeyLines(const WeakKeySet& set)
{
    std::vector<std::string> lines;
    for (const WeakKey& k : set.keys)
        lines.push_back("   " + KeyName(k.key) + "   " + RateText(k.rate) + "   x" + std::to_string(DrawWeight(k.rate)));
    return lines;
}

// Swaps the learner's key set for the weak keys' pool and starts a game with it. With no weak keys
// it only shows a message and changes no key set.
void Game::startPimsPractice()
{
    if (shell.gameRunning)
        abortGame();
    // Comes before the options are read; otherwise the pool of an earlier practice would be stored
    // below as the learner's own.
    endPimsPractice();
    const UserRecord& user = users().currentUser;
    std::vector<std::string> topErrors;
    for (const HistoryRecord& r : ReadHistoryQuietly(m_platform.files, user.fileNameText()))
        topErrors.push_back(r.topErrorsText());
    // The last analysis counts only when it was this learner's practice.
    static const Analysis nothing;
    // newGame notes in m_analysisOf whose game the counters belong to. After a change of learner
    // the names differ, and the empty analysis stands in.
    const Analysis& last = m_analysisOf == user.fileNameText() ? analysis() : nothing;
    WeakKeySet set = FindWeakKeys(topErrors, last.counters, last.log);
    if (set.empty()) {
        // Either a history record or a logged key of the last game is enough to count as having
        // played.
        const bool played = !topErrors.empty() || last.log.count() > 0;
        m_platform.prompts.message(Translate(Context, played ? NoWeakKeysText : NoGamesText), PromptIcon::Information);
        return;
    }
    std::string announce = WithName(Translate(Context, AnnounceText).c_str(), user.nameText()) + "\n";
    for (const std::string& line : PracticeKeyLines(set))
        announce += "\n" + line;
    m_platform.prompts.message(announce, PromptIcon::Information);
    // Keeps the learner's source and pool before the next two lines overwrite them;
    // endPimsPractice gives them back from here.
    m_pimsPractice = PimsPractice{set, options.keySetSource, keySets().pool.text()};
    options.keySetSource = KeySetSource::UserDefined;
    keySets().pool.setText(set.pool);
    // Without this flag newGame would call endPimsPractice, which would find the pool just set and
    // put the learner's own back before the first key.
    m_startingPractice = true;
    newGame();
    m_startingPractice = false;
}

void Game::endPimsPractice()
{
    if (!m_pimsPractice)
        return;
    // Given back unless the learner chose another key set meanwhile.
    if (options.keySetSource == KeySetSource::UserDefined && Sorted(keySets().pool.text()) == Sorted(m_pimsPractice->set.pool)) {
        options.keySetSource = m_pimsPractice->ownSource;
        keySets().pool.setText(m_pimsPractice->ownPool);
    }
    // Forgotten even when nothing was given back, so the stored key set cannot overwrite a later
    // choice.
    m_pimsPractice.reset();
}

// The "before" rates were stored when the practice started; the "after" rates are worked out now
// from the current analysis, so call this before its counters change. Without a practice there are
// no lines.
std::vector<std::string> Game::practiceBeforeAfter()
{
    if (!m_pimsPractice)
        return {};
    std::vector<std::string> lines{Translate(Context, CaptionText)};
    for (const WeakKey& k : m_pimsPractice->set.keys)
        lines.push_back("      " + KeyName(k.key) + "          " + RateText(k.rate) + "    " +
                        RateText(KeyErrorRate(analysis().counters, k.key)));
    return lines;
}
