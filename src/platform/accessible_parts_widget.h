// Parts a screen reader reaches inside a widget that paints them itself: the
// play field's picture buttons, the rows of a painted table, the bars of a
// chart. The widget tells what its parts are; these classes show them to
// accessibility clients as children with a name, a place and perhaps a press.
#pragma once
#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>

#include <vector>

// What a widget tells about its painted parts.
class AccessibleParts {
public:
    virtual ~AccessibleParts() = default;
    virtual int partCount() const = 0;
    virtual QString partName(int index) const = 0;
    virtual QRect partRect(int index) const = 0;  // in the widget's coordinates
    virtual bool partFocused(int) const { return false; }
    virtual bool partPressable() const { return false; }
    virtual void pressPart(int) {}
};

// The widget's own interface with its parts as children, each of `partRole`.
class AccessibleWithParts : public QAccessibleWidget {
public:
    AccessibleWithParts(QWidget* widget, AccessibleParts& parts, QAccessible::Role role, QAccessible::Role partRole);
    ~AccessibleWithParts() override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    AccessibleParts& m_parts;
    QAccessible::Role m_partRole;
    mutable std::vector<QAccessible::Id> m_ids;  // registered on first use, deleted with this interface
};

// Rows of text over a painted table or chart: reached with Tab, read row by row
// with the arrow keys, Home and End. It paints nothing and lets the mouse through.
class TextRowsWidget : public QWidget, public AccessibleParts {
public:
    TextRowsWidget(QWidget* parent, const QString& name, QStringList rows);
    int partCount() const override { return int(m_rows.size()); }
    QString partName(int index) const override { return m_rows.value(index); }
    QRect partRect(int index) const override;
    bool partFocused(int index) const override { return hasFocus() && index == m_current; }
    int current() const { return m_current; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void moveTo(int row);
    void tellFocus();

    QStringList m_rows;
    int m_current = 0;
};

// Installs the factory that gives TextRowsWidget its interface; harmless to call again.
void InstallTextRowsAccessibility();
