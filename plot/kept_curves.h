#pragma once

#include "plot/kept_curve.h"

#include <QList>
#include <QObject>
#include <QRgb>

// The curves kept on the graph, in the order they were kept: part of what the graph shows,
// which its window, every copy, save and print and its description are drawn from. 「残す」
// adds the curve drawn now, up to KeptCurve::kMax, and never the same one twice; 「消す」
// clears them all.
class KeptCurves : public QObject
{
    Q_OBJECT

public:
    enum class Verdict { Kept, Full, AlreadyKept };

    explicit KeptCurves(QObject *parent = nullptr);

    const QList<KeptCurve> &curves() const { return m_curves; }
    // Whether the curve may be kept, and why not.
    Verdict check(const KeptCurve &curve) const;
    Verdict keep(const KeptCurve &curve);
    void clear();

    // The colour of the kept curve at the index, from the one colour table.
    static QRgb colour(qsizetype index);
    // Why a curve cannot be kept, in words; empty when it can.
    static QString refusal(Verdict verdict);

signals:
    void changed();

private:
    QList<KeptCurve> m_curves;
};
