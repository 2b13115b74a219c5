/*
 * Lays a practice sheet over the readout panel's rows. For each function it adds an answer box and
 * a square mark that take the place of the value label, and it adds an answer button, a choice of
 * angle set and a result label; all are hidden children of the readout. setShown swaps the value
 * labels for the sheet, and setPage then picks which page shows. Only visible controls take focus,
 * so Tab passes over hidden ones. The widgets are not in a layout: place() copies their geometry
 * from the readout's captions, value labels and show/hide button, and the event filter runs it
 * again whenever one of those moves, resizes or changes font while the sheet is shown.
 */
#include "answer_sheet.h"

#include "lesson/function_table.h"
#include "practice/angle_set.h"
#include "panel/readout_panel.h"
#include "platform/colours.h"
#include "platform/default_font_scope.h"
#include "platform/font_steps.h"
#include "platform/spoken_line_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// Indexed by int(function), like m_boxes and m_marks, so the entries follow the order of the
// Function values sine, cosine, tangent.
constexpr const char *kBoxNames[] = {"sineAnswer", "cosineAnswer", "tangentAnswer"};
constexpr const char *kMarkNames[] = {"sineMark", "cosineMark", "tangentMark"};

} // namespace

AnswerSheet::AnswerSheet(ReadoutPanel *readout)
    : QObject(readout)
    , m_readout(readout)
{
    // Made in the readout's Gothic face, so that no other face is loaded for them.
    const DefaultFontScope gothicWhileMade(readout->font());
    for (const Function function : kFunctions) {
        auto *box = new QLineEdit(readout);
        box->setObjectName(QLatin1String(kBoxNames[int(function)]));
        SpokenLineEdit::install(box);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMaxLength(40);
        // Out of the Tab order while hidden.
        box->setFocusPolicy(Qt::NoFocus);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, QColor(Colours::kValueBack));
        palette.setColor(QPalette::Text, QColor(Colours::kValueText));
        box->setPalette(palette);
        box->hide();
        m_boxes[int(function)] = box;
        // The box's font depends on its text once it is read-only, so every change of text refits
        // it.
        connect(box, &QLineEdit::textChanged, this, [this, function] { fitBoxFont(function); });
        auto *mark = new QLabel(readout);
        mark->setObjectName(QLatin1String(kMarkNames[int(function)]));
        mark->setAlignment(Qt::AlignCenter);
        mark->hide();
        m_marks[int(function)] = mark;
        // Watching both the value label and the caption lets place() follow any change to the row
        // the box and mark sit on.
        for (QWidget *followed : {static_cast<QWidget *>(readout->valueLabel(function)),
                                  static_cast<QWidget *>(readout->caption(function))})
            followed->installEventFilter(this);
    }
    m_answerButton = new QPushButton(readout);
    m_answerButton->setObjectName(QStringLiteral("answerButton"));
    m_answerButton->setAutoDefault(false);
    m_answerButton->setFocusPolicy(Qt::NoFocus);
    m_answerButton->hide();
    // The answer button is placed beside show/hide, so that button's moves and resizes must
    // trigger place() too.
    readout->showHideButton()->installEventFilter(this);
    m_angleSetChoice = new QComboBox(readout);
    m_angleSetChoice->setObjectName(QStringLiteral("angleSetChoice"));
    //: The accessible name of the choice of the angles a round of practice asks.
    m_angleSetChoice->setAccessibleName(tr("練習する角度"));
    // Items are added in kAll order, so the choice's index i stands for kAll[i].
    for (const AngleSet set : AngleSets::kAll)
        m_angleSetChoice->addItem(AngleSets::caption(set));
    m_angleSetChoice->setFocusPolicy(Qt::NoFocus);
    m_angleSetChoice->hide();
    m_result = new QLabel(readout);
    m_result->setObjectName(QStringLiteral("practiceResult"));
    m_result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_result->setWordWrap(true);
    m_result->hide();

    // The boxes lead to the answer button, and so does the choice; only one page's controls take
    // focus at a time, so each chain ends at the button.
    QWidget::setTabOrder(box(Function::Sine), box(Function::Cosine));
    QWidget::setTabOrder(box(Function::Cosine), box(Function::Tangent));
    QWidget::setTabOrder(box(Function::Tangent), m_answerButton);
    QWidget::setTabOrder(m_angleSetChoice, m_answerButton);
}

void AnswerSheet::setShown(bool shown)
{
    m_shown = shown;
    if (shown)
        place();
    else
        setCounter(QString());
    for (const Function function : kFunctions)
        m_readout->valueLabel(function)->setVisible(!shown);
    m_answerButton->setVisible(shown);
    m_answerButton->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
    // Reapplies the current page, because what it shows depends on m_shown as well.
    setPage(m_page);
}

