#pragma once

#include "lesson/function.h"

#include <QObject>

#include <iterator>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ReadoutPanel;

// What takes the place of the three values while practising, a page at a time: before a
// round the choice of its angles; during it an answer box over each value label (as tall as
// its caption, so that a typed root fits) with its mark ○ or × at its right end; after it the
// score. The button beside 表示/非表示 is the page's (「始める」, 「答え」/「次へ」, 「もう一度」),
// and the frame's title says where the round is (「3 / 10」). They follow the readout's
// controls as the window grows, take their fonts, and hide the value labels while shown.
class AnswerSheet : public QObject
{
    Q_OBJECT

public:
    explicit AnswerSheet(ReadoutPanel *readout);

    QLineEdit *box(Function function) const { return m_boxes[int(function)]; }
    QLabel *mark(Function function) const { return m_marks[int(function)]; }
    QPushButton *answerButton() const { return m_answerButton; }
    // The sets of angles, in the order of AngleSets::kAll.
    QComboBox *angleSetChoice() const { return m_angleSetChoice; }
    QLabel *result() const { return m_result; }

    enum class Page { Choice, Questions, Result };

    void setShown(bool shown);
    void setPage(Page page);
    Page page() const { return m_page; }
    // The score, drawn a size smaller, and smaller again, until it fits its rows.
    void setResult(const QString &text);
    // Where the round is, in the frame's title; nothing once practice ends.
    void setCounter(const QString &text);
    // 「答え」 or 「次へ」, drawn a size smaller where the caption is wider than its button.
    void setButtonText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void fitButtonFont();
    void fitResultFont();
    void fitBoxFont(Function function);

    ReadoutPanel *m_readout;
    bool m_shown = false;
    Page m_page = Page::Choice;
    QLineEdit *m_boxes[std::size(kFunctions)] = {};
    QLabel *m_marks[std::size(kFunctions)] = {};
    QPushButton *m_answerButton = nullptr;
    QComboBox *m_angleSetChoice = nullptr;
    QLabel *m_result = nullptr;
};
