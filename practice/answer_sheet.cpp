#include "answer_sheet.h"

#include "lesson/function_table.h"
#include "panel/readout_panel.h"
#include "platform/colours.h"
#include "platform/default_font_scope.h"
#include "platform/font_steps.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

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
        connect(box, &QLineEdit::textChanged, this, [this, function] { fitBoxFont(function); });
        auto *mark = new QLabel(readout);
        mark->setObjectName(QLatin1String(kMarkNames[int(function)]));
        mark->setAlignment(Qt::AlignCenter);
        mark->hide();
        m_marks[int(function)] = mark;
        for (QWidget *followed : {static_cast<QWidget *>(readout->valueLabel(function)),
                                  static_cast<QWidget *>(readout->caption(function))})
            followed->installEventFilter(this);
    }
    m_answerButton = new QPushButton(readout);
    m_answerButton->setObjectName(QStringLiteral("answerButton"));
    m_answerButton->setAutoDefault(false);
    m_answerButton->setFocusPolicy(Qt::NoFocus);
    m_answerButton->hide();
    readout->showHideButton()->installEventFilter(this);

    QWidget::setTabOrder(box(Function::Sine), box(Function::Cosine));
    QWidget::setTabOrder(box(Function::Cosine), box(Function::Tangent));
    QWidget::setTabOrder(box(Function::Tangent), m_answerButton);
}

void AnswerSheet::setShown(bool shown)
{
    m_shown = shown;
    if (shown)
        place();
    for (const Function function : kFunctions) {
        m_readout->valueLabel(function)->setVisible(!shown);
        box(function)->setVisible(shown);
        box(function)->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
        mark(function)->setVisible(shown);
    }
    m_answerButton->setVisible(shown);
    m_answerButton->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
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
    return QObject::eventFilter(watched, event);
}

void AnswerSheet::place()
{
    for (const Function function : kFunctions) {
        const QRect value = m_readout->valueLabel(function)->geometry();
        const QRect caption = m_readout->caption(function)->geometry();
        const int side = caption.height();
        box(function)->setGeometry(value.left(), caption.top(), value.width() - side,
                                   caption.height());
        fitBoxFont(function);
        mark(function)->setFont(m_readout->valueLabel(function)->font());
        mark(function)->setGeometry(value.right() + 1 - side, caption.top(), side, side);
    }
    // Beside 表示/非表示, from the captions' left edge.
    const QRect showHide = m_readout->showHideButton()->geometry();
    const int left = m_readout->caption(Function::Sine)->geometry().left();
    m_answerButton->setGeometry(left, showHide.top(), showHide.left() - left - 2,
                                showHide.height());
    fitButtonFont();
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
    if (answer->isReadOnly()) {
        const int frame =
            answer->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, answer);
        // QLineEdit keeps two pixels either side of its text inside the frame.
        const int room = answer->width() - 2 * frame - 4;
        while (QFontMetrics(fitted).horizontalAdvance(answer->text()) > room
               && FontSteps::smaller(fitted)) { }
    }
    if (answer->font() != fitted)
        answer->setFont(fitted);
}

void AnswerSheet::fitButtonFont()
{
    // The button is made for two Japanese characters; a longer caption in another language is
    // drawn smaller rather than cut off.
    QFont fitted = m_readout->showHideButton()->font();
    const int room = m_answerButton->width()
                     - 2 * m_answerButton->style()->pixelMetric(QStyle::PM_ButtonMargin);
    while (QFontMetrics(fitted).horizontalAdvance(m_answerButton->text()) > room
           && FontSteps::smaller(fitted)) { }
    m_answerButton->setFont(fitted);
}
