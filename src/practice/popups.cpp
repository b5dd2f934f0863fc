// The READY/SET/GO and GAME OVER announcements, the message popup and the About box.
#include "practice/popups.h"

#include "platform/cp1252.h"
#include "platform/translation.h"
#include "app/game_mode.h"
#include "app/platform.h"
#include "platform/popup_host.h"
#include "practice/about_box.h"
#include "practice/announce_popup.h"
#include "practice/message_popup.h"
#include "sound/sound.h"

void Popups::showAnnounce(AnnounceForm form)
{
    m_sound.allNotesOff();
    AnnouncePopup popup(m_settings, m_sound, form == AnnounceForm::GameOver ? AnnouncePopup::Form::GameOver
                                                               : AnnouncePopup::Form::ReadySetGo);
    m_platform.popups.runModal(popup);
}

void Popups::showMessage(const std::string& text)
{
    // The popup draws the text on its canvas: it is translated here, not at a Qt edge.
    MessagePopup popup(m_sound, m_platform.clock, EncodeCp1252(TranslatedFromAnyContext(text)));
    m_platform.popups.runModal(popup);
}

void Popups::showAbout(AboutClosing closing)
{
    AboutBox box(m_platform, m_shell.homePage, closing);
    m_platform.popups.runModal(box);
}
