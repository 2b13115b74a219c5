#pragma once

#include "construction/figure_aids.h"
#include "lesson/function.h"
#include "platform/figure_ink.h"
#include "plot/wave.h"

#include <QByteArray>
#include <QImage>
#include <QCoreApplication>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// A worksheet of constructions to hand out: an A4 page with a title, a blank date and the
// school line 「年　組　番　氏名」, then one figure per angle in a grid of three columns and
// three rows, each under the angle it is drawn at (its arc of θ always drawn) and over three
// boxes for sin θ, cos θ and tan θ, 12 mm tall for a handwritten fraction, blank or, for the
// key, filled in with the exact values (four decimals where no exact form exists). As many
// pages as needed, numbered when more than one; the key may follow the sheet's own pages.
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
    // The figures with their boxes, the table of values (ValueTable), or graph paper for a
    // wave (GraphPaper), which takes no angles.
    enum class Sheet { Figures, Table, Graph };
    struct Options {
        Sheet sheet = Sheet::Figures;
        // The table's row of the angles in radians, under their degrees.
        bool radians = false;
        QString title; // empty: defaultTitle(sheet)
        Function function = Function::Sine;
        // The graph paper's wave, y = a·f(bθ + c) + d of the function.
        Wave wave;
        // The key alone (--answers), or the sheet followed by its key's pages (--with-key).
        bool answers = false;
        bool keyAfter = false;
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
    // The title's line with the date at its right, then the school line under it.
    static constexpr qreal kTitleHeight = 10;
    static constexpr qreal kTitleWidth = 120;
    static constexpr qreal kSchoolLineTop = 26;
    static constexpr qreal kSchoolLineHeight = 9;
    // The school line's slots for the year, the class and the number, each before its word.
    static constexpr qreal kNumberSlot = 13;
    // The grid's top, under the title and the school line.
    static constexpr qreal kGridTop = 38;
    static constexpr qreal kCellWidth = (kPageWidth - 2 * kMargin) / kColumns;
    static constexpr qreal kCellHeight = (kPageHeight - kMargin - kGridTop) / kRows;
    // In a cell: the angle's line, then the figure's square, then the three boxes.
    static constexpr qreal kAngleLine = 6;
    static constexpr qreal kFigureSide = 36;
    static constexpr qreal kBoxHeight = 12;
    static constexpr qreal kBoxGap = 1;
    // The lines weigh twice the screen's on the worksheet, where the figure is smaller.
    static constexpr qreal kSheetWeight = 2;

    Worksheet(const Options &options, const QList<Item> &items);

    int pageCount() const;
    // The pages of the sheet itself, without the key's that may follow them.
    int sheetPageCount() const;
    // The square a figure is drawn in: the index-th figure's on its page.
    static QRectF figureRect(int index);
    // The index-th figure's box for a function's value, its caption left of it.
    static QRectF answerBox(int index, Function function);
    // Millimetres to a twip of the construction in the figure's square, which is the
    // figure's frame: the construction is clipped to it.
    static qreal mmPerTwip(Function function);
    // The text in the boxes of the key: the exact value, else the four-decimal one; 「なし」
    // for an undefined tangent.
    static QString answer(Function function, qint16 angle);
    // The angle's line over a figure: 「θ = 150°」, 「θ = 5π/6」, 「θ = −45°」 with the
    // minus sign a textbook prints.
    static QString angleCaption(const Item &item);
    // 「三角関数の作図」 in the user's language: the title when the teacher gives none; for the
    // table, 「三角比の表」; for graph paper, 「三角関数のグラフ」.
    static QString defaultTitle(Sheet sheet = Sheet::Figures);
    // The title a page carries: the sheet's, and on a key's page followed by 「（解答）」.
    QString pageTitle(int page) const;
    // What names a key after its sheet: 「小テスト（解答）」, on its pages and its own file.
    static QString keyTitle(const QString &title);

    // The whole document as a vector PDF with its fonts embedded, made by the output module:
    // empty, with the reason in whyNot, when it cannot be loaded.
    QByteArray toPdf(QString *whyNot = nullptr) const;
    // One page on a painter whose device has kResolution units to the inch, its origin at
    // the page's corner: the PDF's pages, the printer's and the preview's.
    void drawPage(QPainter &painter, int page) const;
    // A page as an image this many pixels wide, white, for the preview.
    QImage pageImage(int page, int width) const;
    static constexpr int kResolution = 1200; // device units to the inch

private:
    bool keyPage(int page) const;
    void drawHeader(QPainter &painter, int page) const;
    void drawCell(QPainter &painter, int index, const Item &item, bool key) const;
    void drawFigure(QPainter &painter, const QRectF &square, qint16 angle, bool labels) const;

    Options m_options;
    QList<Item> m_items;
};
