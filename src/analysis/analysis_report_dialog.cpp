// "Report and Analysis" and "Analysis Chart" on Qt: controls named by their ids.
#include "analysis/analysis_report_dialog.h"

#include "platform/accessible_parts_widget.h"

#include "platform/canvas.h"
#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// Builds two modal dialogs, a report with its figures and detail lines and a chart with its
// buttons, and hands the user's choice back to the caller as a plain value. Each show() makes its
// window on the stack, runs it with exec() and reads the choice before the window is destroyed.
// Buttons that end a dialog store the choice and then close it, while printing the report, copying
// and saving a picture call back into the caller and leave the dialog open. Report text arrives in
// code page 1252 and is decoded for Qt.
QString Id(int id) { return QString::number(id); }

// The detail list's own drawing (the list box's mode 1): each line drawn by DrawDetailLine.
class DetailLineDelegate : public QStyledItemDelegate {
public:
    DetailLineDelegate(QObject* parent, const ReportLook& look) : QStyledItemDelegate(parent), m_look(look) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QColor back = selected ? option.palette.highlight().color() : option.palette.base().color();
        const QColor ink = selected ? option.palette.highlightedText().color() : option.palette.text().color();
        // The row is drawn on a canvas of its own, so DrawDetailLine works from (0, 0) whatever
        // the scroll position; the finished image is then placed at the row's corner. The canvas
        // starts in the palette's base or highlight colour, which is what shows between the
        // glyphs.
        Canvas item(option.rect.width(), option.rect.height(), {uint8_t(back.red()), uint8_t(back.green()), uint8_t(back.blue())});
        item.setTextColour({uint8_t(ink.red()), uint8_t(ink.green()), uint8_t(ink.blue())});
        item.setBackgroundColour({uint8_t(back.red()), uint8_t(back.green()), uint8_t(back.blue())});
        // The item holds decoded Unicode text, but DrawDetailLine takes code page 1252 bytes, so
        // the text is encoded back here.
        const std::string line = EncodeCp1252(index.data().toString());
        DrawDetailLine(item, {0, 0, item.width(), item.height()}, line, m_look.listFont, m_look.glyphs);
        painter->drawImage(option.rect.topLeft(), item.image());
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Keeps at least 4 pixels beyond the font's height: a font of 16 pixels gives rows of 20
        // or more, even if Qt's own hint is smaller.
        return {s.width(), std::max(s.height(), m_look.listFont.pixelHeight + 4)};
    }

private:
    ReportLook m_look;
};

// Makes one read-only field. Id 1035 is the user's name, aligned left; the other ids are figures,
// aligned right.
QLineEdit* Figure(QWidget* parent, int id, const QString& value)
{
    auto* edit = new QLineEdit(value, parent);
    edit->setObjectName(Id(id));
    edit->setReadOnly(true);
    // setMaxLength also cuts text that is already in the field, so a name of 50 characters shows
    // its first 40.
    edit->setMaxLength(id == 1035 ? 40 : 4);
    edit->setAlignment(id == 1035 ? Qt::AlignLeft : Qt::AlignRight);
    return edit;
}

void CentreOver(QWidget& window, QWidget* owner)
{
    // A missing or hidden owner has no useful place on the screen, so the window is then centred
    // in the screen's available area.
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry() : window.screen()->availableGeometry();
    // Uses the window's present size, so the caller must have the final size settled first. With
    // an area centred on (500, 400) and a window of 300 x 200, whose own centre is (149, 99), the
    // window moves to (351, 301).
    window.move(area.center() - window.rect().center());
}
// Lines in the list font, one under another; hidden when there are none.
QLabel* LinesLabel(QWidget* parent, const QString& name, const std::vector<std::string>& lines, const FontSpec& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(ToQFont(font));
    QStringList decoded;
    for (const std::string& l : lines)
        decoded << DecodeCp1252(l);
    label->setText(decoded.join(QLatin1Char('\n')));
    // A hidden label takes no room in the layout, so a report without these lines has no empty
    // row.
    label->setVisible(!decoded.isEmpty());
    return label;
}
}  // namespace

