// The family page's window on Qt: the page drawn once, shown in a scroll area.
#include "analysis/family_page_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
QString Text(const char* source) { return QCoreApplication::translate("FamilyPage", source); }

// Runs from the constructor's initialiser list, before any widget exists. The canvas starts white,
// so without a draw callback the page is blank at the asked size.
Canvas Drawn(const FamilyPageActions& actions)
{
    Canvas page(actions.size.width, actions.size.height, Colours::White);
    if (actions.draw)
        actions.draw(page);
    return page;
}
}  // namespace

FamilyPageWindow::FamilyPageWindow(QWidget* parent, const FamilyPageActions& actions)
    : QDialog(parent), m_pixels(Drawn(actions))
{
    setObjectName(QStringLiteral("familyPage"));
    setWindowTitle(Text("Family page"));
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("familyPagePicture"));
    picture->setAccessibleName(Text("Every learner's progress"));
    // The label and Save Picture both take their pixels from m_pixels, so the page is not drawn a
    // second time for either.
    picture->setPixmap(QPixmap::fromImage(m_pixels.image()));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("familyPageScroll"));
    scroll->setAccessibleName(Text("Family page"));
    // The pixmap has to be set before this: a scroll area that does not resize its widget gives it
    // its size hint, which for this label is the pixmap's size.
    scroll->setWidget(picture);
    scroll->setWidgetResizable(false);
    // Leaves 160 pixels of the usable screen height for what stands outside the scroll area; 600
    // serves when there is no parent or screen.
    const int available = parent && parent->screen() ? parent->screen()->availableGeometry().height() - 160 : 600;
    // The page's whole width, beside the vertical scroll bar a long family needs.
    const int frame = 2 * scroll->frameWidth();
    // For a page 1200 high on a screen with 1040 usable, 880 is available and becomes the minimum
    // height; with 400 usable the 240 left is raised to 300. A shorter page asks for just its own
    // height and frame.
    scroll->setMinimumSize(actions.size.width + frame + scroll->verticalScrollBar()->sizeHint().width(),
                           std::min(actions.size.height + frame, std::max(300, available)));
    layout->addWidget(scroll);

    auto* buttons = new QDialogButtonBox(this);
    auto* print = buttons->addButton(Text("&Print..."), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("familyPagePrint"));
    print->setAccessibleName(Text("Print the family page"));
    auto* save = buttons->addButton(Text("&Save Picture..."), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("familyPageSave"));
    save->setAccessibleName(Text("Save the family page as a picture"));
    auto* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(Text("&Close"));
    close->setObjectName(QStringLiteral("familyPageClose"));
    close->setAccessibleName(Text("Close the family page"));
    layout->addWidget(buttons);
    // The lambda holds its own copy of actions, so the click does not depend on the caller's
    // reference.
    connect(print, &QPushButton::clicked, this, [actions] {
        if (actions.print)
            actions.print();
    });
    connect(save, &QPushButton::clicked, this, [this, actions] {
        if (actions.savePicture)
            actions.savePicture(m_pixels);
    });
    // Close has the reject role and ends the dialog through here; Print and Save have the action
    // role, so they leave it open.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void QtFamilyPage::show(const FamilyPageActions& actions)
{
    // exec blocks until the window closes, which makes show modal and lets the window live on the
    // stack.
    FamilyPageWindow window(m_parent, actions);
    window.exec();
}
