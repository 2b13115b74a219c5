/*
 * Keeps curves in a list, judged before they are added: check() gives the verdict without changing
 * anything, keep() appends and emits changed() only on Kept, and clear() emits only when it
 * empties something; refusal() gives each verdict's words.
 */
#include "kept_curves.h"

#include "platform/colours.h"

#include <QCoreApplication>

#include <iterator>

static_assert(std::size(Colours::kKept) == KeptCurve::kMax, "one colour for each kept curve");

KeptCurves::KeptCurves(QObject *parent)
    : QObject(parent)
{
}

KeptCurves::Verdict KeptCurves::check(const KeptCurve &curve) const
{
    // Tested before fullness, so a duplicate in a full list is told AlreadyKept.
    if (m_curves.contains(curve))
        return Verdict::AlreadyKept;
    if (m_curves.size() >= KeptCurve::kMax)
        return Verdict::Full;
    return Verdict::Kept;
}

KeptCurves::Verdict KeptCurves::keep(const KeptCurve &curve)
{
    const Verdict verdict = check(curve);
    if (verdict == Verdict::Kept) {
        m_curves.append(curve);
        emit changed();
    }
    return verdict;
}

void KeptCurves::clear()
{
    if (m_curves.isEmpty())
        return;
    m_curves.clear();
    emit changed();
}

QRgb KeptCurves::colour(qsizetype index)
{
    // The index wraps: index 5 takes colour 1.
    return Colours::kKept[index % KeptCurve::kMax];
}

QString KeptCurves::refusal(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Full:
        //: Why 「残す」 cannot keep another curve; %1 is how many it keeps.
        return tr("残せる曲線は %1 本までです。「消す」で消してから残してください")
            .arg(KeptCurve::kMax);
    case Verdict::AlreadyKept:
        return tr("この曲線はもう残してあります");
    case Verdict::Kept:
        break;
    }
    return QString();
}
