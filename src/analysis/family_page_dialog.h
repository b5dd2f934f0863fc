// The family page's window on Qt: the page in a scroll area, Print, Save Picture, Close.
#pragma once
#include "analysis/family_page_port.h"

#include <QDialog>

class FamilyPageWindow : public QDialog {
public:
    FamilyPageWindow(QWidget* parent, const FamilyPageActions& actions);
    const Canvas& pixels() const { return m_pixels; }  // the page as shown

private:
    Canvas m_pixels;
};

class QtFamilyPage : public FamilyPagePort {
public:
    explicit QtFamilyPage(QWidget* parent) : m_parent(parent) {}
    void show(const FamilyPageActions& actions) override;

private:
    QWidget* m_parent;
};
