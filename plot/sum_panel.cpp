#include "sum_panel.h"

#include "plot/parameter_box.h"
#include "plot/parameter_row.h"
#include "plot/parameter_slider.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace {

const char *const kLetters[] = {"p", "q"};
// What a screen reader hears of each box.
const char *const kBoxNames[] = {
    QT_TRANSLATE_NOOP("SumPanel", "p、サインの係数"),
    QT_TRANSLATE_NOOP("SumPanel", "q、コサインの係数"),
};

// The slider reaches ±5 either way, the coefficients a lesson moves through; the box takes
// up to 10.
constexpr double kSliderReach = 5;

int indexOf(SumPanel::Coefficient which)
{
    return int(which);
}

// A slider's step as the coefficient it stands for, exactly: a tenth, a fifth, a half or a
// whole. A value between its steps (√3 typed) is held as it is.
CombinedWave::Coefficient held(double value)
{
    if (const std::optional<ExactNumber> exact = ExactNumber::nearFraction(value, 10))
        return CombinedWave::exactly(*exact);
    return CombinedWave::Coefficient{value, std::nullopt};
}

} // namespace

SumPanel::SumPanel(Sweep *sweep, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sumPanel"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("y = p sin θ + q cos θ"), this));
    for (const Coefficient which : {Coefficient::P, Coefficient::Q})
        m_rows[indexOf(which)] = addCoefficientRow(row, which, sweep);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("sumMessage"));
    m_message->hide();
    row->addWidget(m_message);
    showValues();
}

ParameterRow *SumPanel::addCoefficientRow(QHBoxLayout *row, Coefficient which, Sweep *sweep)
{
    const int i = indexOf(which);
    ParameterRow::Setup setup;
    setup.letter = QLatin1String(kLetters[i]);
    setup.spokenName = tr(kBoxNames[i]);
    // By tenths, held at the halves and the whole numbers, as a is; the sweep turns the point
    // (p, q) through the quadrants.
    setup.scale = SliderScale(1, 10, 5, -kSliderReach, kSliderReach);
    setup.sweepLeast = -2;
    setup.sweepMost = 2;
    setup.accepts = [this, which](double value) {
        const CombinedWave::Coefficient other = which == Coefficient::P ? m_wave.q() : m_wave.p();
        return CombinedWave::check(held(value))
                   == CombinedWave::Verdict::Accepted
            && (value != 0 || other.value != 0);
    };
    setup.text = [](double value) {
        return CombinedWave::valueText(held(value));
    };
    auto *coefficientRow = new ParameterRow(setup, sweep, this);
    row->addWidget(coefficientRow, 1);
    ParameterBox *box = coefficientRow->box();
    connect(box, &QLineEdit::editingFinished, this,
            [this, which, box] { enter(which, box->text()); });
    connect(box, &ParameterBox::stepRequested, this,
            [this, which](int direction) { step(which, direction); });
    connect(coefficientRow, &ParameterRow::slid, this, [this, which](double value) {
        take(which, held(value));
    });
    return coefficientRow;
}

ParameterBox *SumPanel::box(Coefficient which) const
{
    return row(which)->box();
}

ParameterRow *SumPanel::row(Coefficient which) const
{
    return m_rows[indexOf(which)];
}

void SumPanel::setTextPixels(int pixels)
{
    for (ParameterRow *row : m_rows)
        row->setTextPixels(pixels);
    QFont font = this->font();
    font.setPixelSize(pixels);
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        label->setFont(font);
}

QList<QWidget *> SumPanel::spokenControls() const
{
    return {box(Coefficient::P), row(Coefficient::P)->slider(), box(Coefficient::Q),
            row(Coefficient::Q)->slider()};
}

QString SumPanel::message() const
{
    return m_message->text();
}

void SumPanel::setWave(const CombinedWave &wave)
{
    m_wave = wave;
    showValues();
}

bool SumPanel::enter(Coefficient which, const QString &text)
{
    const std::optional<CombinedWave::Coefficient> value = CombinedWave::read(text);
    if (!value) {
        refuse(which, tr("「%1」は %2 の値として読めません")
                          .arg(text, QLatin1String(kLetters[indexOf(which)])));
        return false;
    }
    return take(which, *value);
}

bool SumPanel::step(Coefficient which, int direction)
{
    const double old = (which == Coefficient::P ? m_wave.p() : m_wave.q()).value;
    // On the grid of halves, as the wave's boxes step: √3 steps up to 2 and down to 1.5.
    double next = (direction > 0 ? std::floor(old / kStep + 1e-9) + 1
                                 : std::ceil(old / kStep - 1e-9) - 1)
                  * kStep;
    const double other = (which == Coefficient::P ? m_wave.q() : m_wave.p()).value;
    // Over 0 where the other is 0 too: the pair would have no radius.
    if (std::abs(next) < 1e-12 && other == 0)
        next = direction * kStep;
    if (std::abs(next) < 1e-12)
        next = 0;
    return take(which, CombinedWave::exactly(*ExactNumber::nearFraction(next, 2)));
}

bool SumPanel::take(Coefficient which, const CombinedWave::Coefficient &value)
{
    CombinedWave wave = m_wave;
    const CombinedWave::Verdict verdict =
        which == Coefficient::P ? wave.setP(value) : wave.setQ(value);
    const QString letter = QLatin1String(kLetters[indexOf(which)]);
    switch (verdict) {
    case CombinedWave::Verdict::OutOfRange:
        refuse(which, tr("%1 は −10 から 10 までです").arg(letter));
        return false;
    case CombinedWave::Verdict::BothZero:
        refuse(which, tr("p と q の両方を 0 にはできません"));
        return false;
    case CombinedWave::Verdict::Accepted:
        break;
    }
    m_message->clear();
    m_message->hide();
    if (wave == m_wave) {
        showValues();
        return true;
    }
    m_wave = wave;
    showValues();
    emit changed(m_wave);
    return true;
}

void SumPanel::refuse(Coefficient which, const QString &why)
{
    showValues();
    m_message->setText(why);
    m_message->show();
    box(which)->setAccessibleDescription(why);
    emit refused();
}

void SumPanel::showValues()
{
    for (const Coefficient which : {Coefficient::P, Coefficient::Q}) {
        const CombinedWave::Coefficient value = which == Coefficient::P ? m_wave.p() : m_wave.q();
        row(which)->setValue(value.value);
        // The box writes the value as it is held: √3, not the slider's step near it.
        const QString text = CombinedWave::valueText(value);
        ParameterBox *box = this->box(which);
        if (box->text() != text) {
            const QSignalBlocker quiet(box);
            box->setText(text);
        }
    }
}
