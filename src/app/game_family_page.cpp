// Game: the family page, every listed learner's progress from their history.
#include "app/game.h"

#include "analysis/family_page.h"
#include "analysis/family_page_port.h"
#include "history/history_reading.h"
#include "keyboard/picture_fonts.h"
#include "platform/dialog_set.h"
#include "typing/play_field_renderer.h"
#include "users/user_list_store.h"
#include "users/users.h"

namespace {
// Each history record is cut down to its wpm, accuracy and top errors, kept in the order read. A
// learner without records still goes through SummariseLearner with an empty list, so they keep a
// place on the page.
LearnerProgress ProgressOf(Files& files, const UserRecord& learner)
{
    std::vector<GameFigures> games;
    for (const HistoryRecord& r : ReadHistoryQuietly(files, learner.fileNameText()))
        games.push_back({r.wpm, r.accuracy, r.topErrorsText()});
    return SummariseLearner(learner.nameText(), games);
}
}  // namespace

FamilyPage Game::familyPage()
{
    FamilyPage page;
    UserListStore store(recordFiles(), m_platform.files, m_platform.prompts);
    // Slots count from 1 up to and including count(), and empty ones are skipped.
    if (std::optional<UserList> list = store.peek())
        for (uint32_t slot = 1; slot <= list->count(); ++slot)
            if (UserRecord learner = list->slot(slot); !learner.empty())
                page.learners.push_back(ProgressOf(m_platform.files, learner));
    // This covers both a list that could not be had and one with nothing but empty slots. If the
    // current user is empty too, the page stays without learners.
    if (page.learners.empty() && !users().currentUser.empty())
        page.learners.push_back(ProgressOf(m_platform.files, users().currentUser));
    return page;
}

void Game::showFamilyPage()
{
    if (shell.gameRunning)
        abortGame();
    const FamilyPage page = familyPage();
    PictureFonts* glyphs = pictureFonts().pictureFontActive ? &pictureFonts() : nullptr;
    const FamilyPageLook look = MakeFamilyPageLook(renderer().fonts, glyphs);
    Platform& p = m_platform;
    // The actions capture page, look and p by reference, so they must not be called once this
    // method has returned.
    const FamilyPageActions actions{
        FamilyPageSize(page.learners.size()),
        [&](Canvas& dc) { DrawFamilyPage(page, dc, ChartSurface::Screen, look, 0, page.learners.size()); },
        [&] { PrintFamilyPage(page, look, {p.printer, p.prompts, p.files}); },
        [&](const Canvas& pixels) { SaveFamilyPagePicture(pixels, p.prompts, p.files); },
    };
    p.dialogSet.get<FamilyPagePort>().show(actions);
    repaint();
}
