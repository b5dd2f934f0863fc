// The application style: the platform's own, with plain dialog buttons and a
// menu-bar overflow arrow of our own drawing. The standard icons cost an
// icon-theme search and loading every image-format plugin when the menu bar
// and the first message box are made; the game's boxes never had them.
#pragma once
#include <QProxyStyle>

class GameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
