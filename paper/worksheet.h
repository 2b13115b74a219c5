#pragma once

#include "construction/figure_aids.h"
#include "lesson/function.h"
#include "platform/figure_ink.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// A worksheet of constructions to hand out: an A4 page with a title and a 「名前」 line, then
// one figure per angle in a grid of three columns and three rows, each under the angle it is
// drawn at and over three boxes for sin θ, cos θ and tan θ, blank or, for the key, filled in
// with the exact values (four decimals where no exact form exists). As many pages as needed.
// Every length below is in millimetres from the page's top-left corner.
class Worksheet
{
    Q_DECLARE_TR_FUNCTIONS(Worksheet)

public:
    // An angle as AngleText reads it: its figure, its heading and its key are all of `angle`.
    struct Item {
        qint16 angle = 0;
        bool namedInRadians = false; // headed as a multiple of π ("5π/6"), else in degrees
    };
    struct Options {
        QString title; // empty: 「三角関数の作図」
        Function function = Function::Sine;
        bool answers = false;
        // Labels on each figure, carried to where it is drawn (drawFigure).
        bool labels = false;
        // The heavier lines, the triangle and the signs on each figure.
        FigureAids aids;
        FigureInk ink;
    };

    static constexpr qreal kPageWidth = 210;
    static constexpr qreal kPageHeight = 297;
    static constexpr qreal kMargin = 15;
    static constexpr int kColumns = 3;
    static constexpr int kRows = 3;
    static constexpr int kPerPage = kColumns * kRows;
    // The grid's top, under the title and the name line.
    static constexpr qreal kGridTop = 36;
    static constexpr qreal kCellWidth = (kPageWidth - 2 * kMargin) / kColumns;
    static constexpr qreal kCellHeight = (kPageHeight - kMargin - kGridTop) / kRows;
    // In a cell: the angle's line, then the figure's square, then the three boxes.
    static constexpr qreal kAngleLine = 6;
    static constexpr qreal kFigureSide = 46;
    static constexpr qreal kBoxHeight = 7;
    static constexpr qreal kBoxGap = 1;
    // The lines weigh twice the screen's on the worksheet, where the figure is smaller.
    static constexpr qreal kSheetWeight = 2;

    Worksheet(const Options &options, const QList<Item> &items);

    int pageCount() const;
    // The square a figure is drawn in: the index-th figure's on its page.
    static QRectF figureRect(int index);
    // Millimetres to a twip of the construction in the figure's square, which is the
    // figure's frame: the construction is clipped to it.
    static qreal mmPerTwip(Function function);
    // The text in the boxes of the key: the exact value, else the four-decimal one; 「なし」
    // for an undefined tangent.
    static QString answer(Function function, qint16 angle);
    // The angle's line over a figure: 「θ = 150°」, 「θ = 5π/6」.
    static QString angleCaption(const Item &item);
    // 「三角関数の作図」 in the user's language: the title when the teacher gives none.
    static QString defaultTitle();

    // The whole document as a vector PDF with its fonts embedded, made by the output module:
    // empty, with the reason in whyNot, when it cannot be loaded.
    QByteArray toPdf(QString *whyNot = nullptr) const;

private:
    void drawPage(QPainter &painter, int page) const;
    void drawCell(QPainter &painter, int index, const Item &item) const;
    void drawFigure(QPainter &painter, const QRectF &square, qint16 angle, bool labels) const;

    Options m_options;
    QList<Item> m_items;
};
