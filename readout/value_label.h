#pragma once

#include <QLabel>

// A readout label: it keeps its text() as a QLabel does (that is what a screen reader reads),
// and draws it right-aligned and whole. A text too wide or too tall for the label is drawn in a
// smaller size of its font, never cut; the font set on the label stays as it was. A square
// root is drawn as print has it, the radical's bar over the digits that follow it, so that
// "√6+√2" cannot be read as "√6 + 2".
class ValueLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ValueLabel(QWidget *parent = nullptr);

    // The font the text is drawn in: font(), or a smaller size of it when the text needs it.
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
