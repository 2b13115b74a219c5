#pragma once

#include <QFont>
#include <QLineEdit>

// The box the angle is typed in. It keeps at most kMaxLength characters, so that a huge paste
// reads as what it keeps, and draws a text too wide for it in a smaller size of the same face
// so that all of it shows. A text that fits keeps the font set on the box.
class AngleBox : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 64;

    explicit AngleBox(QWidget *parent = nullptr);

    // The font set on the box, which font() is while the text fits.
    QFont baseFont() const { return m_baseFont; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int textWidth() const;
    void fitText();

    QFont m_baseFont;
    bool m_fitting = false;
};