AnalysisReportWindow::AnalysisReportWindow(QWidget* parent, const AnalysisReportView& report, const ReportLook& look,
                                           const std::function<void()>& print)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Report and Analysis"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    auto* userLabel = new QLabel(QStringLiteral("User:"), this);
    top->addWidget(userLabel, 0, 0);
    QLineEdit* user = Figure(this, 1035, DecodeCp1252(report.user));
    userLabel->setBuddy(user);
    // The name field spans columns 1 to 3, which makes the grid four columns wide; addFigures puts
    // its box across the same four in row 1.
    top->addWidget(user, 0, 1, 1, 3);
    layout->addLayout(top);
    addFigures(top, report);
    layout->addWidget(new QLabel(QStringLiteral("Note: WPM(words per minute)  is calculated on the assumption that the "
                                                "average word length is five-characters long."),
                                 this));
    // Reaches the note through the layout's last item, so nothing may be added to the layout
    // between the note and this line.
    layout->itemAt(layout->count() - 1)->widget()->setProperty("wordWrap", true);
    layout->addWidget(new QLabel(QStringLiteral("Detail Analysis"), this));
    auto* caption = new QLabel(QString::fromLatin1(DetailCaption), this);
    // The caption takes the same font as the list, so that its headings and the columns of the
    // lines are measured alike.
    caption->setFont(ToQFont(look.listFont));
    layout->addWidget(caption);
    auto* list = new QListWidget(this);
    list->setObjectName(Id(1037));
    list->setAccessibleName(QCoreApplication::translate("AnalysisReportWindow", "Detail Analysis"));
    list->setAccessibleDescription(caption->text().simplified());
    // The delegate paints with look.listFont itself; this font serves Qt's size hints and the
    // minimum width worked out below.
    list->setFont(ToQFont(look.listFont));
    list->setItemDelegate(new DetailLineDelegate(list, look));
    // Lets Qt measure one row and use its size for the rest, which holds because the lines share
    // one font and one minimum height.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const std::string& line : report.detailLines)
        list->addItem(DecodeCp1252(line));
    // Wide enough for 54 zeros in the list font, so the width follows the font instead of being a
    // fixed number of pixels.
    list->setMinimumSize(QFontMetrics(list->font()).horizontalAdvance(QString(54, QLatin1Char('0'))), 180);
    layout->addWidget(list);
    layout->addWidget(LinesLabel(this, QStringLiteral("fingerSummary"), report.fingerLines, look.listFont));
    QLabel* practice = LinesLabel(this, QStringLiteral("practiceBeforeAfter"), report.practiceLines, look.listFont);
    practice->setAccessibleName(QCoreApplication::translate("PimsPractice", "Pim's practice: the keys before and after"));
    layout->addWidget(practice);
    m_check = new QCheckBox(QStringLiteral("Pop up after every practice."), this);
    m_check->setObjectName(Id(1046));
    m_check->setChecked(report.popUpAfterPractice);
    layout->addWidget(m_check);

    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(QStringLiteral("Back to typing class"), this);
    back->setObjectName(Id(1));
    back->setDefault(true);
    auto* chart = new QPushButton(QStringLiteral("&Chart"), this);
    chart->setObjectName(Id(1032));
    chart->setEnabled(report.chartEnabled);
    auto* printButton = new QPushButton(QStringLiteral("&Print..."), this);
    printButton->setObjectName(QStringLiteral("print"));
    buttons->addWidget(back);
    buttons->addWidget(chart);
    buttons->addWidget(printButton);
    layout->addLayout(buttons);
    // The choice is stored before accept(), since show() reads it as soon as exec() returns.
    // Closing the window in another way leaves the initial Dismissed.
    connect(back, &QPushButton::clicked, this, [this] { m_choice = ReportChoice::BackToTypingClass, accept(); });
    connect(chart, &QPushButton::clicked, this, [this] { m_choice = ReportChoice::Chart, accept(); });
    // Neither sets a choice nor closes the window, so the user can print and then still go on to
    // the chart. The lambda keeps its own copy of the callback.
    connect(printButton, &QPushButton::clicked, this, [print] { print(); });
    // Ties the window to the layout's size hint: it fits its contents and the user can't resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    back->setFocus();
}

