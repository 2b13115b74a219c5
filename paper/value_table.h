#pragma once

#include "worksheet.h"

#include <QCoreApplication>
#include <QList>
#include <QRectF>

class QPainter;

// The table of values a 数学I class fills in: θ across, in degrees and, when asked, in radians
// under them, and sin θ, cos θ and tan θ down, the cells empty or, for the key, holding the
// exact values (「なし」 for an undefined tangent). Nine angles to a block, blocks one under
// the other, three to a page. Lengths in millimetres from the page's top-left corner.
class ValueTable
{
    Q_DECLARE_TR_FUNCTIONS(ValueTable)

public:
    static constexpr int kColumns = 9;
    static constexpr int kBlocksPerPage = 3;
    static constexpr int kPerPage = kColumns * kBlocksPerPage;
    static constexpr qreal kHeadWidth = 18;
    static constexpr qreal kColumnWidth = (Worksheet::kPageWidth - 2 * Worksheet::kMargin - kHeadWidth) / kColumns;
    static constexpr qreal kDegreeRow = 9;
    static constexpr qreal kRadianRow = 12;
    // A value's cell: tall enough for a fraction written by hand.
    static constexpr qreal kValueRow = 14;
    static constexpr qreal kBlockGap = 8;

    ValueTable(const QList<Worksheet::Item> &items, bool radians);

    static int pageCount(qsizetype items);
    // The rows of a block, top down: θ in degrees, in radians when asked, then the functions.
    int rowCount() const { return m_radians ? 5 : 4; }
    // The cell of the index-th angle in a row, its block's place on its page.
    QRectF cell(int index, int row) const;
    // The row of a function's values.
    int rowOf(Function function) const { return (m_radians ? 2 : 1) + int(function); }

    // One page of the table, blank or the key, on a painter of perMm device units to the
    // millimetre.
    void drawPage(QPainter &painter, int page, bool key, qreal perMm) const;

private:
    QString heading(int row) const;
    QString text(int index, int row, bool key) const;

    QList<Worksheet::Item> m_items;
    bool m_radians;
};
