// The font dialog: face, style, size, underline, strike-out and sixteen basic
// colours, with a sample of the choice.
#pragma once
#include "platform/font_chooser.h"

#include <QCoreApplication>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

class FontChooserDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Desktop)

public:
    FontChooserDialog(QWidget* parent, const FontRequest& request);
    FontChoice choice() const;

    // The sixteen basic colours offered, in the order shown.
    static const std::array<Colour, 16>& BasicColours();
    // Point sizes offered, and the pixel height of a point size at 96 dots an inch.
    static const std::vector<int>& PointSizes();
    static int PixelHeight(int points) { return (points * 96 + 36) / 72; }

private:
    void faceTyped(const QString& text);
    void updateSample();
    int points() const;

    QLineEdit* m_faceEdit;
    QListWidget* m_faces;
    QListWidget* m_styles;
    QLineEdit* m_sizeEdit;
    QListWidget* m_sizes;
    QCheckBox* m_underline;
    QCheckBox* m_strikeOut;
    QComboBox* m_colours;
    QLabel* m_sample;
    bool m_typingFace = false;
};
