#include "graph_window.h"

#include "lesson/function_table.h"

#include "graph_keys.h"
#include "graph_picture.h"
#include "graph_speech.h"
#include "graph_placement.h"
#include "lesson/lesson.h"
#include "platform/colours.h"
#include "platform/screen_bounds.h"
#include "platform/size_caches.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QScreen>

#include <algorithm>
#include <cmath>

GraphWindow::GraphWindow(Lesson *lesson, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_lesson(lesson)
{
    setObjectName(QStringLiteral("graphWindow"));
    setWindowTitle(QStringLiteral("三角関数のグラフ"));
    setAccessibleName(windowTitle());
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Every paint covers the whole window with the figure's paper.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kDefaultWidth, kDefaultHeight);

    connect(m_lesson, &Lesson::angleChanged, this, &GraphWindow::onLessonChanged);
    connect(m_lesson, &Lesson::functionChanged, this, &GraphWindow::onLessonChanged);
    m_shownFunction = m_lesson->function();
    m_shownAngle = m_lesson->angle();
    // The figure takes the keyboard, with the drawing area's keys.
    setFocusPolicy(Qt::StrongFocus);
    GraphKeys::addCloseKeys(this);
    setFocus();
    connect(m_lesson, &Lesson::valuesShownChanged, this, [this] {
        setAccessibleDescription(GraphSpeech::describe(m_lesson->function(), m_lesson->angle(),
                                                       m_lesson->valuesShown()));
    });
    setAccessibleDescription(GraphSpeech::describe(m_shownFunction, m_shownAngle,
                                                   m_lesson->valuesShown()));
}

QString GraphWindow::describe(Function function, qint16 angle)
{
    return tr("%1のグラフ、θ = %2°").arg(facts(function).trName()).arg(angle);
}

void GraphWindow::showBeside(QWidget *mainWindow, const QList<QWidget *> &controls)
{
    if (isVisible()) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        return;
    }
    if (mainWindow) {
        const QWidget *main = mainWindow->window();
        // Before its first showing the window has no frame yet: the main window's frame
        // margins stand in for its own.
        const QSize margins = main->frameGeometry().size() - main->geometry().size();
        QRect keepClear;
        for (const QWidget *control : controls)
            keepClear |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (m_placedSize.isValid() && size() != m_placedSize)
            m_preferredSize = size();
        const QRect frame = GraphPlacement::place(
            main->screen()->availableGeometry(), main->frameGeometry(), keepClear,
            m_preferredSize + margins, minimumSize() + margins);
        resize(frame.size() - margins);
        move(frame.topLeft());
        m_placedSize = size();
    }
    show();
    raise();
    activateWindow();
}

QRect GraphWindow::figureRect() const
{
    return ScreenBounds::centred(rect(), ScreenBounds::holding(ScreenBounds::sizes()));
}

void GraphWindow::updateBuffers()
{
    const Function function = m_lesson->function();
    const GraphGeometry::ThetaRange range = GraphGeometry::thetaRange(m_lesson->angle());
    const qreal ratio = devicePixelRatioF();
    const QSize size = figureRect().size();
    if (!m_backdrop.isNull() && m_bufferSize == size && m_bufferRatio == ratio
        && m_bufferFunction == function && m_bufferRange == range) {
        return;
    }
    for (QPixmap *buffer : {&m_backdrop, &m_traced}) {
        *buffer = QPixmap(size * ratio);
        buffer->setDevicePixelRatio(ratio);
        QPainter painter(buffer);
        drawGraphBackdrop(painter, QRect(QPoint(0, 0), size), function, m_lesson->angle(),
                          buffer == &m_traced);
    }
    m_bufferSize = size;
    m_bufferRatio = ratio;
    m_bufferFunction = function;
    m_bufferRange = range;
}

