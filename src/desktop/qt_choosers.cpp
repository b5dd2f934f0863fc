// The colour and font choosers on Qt: the colour dialog and a font dialog of our own.
#include "desktop/qt_choosers.h"

#include "desktop/font_chooser_dialog.h"

#include <QColorDialog>

std::optional<Colour> QtColourChooser::chooseColour(const ColourRequest& request)
{
    for (int i = 0; i < int(request.customColours.size()); ++i) {
        const Colour& c = request.customColours[size_t(i)];
        QColorDialog::setCustomColor(i, QColor(c.red, c.green, c.blue));
    }
    // Qt's own dialog always shows its custom-colour part, as asked.
    QColorDialog dialog(QColor(request.initial.red, request.initial.green, request.initial.blue), m_parent);
    dialog.setObjectName("colourChooser");
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QColor c = dialog.selectedColor();
    return Colour{uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())};
}

std::optional<FontChoice> QtFontChooser::chooseFont(const FontRequest& request)
{
    FontChooserDialog dialog(m_parent, request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}
