#include "wave_panel.h"

#include "lesson/function_table.h"
#include "lesson/lesson.h"
#include "plot/parameter_box.h"
#include "plot/sum_panel.h"
#include "plot/wave_text.h"
#include "trig/parameter_text.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {

constexpr Wave::Parameter kParameters[] = {Wave::Parameter::A, Wave::Parameter::B,
                                           Wave::Parameter::C, Wave::Parameter::D};

const char *const kLetters[] = {"a", "b", "c", "d"};
// What a screen reader hears of each box.
const char *const kBoxNames[] = {
    QT_TRANSLATE_NOOP("WavePanel", "a、縦の倍率"),
    QT_TRANSLATE_NOOP("WavePanel", "b、θ の倍率"),
    QT_TRANSLATE_NOOP("WavePanel", "c、角に足す数、ラジアン"),
    QT_TRANSLATE_NOOP("WavePanel", "d、上下の移動"),
};

// The panel is a group, as a frame of the main window is: a screen reader says its name when
// the keyboard enters it, where a plain widget's name would sit on a filler it passes over.
QAccessibleInterface *groupFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String(WavePanel::staticMetaObject.className()) || !object
        || !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
}

int indexOf(Wave::Parameter parameter)
{
    return int(parameter);
}

QString shown(Wave::Parameter parameter, double value)
{
    return parameter == Wave::Parameter::C ? WaveText::radians(value) : WaveText::number(value);
}

} // namespace

