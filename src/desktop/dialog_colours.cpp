// The dialog palette, set for the active and inactive groups; the disabled
// group keeps the grey face but greys the text, or a dead button would look
// exactly like a live one.
#include "desktop/dialog_colours.h"

#include <QApplication>
#include <QPalette>

void SetDialogColours()
{
    const QColor face(192, 192, 192);
    const QColor greyed(128, 128, 128);
    QPalette grey = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = group == QPalette::Disabled ? greyed : QColor(Qt::black);
        grey.setColor(group, QPalette::Window, face);
        grey.setColor(group, QPalette::Button, face);
        grey.setColor(group, QPalette::WindowText, text);
        grey.setColor(group, QPalette::ButtonText, text);
    }
    // Greyed text on a field that is disabled, too.
    grey.setColor(QPalette::Disabled, QPalette::Text, greyed);
    QApplication::setPalette(grey, "QDialog");
}
