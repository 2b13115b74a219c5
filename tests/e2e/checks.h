#pragma once

#include "layout.h"
#include "screenshot.h"
#include "waits.h"

#include <QPoint>
#include <QRect>
#include <QTest>

// The checks of screenshots that more than one journey reads, X11 or Wayland: each gives the
// problems it finds, none when the screenshot shows what it should.

// Bold digits leave a good many pixels of the full text colour; a stray pixel or two is not text.
inline constexpr int kLeastInk = 8;

// The frame of the values, in the window's pixels; labelsBlank and labelsShowDigits read a
// screenshot of it.
inline constexpr QRect kValuesFrame = Layout::pixels(Layout::kValueFrame);

// The drawing area shows the construction of the function at the angle in degrees.
Check showsConstruction(Screenshot::Function function, int angle);

// The drawing area shows the guide lines the mode asks for through the pointer's pixel.
Check showsGuides(QPoint pointer, bool horizontal, bool vertical);

// The drawing area has no pixel of the guide lines' colour.
QStringList noGuides(const QImage &area);

// The three value labels are plain black: the values are hidden.
QStringList labelsBlank(const QImage &frame);

// Each value label has digits in the text colour: the values are shown.
QStringList labelsShowDigits(const QImage &frame);

// Reports the problems of a check as the failure's message.
#define E2E_EXPECT(problems)                                                                     \
    do {                                                                                         \
        const QString e2eProblems = (problems);                                                  \
        QVERIFY2(e2eProblems.isEmpty(), qPrintable(e2eProblems));                                \
    } while (false)
