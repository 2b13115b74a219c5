#include "readout_panel.h"

#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "lesson/lesson.h"
#include "readout/password_dialog.h"
#include "readout/value_label.h"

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
    const bool shown = FunctionValue::mayBeShown(*m_lesson);
    const FunctionValue::Form form = m_lesson->exactValuesShown() ? FunctionValue::Form::Exact
                                                                  : FunctionValue::Form::Decimal;
    using Place = FunctionValue::Place;
    for (const Function function : kFunctions) {
        const FunctionValue value(function, angle);
        QLabel *label = m_values[int(function)];
        label->setText(shown ? value.text(Place::Readout, form) : QString());
        // A screen reader hears which value a label holds, in both forms where there are two,
        // in words, and nothing of it while locked.
        const QString valueName = facts(function).trValueName();
        QString name;
        if (!shown) {
            //: A value label's accessible name while the values are hidden.
            name = tr("%1、非表示").arg(valueName);
        } else if (value.isDefined() && value.exact()
                   && *value.exact() != value.text(Place::Readout)) {
            //: A value label's accessible name: the value's name, its decimal and its exact
            //: form, in words.
            name = tr("%1 %2、%3")
                       .arg(valueName, value.spoken(FunctionValue::Form::Decimal),
                            value.spoken(FunctionValue::Form::Exact));
        } else {
            //: A value label's accessible name: the value's name and the value, in words.
            name = tr("%1 %2").arg(valueName, value.spoken(FunctionValue::Form::Decimal));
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
