#pragma once

#include <QFont>
#include <QLineEdit>

// The box the angle is typed in. It keeps at most kMaxLength characters, so that a huge paste
// reads as what it keeps, and draws a text too wide for it in a smaller size of the same face
// so that all of it shows. A text that fits keeps the font set on the box.
//
// Its own keys are told before the box handles them as usual: Enter asks for the typed angle,
// the up and down arrows for a step. Whatever the user does in the box (a press of the mouse,
// a key other than the Tab that leaves it, an input method's text) says so first, so that the
// turning stops before the click places the cursor or the key selects or edits.
class AngleBox : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 64;

    explicit AngleBox(QWidget *parent = nullptr);

    // The font set on the box, which font() is while the text fits.
    QFont baseFont() const { return m_baseFont; }

signals:
    // Enter: the text is to be read as an angle.
    void entered();
    // The up or down arrow: one degree up or down.
    void stepRequested(int degrees);
    // The user is about to act in the box: a press of the mouse, a key (a selection, an edit,
    // a move of the cursor, Tab and Shift+Tab aside) or an input method's text.
    void acting();
    // Any key, handled above or not, after its signal and before the box handles it.
    void keyPressed();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int textWidth() const;
    void fitText();

    QFont m_baseFont;
    bool m_fitting = false;
};
