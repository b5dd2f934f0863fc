// The colour and font choosers on Qt: what the dialogs start with and what they return.
#include "desktop/font_chooser_dialog.h"
#include "desktop/qt_choosers.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Drives the colour chooser through its real modal dialog, and the font dialog without showing it.
// The colour chooser blocks inside its own event loop, so closeModalSoon has to be called before
// it: the zero timer fires once that loop runs and answers the dialog from within. The font tests
// find the controls by object name, set them as a user would and read the outcome from choice().
void closeModalSoon(bool accept)
{
    QTimer::singleShot(0, [accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        accept ? dialog->accept() : dialog->reject();
    });
}

TEST(ColourChooser, FillsTheCustomWellsAndReturnsTheColourOrNothing)
{
    QtColourChooser chooser(nullptr);
    // Qt keeps the custom colours for the whole application, not per dialog. A red well set
    // beforehand proves that the request overwrites what was there.
    QColorDialog::setCustomColor(3, Qt::red);
    closeModalSoon(true);
    std::optional<Colour> chosen = chooser.chooseColour(WhiteWellsRequest({10, 20, 30}));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (Colour{10, 20, 30}));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(QColorDialog::customColor(i), QColor(Qt::white)) << i;

    closeModalSoon(false);
    // The starting colour is the same as before, so an empty result can only come from the cancel,
    // not from an unchanged colour.
    EXPECT_EQ(chooser.chooseColour(WhiteWellsRequest({10, 20, 30})), std::nullopt);
}

TEST(FontChooserDialog, ReturnsFaceStyleSizeEffectsAndColour)
{
    FontChooserDialog dialog(nullptr, {"Tag font", {0, 0, 255}});
    auto* faceEdit = dialog.findChild<QLineEdit*>("faceEdit");
    auto* styles = dialog.findChild<QListWidget*>("styles");
    auto* sizes = dialog.findChild<QListWidget*>("sizes");
    auto* underline = dialog.findChild<QCheckBox*>("underline");
    auto* strikeOut = dialog.findChild<QCheckBox*>("strikeOut");
    auto* colour = dialog.findChild<QComboBox*>("colour");
    ASSERT_TRUE(faceEdit && styles && sizes && underline && strikeOut && colour);
    EXPECT_EQ(dialog.windowTitle(), "Tag font");
    EXPECT_EQ(dialog.choice().colour, (Colour{0, 0, 255}));  // the initial colour is preselected

    faceEdit->setText("Liberation Serif");
    styles->setCurrentRow(3);
    // front() needs at least one match, so "14" has to be among the listed sizes.
    sizes->setCurrentItem(sizes->findItems("14", Qt::MatchExactly).front());
    underline->setChecked(true);
    colour->setCurrentIndex(9);
    FontChoice c = dialog.choice();
    EXPECT_EQ(c.font.face, "Liberation Serif");
    EXPECT_EQ(c.font.pixelHeight, 19);  // 14 points at 96 dots an inch
    EXPECT_EQ(c.font.weight, 700);
    EXPECT_TRUE(c.font.italic);
    EXPECT_TRUE(c.font.underline);
    EXPECT_FALSE(c.font.strikeOut);
    EXPECT_EQ(c.colour, (Colour{255, 0, 0}));
}

TEST(FontChooserDialog, PointSizesBecomePixelHeightsAsTheDesktopRoundsThem)
{
    // Pixels are points * 96 / 72, rounded to the nearest: 8 gives 10.67 and so 11, 10 gives 13.33
    // and so 13, while 9, 12 and 72 come out whole.
    const std::pair<int, int> cases[] = {{8, 11}, {9, 12}, {10, 13}, {11, 15}, {12, 16}, {72, 96}};
    for (auto [points, pixels] : cases)
        EXPECT_EQ(FontChooserDialog::PixelHeight(points), pixels) << points;
}

TEST(FontChooserDialog, TypingAFacePrefixSelectsTheFirstMatchingFace)
{
    FontChooserDialog dialog(nullptr, {});
    auto* faceEdit = dialog.findChild<QLineEdit*>("faceEdit");
    auto* faces = dialog.findChild<QListWidget*>("faces");
    faceEdit->setFocus();
    // With the whole text selected, the first key replaces the initial face instead of adding to
    // it.
    faceEdit->selectAll();
    QTest::keyClicks(faceEdit, "Liberation M");
    ASSERT_NE(faces->currentItem(), nullptr);
    EXPECT_TRUE(faces->currentItem()->text().startsWith("Liberation M"));
    EXPECT_EQ(faceEdit->text(), "Liberation M");
    // The typed prefix stays in the field, yet the choice takes the full name of the selected
    // face.
    EXPECT_EQ(QString::fromStdString(dialog.choice().font.face), faces->currentItem()->text());
}
}  // namespace
