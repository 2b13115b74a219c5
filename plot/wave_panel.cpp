#include "wave_panel.h"

#include "lesson/function_table.h"
#include "lesson/lesson.h"
#include "plot/parameter_box.h"
#include "plot/parameter_row.h"
#include "plot/parameter_slider.h"
#include "plot/sweep.h"
#include "plot/sum_panel.h"
#include "plot/wave_text.h"
#include "trig/parameter_text.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Wave::Parameter kParameters[] = {Wave::Parameter::A, Wave::Parameter::B,
                                           Wave::Parameter::C, Wave::Parameter::D};

const char *const kLetters[] = {"a", "b", "c", "d"};
// How far the sliders reach either side of 0: far enough for every textbook wave, near enough
// that a tenth is a few pixels of a drag.
constexpr double kSliderReach = 5;
constexpr double kSliderReachC = 2 * std::numbers::pi;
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
    m_sweep = new Sweep(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);
    auto *rows = new QHBoxLayout;
    rows->setSpacing(16);
    column->addLayout(rows);
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    // Under them: what is kept of the curves and how the others are drawn.
    m_secondRow = new QHBoxLayout;
    column->addLayout(m_secondRow);
    for (Wave::Parameter parameter : kParameters) {
        const int i = indexOf(parameter);
        ParameterRow::Setup setup;
        setup.letter = QLatin1String(kLetters[i]);
        setup.spokenName = boxName(parameter);
        setup.accepts = [parameter](double value) {
            return Wave::check(parameter, value) == Wave::Verdict::Accepted;
        };
        setup.text = [parameter](double value) { return shown(parameter, value); };
        // a, b and d by tenths, held at the halves and the whole numbers; c by π/12, held at
        // the multiples of π/6. A slider spans the values a lesson moves through, within what
        // the box takes: a larger value typed holds its handle at the end.
        if (parameter == Wave::Parameter::C) {
            const double most = std::min(Wave::kMaxC, kSliderReachC);
            setup.scale = SliderScale(std::numbers::pi, 12, 2, -most, most);
            setup.sweepLeast = -std::numbers::pi;
            setup.sweepMost = std::numbers::pi;
        } else {
            const double limit = parameter == Wave::Parameter::A   ? Wave::kMaxA
                                 : parameter == Wave::Parameter::B ? Wave::kMaxB
                                                                   : Wave::kMaxD;
            const double most = std::min(kSliderReach, limit);
            setup.scale = SliderScale(1, 10, 5, -most, most);
            // The sweeps a class watches: the curve growing and turning over, its period
            // shrinking, and its midline rising and falling.
            setup.sweepLeast = parameter == Wave::Parameter::B ? 0.5 : -2;
            setup.sweepMost = parameter == Wave::Parameter::B ? 3 : 2;
        }
        auto *parameterRow = new ParameterRow(setup, m_sweep, this);
        m_rows[i] = parameterRow;
        rows->addWidget(parameterRow, 1);
        m_waveControls << parameterRow;
        ParameterBox *box = parameterRow->box();
        connect(box, &QLineEdit::editingFinished, this,
                [this, parameter, box] { enter(parameter, box->text()); });
        connect(box, &ParameterBox::stepRequested, this,
                [this, parameter](int direction) { step(parameter, direction); });
        connect(parameterRow, &ParameterRow::slid, this,
                [this, parameter](double value) { accept(parameter, value); });
    }
    m_reset = new QPushButton(tr("元に戻す"), this);
    m_reset->setObjectName(QStringLiteral("waveResetButton"));
    // Its caption first, then what it does, in words a synthesizer reads whole.
    m_reset->setAccessibleName(tr("元に戻す、式を y イコール エフ シータ に戻す"));
    row->addWidget(m_reset);
    m_waveControls << m_reset;
    connect(m_reset, &QPushButton::clicked, this, &WavePanel::reset);

    m_sum = new SumPanel(m_sweep, this);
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
    m_secondRow->addSpacing(12);
    m_unshifted = new QCheckBox(tr("重ねる関数を動かさない"), this);
    m_unshifted->setObjectName(QStringLiteral("unshiftedAlongside"));
    m_unshifted->setAccessibleName(tr("重ねる関数を動かさない、式で動かさずにもとのまま描く"));
    m_unshifted->setToolTip(tr("重ねる関数を、式で動かさずにもとのまま描きます"));
    m_secondRow->addWidget(m_unshifted);
    m_waveControls << m_unshifted;
    m_secondRow->addStretch(1);
    connect(m_unshifted, &QCheckBox::toggled, this, [this](bool on) {
        if (on == m_options.unshifted)
            return;
        m_options.unshifted = on;
        emit changed();
    });

    m_combine = new QAction(tr("合成"), this);
    m_combine->setObjectName(QStringLiteral("combineAction"));
    m_combine->setCheckable(true);
    m_combine->setToolTip(tr("三角関数の合成: y = p sin θ + q cos θ を r sin(θ + α) にする"));
    auto *combineButton = new QToolButton(this);
    combineButton->setObjectName(QStringLiteral("combineButton"));
    combineButton->setDefaultAction(m_combine);
    combineButton->setAccessibleName(tr("合成、y イコール p サイン シータ プラス q コサイン シータ"));
    row->addSpacing(12);
    row->addWidget(combineButton);
    // p and q stand where a, b, c and d stood.
    rows->addWidget(m_sum, 1);
    connect(m_combine, &QAction::toggled, this, [this](bool on) {
        if (on == m_options.combining)
            return;
        m_options.combining = on;
        // A sweep of a hidden slider would go on changing the wave out of sight.
        if (on)
            m_sweep->stop();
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

ParameterRow *WavePanel::row(Wave::Parameter parameter) const
{
    return m_rows[indexOf(parameter)];
}

ParameterBox *WavePanel::box(Wave::Parameter parameter) const
{
    return row(parameter)->box();
}

int WavePanel::textPixels(QSize windowSize)
{
    // The window's own type on its first size, growing with it: a 1920 × 1080 projector's
    // window writes 30 pixels.
    return std::max(13, std::min(windowSize.width() / 64, windowSize.height() / 32));
}

void WavePanel::fitTo(QSize windowSize)
{
    // Polished first, so that the style's own fonts are in place before the window's are set
    // over them, and the panel's height is its last from the start.
    ensurePolished();
    const int pixels = textPixels(windowSize);
    for (ParameterRow *row : m_rows)
        row->setTextPixels(pixels);
    QFont font = this->font();
    font.setPixelSize(pixels);
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<ParameterRow *>(control))
            control->setFont(font);
    }
    m_sum->setTextPixels(pixels);
    // A child's new size reaches the panel's own layout, not the rows within it: the figure
    // above takes its height from the panel's at once.
    for (QLayout *inner : findChildren<QLayout *>())
        inner->invalidate();
    updateGeometry();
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
    for (ParameterRow *row : m_rows)
        controls << row->box() << row->slider() << row->sweepButton();
    controls << m_reset;
    for (QCheckBox *check : m_alongside)
        controls << check;
    controls << m_unshifted;
    for (QToolButton *button : m_keptButtons)
        controls << button;
    controls << findChild<QToolButton *>(QStringLiteral("combineButton"));
    controls << m_sum->spokenControls();
    return controls;
}

