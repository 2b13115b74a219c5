#include "sum_panel.h"

#include "plot/parameter_box.h"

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

int indexOf(SumPanel::Coefficient which)
{
    return int(which);
}

} // namespace

SumPanel::SumPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sumPanel"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("y = p sin θ + q cos θ"), this));
    for (const Coefficient which : {Coefficient::P, Coefficient::Q})
        m_boxes[indexOf(which)] = addCoefficientRow(row, which);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("sumMessage"));
    m_message->hide();
    row->addWidget(m_message);
    showValues();
}

ParameterBox *SumPanel::addCoefficientRow(QHBoxLayout *row, Coefficient which)
{
    const int i = indexOf(which);
    auto *letter = new QLabel(QLatin1String(kLetters[i]) + QStringLiteral(" ="), this);
    auto *box = new ParameterBox(this);
    box->setObjectName(QLatin1String(kLetters[i]) + QStringLiteral("Box"));
    box->setAccessibleName(tr(kBoxNames[i]));
    box->setMaximumWidth(80);
    row->addWidget(letter);
    row->addWidget(box);
    connect(box, &QLineEdit::editingFinished, this,
            [this, which, box] { enter(which, box->text()); });
    connect(box, &ParameterBox::stepRequested, this,
            [this, which](int direction) { step(which, direction); });
    return box;
}

ParameterBox *SumPanel::box(Coefficient which) const
{
    return m_boxes[indexOf(which)];
}

QList<QWidget *> SumPanel::spokenControls() const
{
    return {m_boxes[0], m_boxes[1]};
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
        const QString text = CombinedWave::valueText(which == Coefficient::P ? m_wave.p()
                                                                              : m_wave.q());
        ParameterBox *box = this->box(which);
        if (box->text() != text) {
            const QSignalBlocker quiet(box);
            box->setText(text);
        }
    }
}
