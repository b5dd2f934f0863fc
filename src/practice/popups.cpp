// The READY/SET/GO and GAME OVER announcements, the message popup and the About box.
#include "practice/popups.h"

#include "app/game.h"
#include "platform/popup_host.h"
#include "practice/about_box.h"
#include "practice/announce_popup.h"
#include "practice/message_popup.h"
#include "sound/sound.h"

// Each method builds its popup as a local object and hands it to the platform's modal runner. The
// object therefore lives exactly as long as the call, and runModal() must be done with it when it
// returns.
void Popups::showAnnounce(AnnounceForm form)
{
    // Silences held notes first, for both forms.
    m_game.sound().allNotesOff();
    AnnouncePopup popup(m_game, form == AnnounceForm::GameOver ? AnnouncePopup::Form::GameOver
                                                               : AnnouncePopup::Form::ReadySetGo);
    m_game.platform().popups.runModal(popup);
}

void Popups::showMessage(const std::string& text)
{
    MessagePopup popup(m_game, text);
    m_game.platform().popups.runModal(popup);
}

void Popups::showAbout(AboutClosing closing)
{
    AboutBox box(m_game, closing);
    m_game.platform().popups.runModal(box);
}
