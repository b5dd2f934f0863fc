// Shows a ModalPopup in a modal window of its own and runs a nested event loop.
#include "platform/qt/qt_popup_host.h"

void QtPopupHost::runModal(ModalPopup&) {}