void GraphWindow::paintEvent(QPaintEvent *event)
{
    updateBuffers();
    const Function function = m_lesson->function();
    const qint16 angle = m_lesson->angle();
    const QRect figure = figureRect();
    const QRect area(QPoint(0, 0), figure.size());

    // The trace is the traced curve over the span travelled: its columns, whole device pixels
    // wide, copied from the traced buffer. Below, everything is in the figure's coordinates.
    const GraphGeometry::Layout layout = GraphGeometry::layout(area, function, angle);
    const GraphGeometry::Span span = GraphGeometry::traceSpan(angle, layout.range);
    QRectF trace;
    if (!span.isEmpty()) {
        const double left = std::floor(layout.toPlot(span.lo, 0).x() * m_bufferRatio);
        const double right = std::ceil(layout.toPlot(span.hi, 0).x() * m_bufferRatio);
        trace = QRectF(left / m_bufferRatio, 0, (right - left) / m_bufferRatio, area.height());
    }
    const auto copy = [this](QPainter &painter, const QPixmap &buffer, const QRectF &target) {
        painter.drawPixmap(target, buffer,
                           QRectF(target.topLeft() * m_bufferRatio,
                                  target.size() * m_bufferRatio));
    };

    QPainter painter(this);
    // One rectangle of the dirty region at a time: clipped to a single rectangle the copies
    // take the engine's plain path, where a clip of many rectangles would slow every pixel.
    for (const QRect &dirty : event->region()) {
        painter.setClipRect(dirty);
        if (!figure.contains(dirty))
            painter.fillRect(dirty, QColor(Colours::kPaper));
        painter.save();
        painter.translate(figure.topLeft());
        const QRect inFigure = dirty.translated(-figure.topLeft()) & area;
        if (!inFigure.isEmpty())
            copy(painter, m_backdrop, inFigure);
        if (const QRectF traced = trace & QRectF(inFigure); !traced.isEmpty())
            copy(painter, m_traced, traced);
        painter.restore();
    }
    painter.setClipping(false);
    painter.translate(figure.topLeft());
    drawGraphOverlay(painter, area, function, angle);
}

void GraphWindow::onLessonChanged()
{
    const Function function = m_lesson->function();
    const qint16 angle = m_lesson->angle();
    const QString spoken = GraphSpeech::describe(function, angle, m_lesson->valuesShown());
    if ((!m_quiet || !m_quiet()) && spoken != accessibleDescription())
        setAccessibleDescription(spoken);
    if (function != m_shownFunction
        || GraphGeometry::thetaRange(angle) != GraphGeometry::thetaRange(m_shownAngle)) {
        update();
    } else {
        // Within the same view only the moving parts change, before and after.
        const QRect figure = figureRect();
        const GraphGeometry::Layout layout = GraphGeometry::layout(
            QRect(QPoint(0, 0), figure.size()), function, angle);
        QRegion dirty(GraphGeometry::traceChange(layout, m_shownAngle, angle).toAlignedRect());
        for (qint16 shown : {m_shownAngle, angle}) {
            for (const QRectF &part : GraphGeometry::movingParts(layout, function, shown))
                dirty += part.toAlignedRect();
        }
        update(dirty.translated(figure.topLeft()));
    }
    m_shownFunction = function;
    m_shownAngle = angle;
}

void GraphWindow::hideEvent(QHideEvent *event)
{
    // A closed window keeps nothing at its size: a large window's two buffers and its
    // backing store are tens of megabytes. The backing store goes with the native window,
    // once the hiding is done (a minimised window is still visible and keeps both); showing
    // makes them again, at the size and place the window had.
    m_backdrop = QPixmap();
    m_traced = QPixmap();
    QWidget::hideEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            return;
        destroy();
        SizeCaches::trimHeap();
    });
}

void GraphWindow::keyPressEvent(QKeyEvent *event)
{
    const GraphKeys::Step step = GraphKeys::turn(event, m_lesson);
    if (step == GraphKeys::Step::Refused)
        emit refused();
    if (step == GraphKeys::Step::NotAStep)
        QWidget::keyPressEvent(event);
}