QToolButton *WavePanel::addActionButton(QAction *action, const QString &spokenName)
{
    const int at = m_keptButtons.size();
    auto *button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setObjectName(action->objectName() + QStringLiteral("Button"));
    button->setAccessibleName(spokenName);
    // Tab reaches it as it reaches 「元に戻す」.
    button->setFocusPolicy(Qt::StrongFocus);
    m_secondRow->insertWidget(at, button);
    m_keptButtons << button;
    // Kept curves belong to the wave: hidden with its controls while 「合成」 is on.
    m_waveControls << button;
    button->setVisible(!m_options.combining);
    return button;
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
    m_sweep->stop();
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

std::optional<double> WavePanel::read(Wave::Parameter parameter, const QString &text,
                                      QString *why)
{
    const std::optional<double> value =
        ParameterText::read(text, parameter == Wave::Parameter::C);
    if (!value) {
        *why = tr("「%1」は %2 の値として読めません")
                   .arg(text, QLatin1String(kLetters[indexOf(parameter)]));
        return std::nullopt;
    }
    if (const Wave::Verdict verdict = Wave::check(parameter, *value);
        verdict != Wave::Verdict::Accepted) {
        *why = refusal(parameter, verdict);
        return std::nullopt;
    }
    return value;
}

QString WavePanel::boxName(Wave::Parameter parameter)
{
    return tr(kBoxNames[indexOf(parameter)]);
}

bool WavePanel::enter(Wave::Parameter parameter, const QString &text)
{
    QString why;
    const std::optional<double> value = read(parameter, text, &why);
    if (!value) {
        refuse(parameter, why);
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
    m_sweep->stop();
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
    for (Wave::Parameter parameter : kParameters)
        row(parameter)->setValue(m_options.wave.get(parameter));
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
    const QSignalBlocker quiet(m_unshifted);
    m_unshifted->setChecked(m_options.unshifted);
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