WavePanel::WavePanel(Lesson *lesson, QWidget *parent)
    : QWidget(parent)
    , m_lesson(lesson)
{
    // Before the name is set, which makes the panel's interface; installing the same factory
    // again adds nothing.
    QAccessible::installFactory(groupFactory);
    setObjectName(QStringLiteral("wavePanel"));
    // Read aloud on entering the panel: the formula's letters in words.
    setAccessibleName(
        tr("グラフの式、y イコール a エフ カッコ b シータ プラス c カッコトジ プラス d"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    // Close enough that 「合成」 fits in a window beside the main one.
    row->setSpacing(3);
    QHBoxLayout *modeRow = row;
    for (Wave::Parameter parameter : kParameters) {
        const int i = indexOf(parameter);
        auto *letter = new QLabel(QLatin1String(kLetters[i]) + QStringLiteral(" ="), this);
        auto *box = new ParameterBox(this);
        box->setObjectName(QLatin1String(kLetters[i]) + QStringLiteral("Box"));
        box->setAccessibleName(tr(kBoxNames[i]));
        box->setMaximumWidth(80);
        // No buddy: a screen reader would take the letter 「a =」 for the box's name over its
        // own, which says what the letter does.
        m_boxes[i] = box;
        m_waveControls << letter << box;
        row->addWidget(letter);
        row->addWidget(box);
        connect(box, &QLineEdit::editingFinished, this,
                [this, parameter, box] { enter(parameter, box->text()); });
        connect(box, &ParameterBox::stepRequested, this,
                [this, parameter](int direction) { step(parameter, direction); });
    }
    m_reset = new QPushButton(tr("元に戻す"), this);
    m_reset->setObjectName(QStringLiteral("waveResetButton"));
    // Its caption first, then what it does, in words a synthesizer reads whole.
    m_reset->setAccessibleName(tr("元に戻す、式を y イコール エフ シータ に戻す"));
    row->addWidget(m_reset);
    m_waveControls << m_reset;
    connect(m_reset, &QPushButton::clicked, this, &WavePanel::reset);

    m_sum = new SumPanel(this);
    connect(m_sum, &SumPanel::changed, this, [this](const CombinedWave &combined) {
        m_options.combined = combined;
        emit changed();
    });
    connect(m_sum, &SumPanel::refused, this, &WavePanel::refused);

    row->addSpacing(12);
    auto *alongsideLabel = new QLabel(tr("重ねる:"), this);
    m_waveControls << alongsideLabel;
    row->addWidget(alongsideLabel);
    for (Function function : kFunctions) {
        auto *check = new QCheckBox(QLatin1String(facts(function).option), this);
        check->setObjectName(QLatin1String(facts(function).option) + QStringLiteral("Alongside"));
        check->setAccessibleName(tr("%1 を重ねる").arg(facts(function).trName()));
        m_alongside[int(function)] = check;
        m_waveControls << check;
        row->addWidget(check);
        connect(check, &QCheckBox::toggled, this, [this, function](bool on) {
            if (on == m_options.alongside.contains(function))
                return;
            if (on)
                m_options.alongside.append(function);
            else
                m_options.alongside.removeAll(function);
            emit changed();
        });
    }
    m_combine = new QAction(tr("合成"), this);
    m_combine->setObjectName(QStringLiteral("combineAction"));
    m_combine->setCheckable(true);
    m_combine->setToolTip(tr("三角関数の合成: y = p sin θ + q cos θ を r sin(θ + α) にする"));
    auto *combineButton = new QToolButton(this);
    combineButton->setObjectName(QStringLiteral("combineButton"));
    combineButton->setDefaultAction(m_combine);
    combineButton->setAccessibleName(tr("合成、y イコール p サイン シータ プラス q コサイン シータ"));
    modeRow->addWidget(combineButton);
    modeRow->addWidget(m_sum);
    modeRow->addStretch(1);
    connect(m_combine, &QAction::toggled, this, [this](bool on) {
        if (on == m_options.combining)
            return;
        m_options.combining = on;
        showMode();
        emit changed();
    });

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("waveMessage"));
    // Hidden while it says nothing, so that a screen reader meets no empty label; the stretch
    // after it keeps the row where it stands either way.
    m_message->hide();
    row->addWidget(m_message, 1);
    row->addStretch(1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Opaque, so that a box's blinking cursor repaints the panel and never the figure above.
    setAutoFillBackground(true);

    connect(m_lesson, &Lesson::functionChanged, this, &WavePanel::showAlongside);
    showValues();
    showAlongside();
    showMode();
}

ParameterBox *WavePanel::box(Wave::Parameter parameter) const
{
    return m_boxes[indexOf(parameter)];
}

QCheckBox *WavePanel::alongsideBox(Function function) const
{
    return m_alongside[int(function)];
}

QString WavePanel::message() const
{
    return m_message->text();
}

QList<QWidget *> WavePanel::spokenControls() const
{
    QList<QWidget *> controls;
    for (ParameterBox *box : m_boxes)
        controls << box;
    controls << m_reset;
    for (QCheckBox *check : m_alongside)
        controls << check;
    controls << findChild<QToolButton *>(QStringLiteral("combineButton"));
    controls << m_sum->spokenControls();
    return controls;
}

void WavePanel::describe(const QString &text)
{
    for (QWidget *control : spokenControls()) {
        if (control->accessibleDescription() != text)
            control->setAccessibleDescription(text);
    }
}

void WavePanel::showMessage(const QString &text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

void WavePanel::setOptions(const GraphOptions &options)
{
    m_options = options;
    showValues();
    showAlongside();
    showMode();
    emit changed();
}

QString WavePanel::refusal(Wave::Parameter parameter, Wave::Verdict verdict)
{
    const QString letter = QLatin1String(kLetters[indexOf(parameter)]);
    switch (verdict) {
    case Wave::Verdict::Zero:
        return tr("%1 を 0 にはできません").arg(letter);
    case Wave::Verdict::OutOfRange:
        switch (parameter) {
        case Wave::Parameter::A:
            return tr("a は −10 から 10 まで (0 を除く) です");
        case Wave::Parameter::B:
            return tr("b の大きさは 0.1 から 10 までです");
        case Wave::Parameter::C:
            return tr("c は −4π から 4π までです");
        case Wave::Parameter::D:
            return tr("d は −10 から 10 までです");
        }
        break;
    case Wave::Verdict::Accepted:
        break;
    }
    return QString();
}

bool WavePanel::enter(Wave::Parameter parameter, const QString &text)
{
    const std::optional<double> value =
        ParameterText::read(text, parameter == Wave::Parameter::C);
    if (!value) {
        refuse(parameter, tr("「%1」は %2 の値として読めません")
                              .arg(text, QLatin1String(kLetters[indexOf(parameter)])));
        return false;
    }
    if (const Wave::Verdict verdict = Wave::check(parameter, *value);
        verdict != Wave::Verdict::Accepted) {
        refuse(parameter, refusal(parameter, verdict));
        return false;
    }
    accept(parameter, *value);
    return true;
}

bool WavePanel::step(Wave::Parameter parameter, int direction)
{
    const double size = parameter == Wave::Parameter::C ? kAngleStep : kStep;
    const double old = m_options.wave.get(parameter);
    // On the grid of steps, so that a typed 0.3 steps to 0.5 and 0: the step from a value
    // off the grid goes to the next point of it.
    double next = (direction > 0 ? std::floor(old / size + 1e-9) + 1
                                 : std::ceil(old / size - 1e-9) - 1)
                  * size;
    if (std::abs(next) < 1e-12) {
        next = 0;
        if (parameter == Wave::Parameter::A || parameter == Wave::Parameter::B)
            next = direction * size;
    }
    if (const Wave::Verdict verdict = Wave::check(parameter, next);
        verdict != Wave::Verdict::Accepted) {
        refuse(parameter, refusal(parameter, verdict));
        return false;
    }
    accept(parameter, next);
    return true;
}

void WavePanel::reset()
{
    m_options.wave = Wave{};
    showMessage(QString());
    showValues();
    emit changed();
}

void WavePanel::accept(Wave::Parameter parameter, double value)
{
    // Leaving a box finishes its editing too: the same value again changes nothing.
    if (m_options.wave.get(parameter) == value) {
        showValues();
        return;
    }
    m_options.wave.set(parameter, value);
    showMessage(QString());
    showValues();
    emit changed();
}

void WavePanel::refuse(Wave::Parameter parameter, const QString &why)
{
    // The box shows its old value again; the words stay beside the boxes and are what a
    // screen reader hears of the box, until a value is taken.
    box(parameter)->setText(shown(parameter, m_options.wave.get(parameter)));
    showMessage(why);
    box(parameter)->setAccessibleDescription(why);
    emit refused();
}

void WavePanel::showValues()
{
    for (Wave::Parameter parameter : kParameters) {
        ParameterBox *box = this->box(parameter);
        const QString text = shown(parameter, m_options.wave.get(parameter));
        if (box->text() != text) {
            const QSignalBlocker quiet(box);
            box->setText(text);
        }
    }
}

void WavePanel::showAlongside()
{
    for (Function function : kFunctions) {
        QCheckBox *check = alongsideBox(function);
        const QSignalBlocker quiet(check);
        // The chosen function is always drawn; its box shows it so and cannot be cleared.
        const bool chosen = function == m_lesson->function();
        check->setChecked(chosen || m_options.alongside.contains(function));
        check->setEnabled(!chosen);
    }
}

void WavePanel::showMode()
{
    m_sum->setWave(m_options.combined);
    {
        const QSignalBlocker quiet(m_combine);
        m_combine->setChecked(m_options.combining);
    }
    for (QWidget *control : m_waveControls)
        control->setVisible(!m_options.combining);
    m_sum->setVisible(m_options.combining);
    // A refusal of the other mode's boxes no longer stands.
    if (m_options.combining)
        showMessage(QString());
}