void AnswerSheet::setPage(Page page)
{
    m_page = page;
    const bool questions = m_shown && page == Page::Questions;
    for (const Function function : kFunctions) {
        // The captions name the answer boxes; the choice and the score take their rows.
        m_readout->caption(function)->setVisible(!m_shown || questions);
        box(function)->setVisible(questions);
        box(function)->setFocusPolicy(questions ? Qt::StrongFocus : Qt::NoFocus);
        mark(function)->setVisible(questions);
    }
    const bool choice = m_shown && page == Page::Choice;
    m_angleSetChoice->setVisible(choice);
    m_angleSetChoice->setFocusPolicy(choice ? Qt::StrongFocus : Qt::NoFocus);
    m_result->setVisible(m_shown && page == Page::Result);
}

void AnswerSheet::setCounter(const QString &text)
{
    m_readout->setTitle(text);
}

bool AnswerSheet::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange:
        if (m_shown)
            place();
        break;
    default:
        break;
    }
    // Only repositions; the event still goes on to the watched widget.
    return QObject::eventFilter(watched, event);
}

void AnswerSheet::place()
{
    for (const Function function : kFunctions) {
        const QRect value = m_readout->valueLabel(function)->geometry();
        const QRect caption = m_readout->caption(function)->geometry();
        const int side = caption.height();
        // The box starts at the value's left and takes the caption's row, leaving a square the
        // caption's height at the right for the mark. With a value at x 100, width 200 and a
        // caption 30 high, the box spans 100–269 and the mark 270–299.
        box(function)->setGeometry(value.left(), caption.top(), value.width() - side,
                                   caption.height());
        fitBoxFont(function);
        mark(function)->setFont(m_readout->valueLabel(function)->font());
        mark(function)->setGeometry(value.right() + 1 - side, caption.top(), side, side);
    }
    // The choice on the first row, the score over all three.
    const QRect first = m_readout->caption(Function::Sine)->geometry();
    const QRect lastValue = m_readout->valueLabel(Function::Tangent)->geometry();
    const QRect lastCaption = m_readout->caption(Function::Tangent)->geometry();
    m_angleSetChoice->setFont(m_readout->caption(Function::Sine)->font());
    // The choice spans from the sine caption to the tangent value's right edge and is one and a
    // half caption rows high.
    m_angleSetChoice->setGeometry(first.left(), first.top(), lastValue.right() + 1 - first.left(),
                                  first.height() * 3 / 2);
    // The score covers all three rows, from the sine caption's top-left to the tangent row's
    // bottom-right.
    m_result->setGeometry(QRect(first.topLeft(), QPoint(lastValue.right(), lastCaption.bottom())));
    fitResultFont();
    // Beside 表示/非表示, from the captions' left edge.
    const QRect showHide = m_readout->showHideButton()->geometry();
    const int left = m_readout->caption(Function::Sine)->geometry().left();
    // The button runs from the captions' left edge to two pixels short of show/hide.
    m_answerButton->setGeometry(left, showHide.top(), showHide.left() - left - 2,
                                showHide.height());
    fitButtonFont();
}

void AnswerSheet::setResult(const QString &text)
{
    m_result->setText(text);
    fitResultFont();
}

void AnswerSheet::fitResultFont()
{
    // A long list of missed angles is drawn smaller rather than cut off.
    QFont fitted = m_readout->caption(Function::Sine)->font();
    const QRect room(QPoint(0, 0), m_result->size());
    // The loop has an empty body and shrinks the font in its condition. It stops once the wrapped
    // text fits the label's height or FontSteps::smaller returns false.
    while (QFontMetrics(fitted)
                   .boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                 m_result->text())
                   .height()
               > room.height()
           && FontSteps::smaller(fitted)) { }
    m_result->setFont(fitted);
}

void AnswerSheet::setButtonText(const QString &text)
{
    m_answerButton->setText(text);
    fitButtonFont();
}

void AnswerSheet::fitBoxFont(Function function)
{
    // A right answer given in the box (read only) is drawn whole, smaller where it is wider
    // than the box, as a value label draws a value: 「定義されない」 is wider than any number.
    QLineEdit *answer = box(function);
    QFont fitted = m_readout->valueLabel(function)->font();
    // An editable box always keeps the value label's font; only a read-only box, showing a given
    // answer, is shrunk.
    if (answer->isReadOnly()) {
        const int frame =
            answer->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, answer);
        // QLineEdit keeps two pixels either side of its text inside the frame.
        const int room = answer->width() - 2 * frame - 4;
        while (QFontMetrics(fitted).horizontalAdvance(answer->text()) > room
               && FontSteps::smaller(fitted)) { }
    }
    // Runs on every keystroke, so the font is set only when it actually changes.
    if (answer->font() != fitted)
        answer->setFont(fitted);
}

void AnswerSheet::fitButtonFont()
{
    // The button is made for two Japanese characters; a longer caption in another language is
    // drawn smaller rather than cut off.
    QFont fitted = m_readout->showHideButton()->font();
    // The room is the button's width less a button margin on each side.
    const int room = m_answerButton->width()
                     - 2 * m_answerButton->style()->pixelMetric(QStyle::PM_ButtonMargin);
    while (QFontMetrics(fitted).horizontalAdvance(m_answerButton->text()) > room
           && FontSteps::smaller(fitted)) { }
    m_answerButton->setFont(fitted);
}
