/*
 * Answers two of the questions Qt's widgets ask a style and passes the others to the proxied
 * style: dialog button boxes are told to show no icons, and the tool-bar extension icon is painted
 * in code on each request.
 */
#include "desktop/game_style.h"

#include <QPainter>
#include <QPixmap>

namespace {
// A double chevron, as the menu bar shows when its menus do not fit.
QIcon overflowArrow()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.6));
    // x = 4 draws (4,4) to (8,8) to (4,12); x = 9 repeats it five pixels to the right.
    for (int x : {4, 9}) {
        p.drawLine(QPointF(x, 4), QPointF(x + 4, 8));
        p.drawLine(QPointF(x + 4, 8), QPointF(x, 12));
    }
    return QIcon(pixmap);
}
}  // namespace

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon GameStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return overflowArrow();
    return QProxyStyle::standardIcon(icon, option, widget);
}
