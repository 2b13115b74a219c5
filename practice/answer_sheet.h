#pragma once

#include "lesson/function.h"

#include <QObject>

#include <iterator>

class QLabel;
class QLineEdit;
class QPushButton;
class ReadoutPanel;

// The answer boxes that take the place of the three values while practising: a box over each
// value label (as tall as its caption, so that a typed root fits), its mark ○ or × at its
// right end, and 「答え」/「次へ」 beside 表示/非表示. They follow the readout's controls as
// the window grows, take their fonts, and hide the value labels while shown.
class AnswerSheet : public QObject
{
    Q_OBJECT

public:
    explicit AnswerSheet(ReadoutPanel *readout);

    QLineEdit *box(Function function) const { return m_boxes[int(function)]; }
    QLabel *mark(Function function) const { return m_marks[int(function)]; }
    QPushButton *answerButton() const { return m_answerButton; }

    void setShown(bool shown);
    // 「答え」 or 「次へ」, drawn a size smaller where the caption is wider than its button.
    void setButtonText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void fitButtonFont();
    void fitBoxFont(Function function);

    ReadoutPanel *m_readout;
    bool m_shown = false;
    QLineEdit *m_boxes[std::size(kFunctions)] = {};
    QLabel *m_marks[std::size(kFunctions)] = {};
    QPushButton *m_answerButton = nullptr;
};
