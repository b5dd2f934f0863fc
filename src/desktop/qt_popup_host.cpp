// Shows a ModalPopup in a frameless modal window of its own and runs a nested event loop.
#include "desktop/qt_popup_host.h"

#include "desktop/popup_window.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

namespace {
void place(PopupWindow& window, const ModalPopup& popup, QWidget* parent)
{
    QRect area;
    if (!popup.centred() && parent)
        area = QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    else if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        area = screen->geometry();
    QSize size = window.size();
    window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}
}  // namespace

void QtPopupHost::runModal(ModalPopup& popup)
{
    PopupWindow window(popup, m_parent, m_fieldScaling ? m_fieldScaling() : std::nullopt);
    place(window, popup, m_parent);
    // The popup paints once the nested loop runs, so its first frames are seen.
    QMetaObject::invokeMethod(&window, [&window] { window.start(); }, Qt::QueuedConnection);
    window.exec();
}
