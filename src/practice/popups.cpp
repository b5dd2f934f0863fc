// The READY/SET/GO and GAME OVER announcements, the message popup and the About box.
#include "practice/popups.h"

#include "app/game.h"

void Popups::showAnnounce(AnnounceForm) {}
void Popups::showMessage(const std::string&) {}
void Popups::showAbout() {}