// Fills the statistics box from a table of label, id and value, two figures to a row.
void AnalysisReportWindow::addFigures(QGridLayout* grid, const AnalysisReportView& r)
{
    auto* box = new QGroupBox(QStringLiteral("Statistics"), this);
    auto* g = new QGridLayout(box);
    struct Row {
        const char* label;
        int id;
        QString value;
    };
    const Row rows[] = {
        {"Average WPM", 1036, QString::number(r.averageWpm)},
        {"Highest WPM", 1005, QString::number(r.highestWpm)},
        {"Total Characters", 1006, QString::number(r.total)},
        {"Mistyped Characters", 1007, QString::number(r.mistyped)},
        {"Accuracy", 1008, QString::number(r.accuracy)},
    };
    int i = 0;
    for (const Row& row : rows) {
        QLineEdit* edit = Figure(box, row.id, row.value);
        auto* label = new QLabel(QString::fromLatin1(row.label), box);
        label->setBuddy(edit);
        // Each figure takes two columns, label then field. Index 3 gives row 1, columns 2 and 3;
        // index 4 starts row 2 at column 0.
        g->addWidget(label, i / 2, (i % 2) * 2);
        g->addWidget(edit, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    grid->addWidget(box, 1, 0, 1, 4);
}

bool AnalysisReportWindow::checked() const { return m_check->isChecked(); }

void AnalysisReportWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Done at show time because the layout has given the window its size by then; in the
    // constructor rect() would not yet be the final one.
    CentreOver(*this, parentWidget());
}

AnalysisReportAnswer QtAnalysisReportDialog::show(const AnalysisReportView& report, const ReportLook& look,
                                                  const std::function<void()>& print)
{
    AnalysisReportWindow dialog(m_parent, report, look, print);
    dialog.exec();
    // The tick is read however the dialog was closed, so a change to the box is reported even when
    // the user just dismisses the window.
    return {dialog.choice(), dialog.checked()};
}

ChartArea::ChartArea(QWidget* parent, const ChartActions& actions) : QFrame(parent), m_actions(actions)
{
    setObjectName(Id(1080));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // 220 x 159 dialog units of the dialog's font.
    const QFontMetrics fm(parent->font());
    // The average letter width, rounded: a 52-letter advance of 364 gives 364 / 26 = 14, then (14
    // + 1) / 2 = 7.
    const int baseX = (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    const int baseY = fm.height();
    // A horizontal unit is a quarter of baseX and a vertical one an eighth of baseY. With 7 and 16
    // the area is 385 x 318 pixels, frame included.
    setFixedSize(220 * baseX / 4, 159 * baseY / 8);
}

void ChartArea::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect client = contentsRect();
    // Sized to the area inside the frame, so the chart's callback can draw from (0, 0) and can't
    // paint over the border.
    Canvas dc(client.width(), client.height(), Colours::LightGrey);
    m_actions.draw(dc, {0, 0, client.width(), client.height()});
    QPainter(this).drawImage(client.topLeft(), dc.image());
}

// grab() renders the widget through paintEvent again, so the picture comes from a new drawing of
// the chart; contentsRect() leaves the frame out.
Canvas ChartArea::pixels() { return Canvas(grab(contentsRect()).toImage()); }

AnalysisChartWindow::AnalysisChartWindow(QWidget* parent, const ChartActions& actions) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Analysis Chart"));
    auto* layout = new QHBoxLayout(this);
    m_area = new ChartArea(this, actions);
    layout->addWidget(m_area);
    // The bars in words over the picture, for screen readers.
    QStringList bars;
    // These texts are UTF-8, unlike the report's lines, hence fromStdString and not DecodeCp1252.
    for (const std::string& bar : actions.barTexts)
        bars << QString::fromStdString(bar);
    auto* words = new TextRowsWidget(m_area, QCoreApplication::translate("AnalysisChartWindow", "Errors Analysis Chart"), bars);
    words->setObjectName(QStringLiteral("bars"));
    words->setAccessibleDescription(QCoreApplication::translate("AnalysisChartWindow", "The error rate of each key, highest first"));
    // Covers the whole chart area; resizing once is enough because the area has a fixed size.
    words->resize(m_area->size());
    auto* column = new QVBoxLayout;
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setObjectName(Id(2));
    auto* print = new QPushButton(QStringLiteral("&Print"), this);
    print->setObjectName(Id(1032));
    auto* copy = new QPushButton(QStringLiteral("&Copy"), this);
    copy->setObjectName(Id(1033));
    auto* save = new QPushButton(QStringLiteral("&Save Picture..."), this);
    save->setObjectName(QStringLiteral("savePicture"));
    for (QPushButton* b : {done, print, copy, save})
        column->addWidget(b);
    column->addStretch();
    layout->addLayout(column);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    done->setDefault(true);
    // reject() needs no stored choice, as m_choice already starts as Done; Escape ends the same
    // way.
    connect(done, &QPushButton::clicked, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, [this] { m_choice = ChartChoice::Print, accept(); });
    // Captures the caller's actions by reference, so that object has to outlive the window.
    // QtAnalysisChartDialog::show keeps to this by blocking in exec().
    connect(copy, &QPushButton::clicked, this, [this, &actions] { actions.copy(m_area->pixels()); });
    connect(save, &QPushButton::clicked, this, [this, &actions] { actions.savePicture(m_area->pixels()); });
}

ChartChoice QtAnalysisChartDialog::show(const ChartActions& actions)
{
    AnalysisChartWindow dialog(m_parent, actions);
    // Settles the size before the window is shown, because CentreOver works from the current
    // rect().
    dialog.adjustSize();
    CentreOver(dialog, m_parent);
    dialog.exec();
    return dialog.choice();
}
