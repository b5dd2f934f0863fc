// The picture-font edit box on screen: caret, limit, refusals, glyphs drawn,
// and the owning dialog seeing the text only after the box loses the focus.
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "keyboard/dib_fixtures.h"
#include "keyboard/picture_font_edit_widget.h"
#include "keyboard/picture_fonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Cells of the built-in layout: key 11 is a/A, key 12 is s/S.
constexpr int KeyACellLeft = 74, KeyACellTop = 73;

class PictureFontEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 'a' inks its whole cell; 'A' (144 rows lower) only the left half.
        game.pictureFonts().loadPictureFontBytes(MakeGlyphFontFile([](int x, int y) {
            return InCell(x, y, KeyACellLeft, KeyACellTop) ||
                   (InCell(x, y, KeyACellLeft, KeyACellTop + 144) && x < KeyACellLeft + 17);
        }));
        ASSERT_EQ(game.pictureFonts().pictureFontActive, 1);
    }

    PictureFontEdit* makeBox(int limit)
    {
        auto* layout = new QVBoxLayout(&window);
        auto* box = new PictureFontEdit(&window, limit, game.pictureFonts(), game.keyMap);
        other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(box->hasFocus());
        return box;
    }

    static void sendText(QWidget* w, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }

    static QRgb pixelAt(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y) & 0xFFFFFFu; }

    FakePlatform fp;
    Game game{fp.platform};
    QWidget window;
    QLineEdit* other = nullptr;
};
}  // namespace

TEST_F(PictureFontEditTest, OneCharacterBoxTakesOneUntilBackspace)
{
    PictureFontEdit* box = makeBox(1);
    EXPECT_EQ(box->size(), QSize(18, 18));
    QTest::keyClicks(box, "ab");
    EXPECT_EQ(box->model().text(), "a");
    EXPECT_EQ(box->model().caret(), (CaretPosition{16, 2}));
    EXPECT_EQ(pixelAt(box, 8, 8), 0x000000u);  // the glyph of 'a' fills the cell

    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->model().text(), "");
    EXPECT_EQ(box->model().caret(), (CaretPosition{2, 2}));
    EXPECT_EQ(pixelAt(box, 8, 8), 0xFFFFFFu);
    QTest::keyClick(box, Qt::Key_Backspace);  // nothing left to erase
    EXPECT_EQ(box->model().caret(), (CaretPosition{2, 2}));

    QTest::keyClicks(box, "A");
    EXPECT_EQ(box->model().text(), "A");
    EXPECT_EQ(pixelAt(box, 4, 8), 0x000000u);  // the shifted glyph: left half only
    EXPECT_EQ(pixelAt(box, 13, 8), 0xFFFFFFu);
}

TEST_F(PictureFontEditTest, NinetyFiveCharacterBoxWrapsAtTwentyAndStopsAtTheLimit)
{
    PictureFontEdit* box = makeBox(95);
    QTest::keyClicks(box, QString(19, 'a'));
    EXPECT_EQ(box->model().caret(), (CaretPosition{268, 2}));
    QTest::keyClicks(box, "a");  // the 20th fills the last cell of line 1
    EXPECT_EQ(box->model().caret(), (CaretPosition{2, 21}));
    EXPECT_EQ(pixelAt(box, 275, 8), 0x000000u);
    EXPECT_EQ(pixelAt(box, 8, 27), 0xFFFFFFu);

    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->model().caret(), (CaretPosition{268, 2}));
    EXPECT_EQ(box->model().count(), 19);
    EXPECT_EQ(pixelAt(box, 275, 8), 0xFFFFFFu);

    QTest::keyClicks(box, QString(80, 'a'));
    EXPECT_EQ(box->model().count(), 95);
    EXPECT_EQ(box->model().caret(), (CaretPosition{2 + 14 * 15, 2 + 19 * 4}));
    QTest::keyClicks(box, "a");
    EXPECT_EQ(box->model().count(), 95);
    EXPECT_EQ(pixelAt(box, 2 + 14 * 14 + 7, 2 + 19 * 4 + 7), 0x000000u);  // the 95th glyph
}

TEST_F(PictureFontEditTest, RefusedCharactersChangeNothingAndBackspaceIsNeverRefused)
{
    game.keyMap.entries[11].noShift = 1;   // 'A' is the shifted character of a noShift key
    game.keyMap.lookup('s').disabled = 1;  // 's' belongs to a disabled key
    PictureFontEdit* box = makeBox(95);
    QTest::keyClicks(box, "Asa");
    QTest::keyClick(box, Qt::Key_Return);
    sendText(box, QString(QChar(13)));
    sendText(box, QString(QChar(3)));  // Ctrl+C
    EXPECT_EQ(box->model().text(), "a");
    sendText(box, QString(QChar(0xE9)));  // not on the map: stored, drawn blank
    EXPECT_EQ(box->model().text(), "a\xE9");
    EXPECT_EQ(pixelAt(box, 16 + 7, 9), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(box, 2 + 7, 9), 0x000000u);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->model().text(), "a");
}

TEST_F(PictureFontEditTest, TypingIsIgnoredWithPictureFontsOff)
{
    PictureFontEdit* box = makeBox(95);
    box->setText("aa");
    game.pictureFonts().pictureFontActive = 0;
    QTest::keyClicks(box, "a");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->model().text(), "aa");
}

TEST_F(PictureFontEditTest, TheDialogSeesTheTextOnlyAfterFocusLoss)
{
    PictureFontEdit* box = makeBox(95);
    box->setText("a");
    QTest::keyClicks(box, "aA");
    EXPECT_EQ(box->model().text(), "aaA");
    EXPECT_EQ(box->text(), "a");
    other->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(box->hasFocus());
    EXPECT_EQ(box->text(), "aaA");

    box->setFocus();  // focus back: the caret goes after the text
    QApplication::processEvents();
    EXPECT_EQ(box->model().caret(), (CaretPosition{2 + 14 * 3, 2}));

    // Past twenty characters it goes to the line the text ends on, and typing
    // carries on there.
    box->setText(std::string(25, 'a'));
    other->setFocus();
    QApplication::processEvents();
    box->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(box->model().caret(), (CaretPosition{2 + 14 * 5, 21}));
    QTest::keyClicks(box, "a");
    EXPECT_EQ(box->model().caret(), (CaretPosition{2 + 14 * 6, 21}));
    EXPECT_EQ(pixelAt(box, 2 + 14 * 5 + 7, 21 + 7), 0x000000u);
}
