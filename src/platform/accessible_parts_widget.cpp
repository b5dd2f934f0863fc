// Painted parts shown to screen readers as children of their widget.
#include "platform/accessible_parts_widget.h"

#include <QKeyEvent>
#include <QPointer>

namespace {
// Presents parts that a widget paints itself as accessibility children. AccessibleWithParts stands
// for the widget and creates one PartInterface per part on request, and each of these asks the
// shared AccessibleParts object for its name, place and focus at the time of the call.
// TextRowsWidget is such a widget: its keys move a current row, and each move is announced through
// the row's interface. The factory has to be installed before Qt is asked for a TextRowsWidget's
// interface, which the widget's constructor sees to.
class PartInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartInterface(QWidget* widget, AccessibleParts& parts, int index, QAccessible::Role role)
        : m_widget(widget), m_parts(parts), m_index(index), m_role(role)
    {
    }
    // The widget is tested first: it may itself be the parts object, as with TextRowsWidget, and
    // then m_parts dangles once it is gone. The index test covers a part list that has become
    // shorter.
    bool isValid() const override { return m_widget && m_index < m_parts.partCount(); }
    // A painted part has no QObject, so Qt finds it by its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_widget ? m_widget->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_widget); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_parts.partName(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_parts.partRect(m_index);
        // Clients expect screen coordinates: a part at (0, 20) in a widget at (100, 50) is told at
        // (100, 70).
        return {m_widget->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_widget || !m_widget->isVisible();
        s.focusable = m_role == QAccessible::ListItem;
        s.focused = isValid() && m_parts.partFocused(m_index);
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the class has two bases: a void* made straight from this would
        // point at the wrong one.
        if (type == QAccessible::ActionInterface && m_parts.partPressable())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            m_parts.pressPart(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null when the widget is destroyed, which isValid() and state() rely on.
    QPointer<QWidget> m_widget;
    AccessibleParts& m_parts;
    int m_index;
    QAccessible::Role m_role;
};

QAccessibleInterface* textRowsFactory(const QString&, QObject* object)
{
    // Cast rather than matched by class name: TextRowsWidget has no Q_OBJECT, so its meta-object
    // carries QWidget's name. Null leaves other objects to other factories.
    if (auto* rows = dynamic_cast<TextRowsWidget*>(object))
        return new AccessibleWithParts(rows, *rows, QAccessible::List, QAccessible::ListItem);
    return nullptr;
}
}  // namespace

AccessibleWithParts::AccessibleWithParts(QWidget* widget, AccessibleParts& parts, QAccessible::Role role,
                                         QAccessible::Role partRole)
    : QAccessibleWidget(widget, role), m_parts(parts), m_partRole(partRole)
{
}

AccessibleWithParts::~AccessibleWithParts()
{
    // The registered children hold a reference to m_parts, so they go with their parent.
    for (QAccessible::Id id : m_ids)
        QAccessible::deleteAccessibleInterface(id);
}

int AccessibleWithParts::childCount() const { return m_parts.partCount(); }

QAccessibleInterface* AccessibleWithParts::child(int index) const
{
    if (index < 0 || index >= m_parts.partCount())
        return nullptr;
    // Fills every slot up to the index, so that a slot's number is its part's number: asking first
    // for child 3 registers 0, 1, 2 and 3.
    while (int(m_ids.size()) <= index)
        m_ids.push_back(QAccessible::registerAccessibleInterface(
            new PartInterface(widget(), m_parts, int(m_ids.size()), m_partRole)));
    return QAccessible::accessibleInterface(m_ids[size_t(index)]);
}

int AccessibleWithParts::indexOfChild(const QAccessibleInterface* child) const
{
    // Looks only among children already handed out and creates none.
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (QAccessible::accessibleInterface(m_ids[i]) == child)
            return int(i);
    return -1;
}

QAccessibleInterface* AccessibleWithParts::childAt(int x, int y) const
{
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < m_parts.partCount(); ++i)
        if (m_parts.partRect(i).contains(p))
            return child(i);
    return nullptr;
}

TextRowsWidget::TextRowsWidget(QWidget* parent, const QString& name, QStringList rows)
    : QWidget(parent), m_rows(std::move(rows))
{
    InstallTextRowsAccessibility();
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

QRect TextRowsWidget::partRect(int index) const
{
    const int n = std::max(partCount(), 1);
    // Whole pixels: 100 pixels over 3 rows gives 33 each, and the last pixel belongs to no row.
    const int h = height() / n;
    return {0, index * h, width(), h};
}

void TextRowsWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // m_current survives a loss of focus, so coming back announces the row last read.
    tellFocus();
}

void TextRowsWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: moveTo(m_current - 1); break;
    case Qt::Key_Down: moveTo(m_current + 1); break;
    case Qt::Key_Home: moveTo(0); break;
    case Qt::Key_End: moveTo(partCount() - 1); break;
    default: QWidget::keyPressEvent(event); return;
    }
}

void TextRowsWidget::moveTo(int row)
{
    // With no rows, End asks for row -1 and is turned away here.
    if (row < 0 || row >= partCount() || row == m_current)
        return;
    m_current = row;
    tellFocus();
}

// The row with the keyboard is told as focused, so the screen reader reads it.
void TextRowsWidget::tellFocus()
{
    if (!QAccessible::isActive() || m_rows.isEmpty())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    if (!list)
        return;
    // child() registers the row if need be, which gives the event an id to carry.
    if (QAccessibleInterface* row = list->child(m_current)) {
        QAccessibleEvent focus(row, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void InstallTextRowsAccessibility() { QAccessible::installFactory(textRowsFactory); }
