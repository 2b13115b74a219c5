#include "readout_panel.h"

#include "lesson/function_table.h"
#include "lesson/lesson.h"
#include "readout/password_dialog.h"
#include "readout/value_label.h"
#include "trig/angle_math.h"
#include "trig/exact_value.h"
#include "trig/spoken_text.h"
#include "trig/value_format.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

ReadoutPanel::ReadoutPanel(Lesson *lesson, QWidget *parent)
    : QGroupBox(parent)
    , m_lesson(lesson)
{
    for (QLabel *&caption : m_captions)
        caption = new QLabel(this);
    for (QLabel *&value : m_values) {
        value = new ValueLabel(this);
        value->installEventFilter(this);
    }
    m_showHideButton = new QPushButton(this);

    connect(m_lesson, &Lesson::angleChanged, this, &ReadoutPanel::onAngleChanged);
    connect(m_lesson, &Lesson::valuesVisibleChanged, this, &ReadoutPanel::maintainValues);
    connect(m_lesson, &Lesson::exactValuesShownChanged, this, &ReadoutPanel::maintainValues);
}

void ReadoutPanel::onAngleChanged()
{
    maintainValues();
}

void ReadoutPanel::maintainValues()
{
    const qint16 angle = m_lesson->angle();
    // Shown, and no practice question open.
    const bool shown = m_lesson->valuesVisible();
    const double a = AngleMath::radians(angle);
    const std::optional<ExactValue::Forms> exact = ExactValue::forms(angle);
    const bool exactShown = m_lesson->exactValuesShown();
    for (const Function function : kFunctions) {
        const bool undefined = function == Function::Tangent && AngleMath::isUpright(angle);
        const QString decimal = undefined ? kUndefinedValue.toString()
                                          : formatValue(facts(function).value(a));
        QString exactForm;
        if (exact) {
            switch (function) {
            case Function::Sine: exactForm = exact->sine; break;
            case Function::Cosine: exactForm = exact->cosine; break;
            case Function::Tangent: exactForm = exact->tangent; break;
            }
        }
        QLabel *label = m_values[int(function)];
        label->setText(!shown ? QString() : exactShown ? exactForm : decimal);
        // A screen reader hears which value a label holds, in both forms where there are two,
        // in words, and nothing of it while locked.
        const QString valueName = facts(function).trValueName();
        QString name;
        if (!shown) {
            //: A value label's accessible name while the values are hidden.
            name = tr("%1、非表示").arg(valueName);
        } else if (exact && exactForm != decimal) {
            //: A value label's accessible name: the value's name, its decimal and its exact
            //: form, in words.
            name = tr("%1 %2、%3")
                       .arg(valueName, SpokenText::value(decimal), SpokenText::value(exactForm));
        } else {
            //: A value label's accessible name: the value's name and the value, in words.
            name = tr("%1 %2").arg(valueName, SpokenText::value(decimal));
        }
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
    }
}

bool ReadoutPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && std::find(std::begin(m_values), std::end(m_values), watched) != std::end(m_values))
        onValueClicked();
    return QGroupBox::eventFilter(watched, event);
}

void ReadoutPanel::onValueClicked()
{
    // Only the values of a multiple of 15 degrees have exact forms, and only shown ones turn.
    m_lesson->setExactValuesShown(!m_lesson->exactValuesShown());
}

void ReadoutPanel::toggleValues()
{
    if (m_lesson->valuesShown()) {
        m_lesson->setValuesShown(false);
    } else {
        // Already open, it stays open and comes to the front.
        passwordDialog()->show();
        m_passwordDialog->activateWindow();
    }
}

PasswordDialog *ReadoutPanel::passwordDialog()
{
    if (!m_passwordDialog) {
        m_passwordDialog = new PasswordDialog(window());
        m_passwordDialog->setLayoutScale(m_layoutScale);
        connect(m_passwordDialog, &PasswordDialog::passwordEntered, this,
                &ReadoutPanel::onPasswordEntered);
    }
    return m_passwordDialog;
}

void ReadoutPanel::setLayoutScale(double scale)
{
    m_layoutScale = scale;
    if (m_passwordDialog)
        m_passwordDialog->setLayoutScale(scale);
}

void ReadoutPanel::onPasswordEntered(const QString &typed)
{
    // The dialog goes; the keyboard comes back to the main window, where the answer is heard,
    // even where the window manager hands it to no window.
    QTimer::singleShot(0, this, [this] { window()->activateWindow(); });
    if (m_lock.accepts(typed))
        m_lesson->setValuesShown(true);
    else
        emit refused();
}
