// The font dialog: face, style, size, underline, strike-out and sixteen basic
// colours, with a sample of the choice.
#include "desktop/font_chooser_dialog.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// Row n of the style list is entry n of Styles: the constructor adds the names in this order and
// choice() indexes the table with the current row, so both must keep the same order.
struct Style {
    const char* name;
    int weight;
    bool italic;
};
// name           weight  italic
constexpr Style Styles[] = {
    {"Regular",     400,    false},
    {"Italic",      400,    true},
    {"Bold",        700,    false},
    {"Bold Italic", 700,    true},
};

QColor toQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

// The label comes back without a parent, so the caller must put it in a layout. The buddy is what
// makes the & letter in the text move the focus to that widget.
QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}
}  // namespace

const std::array<Colour, 16>& FontChooserDialog::BasicColours()
{
    static constexpr std::array<Colour, 16> colours{{
        {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
        {0, 128, 128}, {128, 128, 128}, {192, 192, 192}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    }};
    return colours;
}

const std::vector<int>& FontChooserDialog::PointSizes()
{
    // The constructor selects row 1 as the starting size, so 9 has to stay second here.
    static const std::vector<int> sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return sizes;
}

// From the request come only the title and the initial colour. The widgets are filled first, then
// the signals are connected, and only then are the first face and size selected, so that the
// handlers copy them into the edit fields.
FontChooserDialog::FontChooserDialog(QWidget* parent, const FontRequest& request) : QDialog(parent)
{
    setObjectName("fontChooser");
    setWindowTitle(request.title.empty() ? QString("Font") : QString::fromStdString(request.title));

    m_faceEdit = new QLineEdit;
    m_faceEdit->setObjectName("faceEdit");
    m_faces = new QListWidget;
    m_faces->setObjectName("faces");
    m_faces->addItems(QFontDatabase::families());
    m_styles = new QListWidget;
    m_styles->setObjectName("styles");
    for (const Style& s : Styles)
        m_styles->addItem(s.name);
    m_styles->setCurrentRow(0);
    m_sizeEdit = new QLineEdit;
    m_sizeEdit->setObjectName("sizeEdit");
    m_sizeEdit->setValidator(new QIntValidator(1, 999, m_sizeEdit));
    m_sizes = new QListWidget;
    m_sizes->setObjectName("sizes");
    for (int pt : PointSizes())
        m_sizes->addItem(QString::number(pt));

    m_underline = new QCheckBox("&Underline");
    m_underline->setObjectName("underline");
    m_strikeOut = new QCheckBox("Stri&keout");
    m_strikeOut->setObjectName("strikeOut");
    m_colours = new QComboBox;
    m_colours->setObjectName("colour");
    // The items carry a swatch and no text. Their order must stay that of BasicColours(), because
    // choice() turns the current index straight back into an array entry.
    for (const Colour& c : BasicColours()) {
        QPixmap swatch(24, 12);
        swatch.fill(toQColor(c));
        m_colours->addItem(QIcon(swatch), QString(), QVariant(toQColor(c)));
    }
    const auto& basic = BasicColours();
    auto initial = std::find(basic.begin(), basic.end(), request.initialColour);
    // A colour that is not among the sixteen falls back to entry 0, black.
    m_colours->setCurrentIndex(initial == basic.end() ? 0 : int(initial - basic.begin()));

    m_sample = new QLabel("AaBbYyZz");
    m_sample->setObjectName("sample");
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(160, 60);
    m_sample->setFrameShape(QFrame::Panel);
    m_sample->setFrameShadow(QFrame::Sunken);

    auto* effects = new QGroupBox("Effects");
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(m_underline);
    effectsLayout->addWidget(m_strikeOut);
    effectsLayout->addWidget(buddyLabel("&Color:", m_colours));
    effectsLayout->addWidget(m_colours);

    auto* grid = new QGridLayout;
    grid->addWidget(buddyLabel("&Font:", m_faceEdit), 0, 0);
    grid->addWidget(m_faceEdit, 1, 0);
    grid->addWidget(m_faces, 2, 0);
    grid->addWidget(buddyLabel("Font st&yle:", m_styles), 0, 1);
    m_faces->setAccessibleName(QCoreApplication::translate("FontChooserDialog", "Fonts"));
    m_styles->setAccessibleName(QCoreApplication::translate("FontChooserDialog", "Font style"));
    m_sizes->setAccessibleName(QCoreApplication::translate("FontChooserDialog", "Sizes"));
    grid->addWidget(m_styles, 2, 1);
    grid->addWidget(buddyLabel("&Size:", m_sizeEdit), 0, 2);
    grid->addWidget(m_sizeEdit, 1, 2);
    grid->addWidget(m_sizes, 2, 2);
    grid->addWidget(effects, 3, 0);
    grid->addWidget(m_sample, 3, 1, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The widgets were created without parents; this layout, set on the dialog, makes the dialog
    // their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_faceEdit, &QLineEdit::textEdited, this, &FontChooserDialog::faceTyped);
    // The list's text goes into the edit field, except while faceTyped() is moving the selection,
    // when it would overwrite what the user is typing. The text is empty when no item is current.
    connect(m_faces, &QListWidget::currentTextChanged, this, [this](const QString& face) {
        if (!face.isEmpty() && !m_typingFace)
            m_faceEdit->setText(face);
        updateSample();
    });
    connect(m_sizes, &QListWidget::currentTextChanged, this, [this](const QString& size) {
        m_sizeEdit->setText(size);
        updateSample();
    });
    // textEdited fires for the user's typing but not for setText(), so picking a size in the list
    // does not come through here as well.
    connect(m_sizeEdit, &QLineEdit::textEdited, this, [this] { updateSample(); });
    for (QListWidget* list : {m_styles})
        connect(list, &QListWidget::currentRowChanged, this, [this] { updateSample(); });
    for (QCheckBox* box : {m_underline, m_strikeOut})
        connect(box, &QCheckBox::toggled, this, [this] { updateSample(); });
    connect(m_colours, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });

    // No font is given: the dialog starts on the desktop's own face at 9 points.
    QList<QListWidgetItem*> own = m_faces->findItems(QFont().family(), Qt::MatchFixedString);
    // With no match the first face is taken. Selecting it runs the handler above, which fills the
    // face field.
    m_faces->setCurrentRow(own.isEmpty() ? 0 : m_faces->row(own.front()));
    // Row 1 is 9 points; its handler writes "9" into the size field.
    m_sizes->setCurrentRow(1);
    updateSample();
}

// Moves the list to the first face that begins with the typed text, ignoring case. With no match
// the selection stays where it was, and choice() then tells the two apart.
void FontChooserDialog::faceTyped(const QString& text)
{
    QList<QListWidgetItem*> found = m_faces->findItems(text, Qt::MatchStartsWith);
    // The list's handler runs inside setCurrentItem(), so the flag must be set before that call
    // and cleared after it.
    m_typingFace = true;  // the typed prefix stays as typed
    if (!found.isEmpty())
        m_faces->setCurrentItem(found.front());
    m_typingFace = false;
}

// The validator still lets the field be empty or hold an unfinished entry such as "0" while
// typing; both give 9 here.
int FontChooserDialog::points() const
{
    bool ok = false;
    int pt = m_sizeEdit->text().toInt(&ok);
    return ok && pt > 0 ? pt : 9;
}

FontChoice FontChooserDialog::choice() const
{
    FontChoice c;
    // A typed beginning of a listed face means that face; anything else is taken as typed.
    QString typed = m_faceEdit->text();
    QListWidgetItem* listed = m_faces->currentItem();
    // With "Arial" selected, typing "ar" yields "Arial", while "Xyz" is returned as typed. An
    // empty field counts as a beginning too, so it yields the selected face.
    bool typedIsListed = listed && listed->text().startsWith(typed, Qt::CaseInsensitive);
    c.font.face = (typedIsListed ? listed->text() : typed).toStdString();
    // Nine points give (9 * 96 + 36) / 72 = 12 pixels, the integer division dropping the half.
    c.font.pixelHeight = PixelHeight(points());
    // currentRow() is -1 when nothing is selected; that case reads as Regular.
    const Style& style = Styles[std::max(0, m_styles->currentRow())];
    c.font.weight = style.weight;
    c.font.italic = style.italic;
    c.font.underline = m_underline->isChecked();
    c.font.strikeOut = m_strikeOut->isChecked();
    c.colour = BasicColours()[size_t(std::max(0, m_colours->currentIndex()))];
    return c;
}

// Builds the sample from choice(), so it shows the same face, size and colour that the caller will
// get.
void FontChooserDialog::updateSample()
{
    FontChoice c = choice();
    QFont f(QString::fromStdString(c.font.face));
    f.setPixelSize(std::max(1, c.font.pixelHeight));
    f.setWeight(QFont::Weight(c.font.weight));
    f.setItalic(c.font.italic);
    f.setUnderline(c.font.underline);
    f.setStrikeOut(c.font.strikeOut);
    m_sample->setFont(f);
    QPalette p = m_sample->palette();
    p.setColor(QPalette::WindowText, toQColor(c.colour));
    m_sample->setPalette(p);
}
