// The program's look: Qt's Fusion style, with drop-down lists that open below their field, as the
// program's users know them.
#pragma once

#include <QProxyStyle>

class DialogStyle : public QProxyStyle {
public:
    DialogStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    bool DrawScrollBarInStrips(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const;
};
