// The colour and font choosers on Qt: the colour dialog and a font dialog of our own.
#pragma once
#include "platform/colour_chooser.h"
#include "platform/font_chooser.h"

class QWidget;

class QtColourChooser : public ColourChooser {
public:
    explicit QtColourChooser(QWidget* parent) : m_parent(parent) {}
    std::optional<Colour> chooseColour(const ColourRequest& request) override;

private:
    QWidget* m_parent;
};

class QtFontChooser : public FontChooser {
public:
    explicit QtFontChooser(QWidget* parent) : m_parent(parent) {}
    std::optional<FontChoice> chooseFont(const FontRequest& request) override;

private:
    QWidget* m_parent;
};
