#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// What a screen reader reads of a line edit that may show a text a synthesizer reads wrongly,
// such as an answer box showing the right answer 「−√2/2」 (heard as 「−2/2」): while the box
// shows the text it was given with a spoken form, its text and value are that spoken form
// (「マイナス 2分のルート2」), the caret at its start; otherwise it is read as any line edit, its
// text, caret and selection as typed.
class SpokenLineEdit : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    explicit SpokenLineEdit(QLineEdit *box);

    // Marks the box and makes sure the accessibility framework asks for this interface for it.
    static void install(QLineEdit *box);
    // Shows the text in the box, read aloud as spoken for as long as the box shows it.
    static void setText(QLineEdit *box, const QString &shown, const QString &spoken);
    // What a screen reader is given as the box's text now.
    static QString heardText(const QLineEdit *box);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *box() const;
    // Whether the box shows the text given with a spoken form.
    bool speaks() const;
    bool editable() const;
};
