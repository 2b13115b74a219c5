#include "graph_window.h"

#include "lesson/function_table.h"
#include "lesson/function_value.h"

#include "graph_header.h"
#include "graph_keys.h"
#include "graph_composition.h"
#include "graph_picture.h"
#include "graph_speech.h"
#include "graph_placement.h"
#include "lesson/lesson.h"
#include "platform/colours.h"
#include "platform/screen_bounds.h"
#include "platform/size_caches.h"
#include "plot/parameter_box.h"
#include "plot/parameter_row.h"
#include "plot/sweep.h"
#include "plot/kept_curves.h"
#include "plot/wave_panel.h"
#include "platform/description_events.h"
#include "trig/spoken_text.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <QScreen>

GraphWindow::GraphWindow(Lesson *lesson, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_lesson(lesson)
    , m_header(new GraphHeader(lesson, this))
    , m_trueScaleAction(new QAction(tr("実寸"), this))
{
    setObjectName(QStringLiteral("graphWindow"));
    setWindowTitle(tr("三角関数のグラフ"));
    setAccessibleName(windowTitle());
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Every paint covers the whole window with the figure's paper.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kDefaultWidth, kDefaultHeight);
    m_trueScaleAction->setObjectName(QStringLiteral("trueScaleAction"));
    m_trueScaleAction->setCheckable(true);
    m_trueScaleAction->setToolTip(tr("実寸（θ軸の1ラジアンを円の半径と同じ長さに）"));
    connect(m_trueScaleAction, &QAction::toggled, this, qOverload<>(&GraphWindow::update));
    m_header->addViewButton(m_trueScaleAction);
    placeHeader();
    // The pointer's shape shows where the points can be taken.
    setMouseTracking(true);

    // The wave's panel under the figure, which keeps the rest.
    m_wavePanel = new WavePanel(m_lesson, this);
    m_wavePanel->fitTo(size().boundedTo(ScreenBounds::holding(ScreenBounds::sizes())));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch(1);
    column->addWidget(m_wavePanel);
    connect(m_wavePanel, &WavePanel::changed, this, &GraphWindow::onOptionsChanged);

    m_kept = new KeptCurves(this);
    m_keepAction = new QAction(tr("残す"), this);
    m_keepAction->setObjectName(QStringLiteral("keepCurve"));
    m_clearKeptAction = new QAction(tr("消す"), this);
    m_clearKeptAction->setObjectName(QStringLiteral("clearKeptCurves"));
    m_clearKeptAction->setToolTip(tr("残した曲線をすべて消します"));
    m_wavePanel->addActionButton(m_keepAction, tr("残す、いまの曲線を細い線で残す"));
    m_wavePanel->addActionButton(m_clearKeptAction, tr("消す、残した曲線をすべて消す"));
    connect(m_keepAction, &QAction::triggered, this, [this] {
        m_kept->keep({m_lesson->function(), m_wavePanel->options().wave});
    });
    connect(m_clearKeptAction, &QAction::triggered, m_kept, &KeptCurves::clear);
    connect(m_kept, &KeptCurves::changed, this, &GraphWindow::onOptionsChanged);
    showKeptActions();
    connect(m_wavePanel->sweep(), &Sweep::sweepingChanged, this,
            &GraphWindow::onSweepingChanged);
    connect(m_wavePanel, &WavePanel::refused, this, &GraphWindow::refused);

    connect(m_lesson, &Lesson::angleChanged, this, &GraphWindow::onLessonChanged);
    connect(m_lesson, &Lesson::functionChanged, this, &GraphWindow::onLessonChanged);
    connect(m_lesson, &Lesson::labelsShownChanged, this, qOverload<>(&GraphWindow::update));
    // The backdrop's buffer is made again for the new weight: its options differ.
    connect(m_lesson, &Lesson::boldLinesChanged, this, qOverload<>(&GraphWindow::update));
    m_shownFunction = m_lesson->function();
    m_shownAngle = m_lesson->angle();
    // The figure takes the keyboard, with the drawing area's keys.
    setFocusPolicy(Qt::StrongFocus);
    GraphKeys::addCloseKeys(this);
    setFocus();
    connect(m_lesson, &Lesson::valuesVisibleChanged, this,
            [this] { describeAll(spokenDescription()); });
    describeAll(spokenDescription());
}

void GraphWindow::onOptionsChanged()
{
    m_header->setWave(m_wavePanel->options().wave);
    m_header->setCombining(m_wavePanel->options().combining);
    showKeptActions();
    // Heard on the control that made the change: the new formula, its marks, the functions
    // beside it and the kept curves; while a slider sweeps, only now and then
    // (onSweepingChanged).
    const Sweep *sweep = m_wavePanel->sweep();
    if (!sweep->isSweeping()) {
        describeAll(spokenDescription());
    } else if (const qint64 due = sweep->elapsed() / kSweepUpdateMs; due > m_sweepSaid) {
        m_sweepSaid = due;
        describeAll(sweptValue());
    }
    update();
}

void GraphWindow::showKeptActions()
{
    const KeptCurves::Verdict verdict =
        m_kept->check({m_lesson->function(), m_wavePanel->options().wave});
    m_keepAction->setEnabled(verdict == KeptCurves::Verdict::Kept);
    m_keepAction->setToolTip(verdict == KeptCurves::Verdict::Kept
                                 ? tr("いまの曲線を細い線で残します（%1 本まで）")
                                       .arg(KeptCurve::kMax)
                                 : KeptCurves::refusal(verdict));
    m_clearKeptAction->setEnabled(!m_kept->curves().isEmpty());
}

void GraphWindow::describeAll(const QString &text)
{
    if (accessibleDescription() != text)
        setAccessibleDescription(text);
    m_wavePanel->describe(text);
}

void GraphWindow::onSweepingChanged(QObject *row, bool sweeping)
{
    // The slider's every step would be a change of value a screen reader takes.
    DescriptionEvents::setQuiet(sweeping);
    if (sweeping) {
        const auto *swept = static_cast<ParameterRow *>(row);
        //: Read aloud when a slider starts moving by itself: %1 is its letter.
        describeAll(tr("%1 を動かしています").arg(swept->letter()));
        m_sweepSaid = 0;
        return;
    }
    //: Read aloud when a slider stops moving by itself: %1 is the graph's description.
    describeAll(tr("停止、%1").arg(spokenDescription()));
}

QString GraphWindow::sweptValue() const
{
    const auto *row = static_cast<const ParameterRow *>(m_wavePanel->sweep()->owner());
    if (!row)
        return spokenDescription();
    //: Said every two seconds while a slider moves by itself: its letter and value in words.
    return tr("%1 イコール %2").arg(row->letter(), SpokenText::value(row->box()->text()));
}

QString GraphWindow::spokenDescription() const
{
    return GraphSpeech::describe(m_lesson->function(), m_lesson->angle(),
                                 FunctionValue::mayBeShown(*m_lesson), options());
}

QString GraphWindow::describe(Function function, qint16 angle, const GraphOptions &options)
{
    if (options.combining)
        return tr("三角関数の合成、%1").arg(options.combined.formula());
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
        QList<QRect> screens{main->screen()->availableGeometry()};
        for (const QScreen *other : QGuiApplication::screens()) {
            if (other != main->screen())
                screens.append(other->availableGeometry());
        }
        const QRect frame = GraphPlacement::place(screens, main->frameGeometry(), keepClear,
                                                  m_preferredSize + margins,
                                                  minimumSize() + margins);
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
    // Controls above the figure take their height from the top here, and only here.
    const QRect between =
        rect().adjusted(0, m_header->height(), 0, -m_wavePanel->sizeHint().height());
    return ScreenBounds::centred(between, ScreenBounds::holding(ScreenBounds::sizes()));
}

void GraphWindow::placeHeader()
{
    m_header->fitTo(size());
    // The row's type grows no further than the figure does: up to the largest screen's.
    if (m_wavePanel) {
        m_wavePanel->fitTo(size().boundedTo(ScreenBounds::holding(ScreenBounds::sizes())));
        // The window's layout placed the panel before its type changed: placed again now, so
        // that the panel is as tall as the figure above it reckons.
        layout()->activate();
    }
    m_header->setGeometry(0, 0, width(), m_header->sizeHint().height());
}

void GraphWindow::resizeEvent(QResizeEvent *event)
{
    placeHeader();
    QWidget::resizeEvent(event);
}

bool GraphWindow::trueScale() const
{
    return m_trueScaleAction->isChecked();
}

GraphGeometry::Layout GraphWindow::currentLayout() const
{
    return GraphGeometry::layout(QRect(QPoint(0, 0), figureRect().size()), m_lesson->function(),
                                 m_lesson->angle(), options());
}

void GraphWindow::showPointerAt(QPointF inFigure)
{
    const bool over = GraphDrag::handleAt(currentLayout(), m_lesson->function(),
                                          m_lesson->angle(), inFigure)
                      != GraphDrag::Handle::None;
    const Qt::CursorShape shape = m_drag ? Qt::ClosedHandCursor
                                         : over ? Qt::OpenHandCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

void GraphWindow::mousePressEvent(QMouseEvent *event)
{
    // The combined figure has no point to take.
    if (event->button() != Qt::LeftButton || m_wavePanel->options().combining)
        return QWidget::mousePressEvent(event);
    const QPointF at = event->position() - figureRect().topLeft();
    const GraphGeometry::Layout layout = currentLayout();
    const GraphDrag::Handle handle = GraphDrag::handleAt(layout, m_lesson->function(),
                                                         m_lesson->angle(), at);
    // A press away from both points does nothing; on one, while a question holds the angle,
    // it is refused.
    if (handle != GraphDrag::Handle::None && m_lesson->questionOpen()) {
        emit refused();
        emit angleRefused();
    } else if (handle != GraphDrag::Handle::None) {
        m_drag.emplace(handle, layout, m_lesson->angle(), at);
    }
    showPointerAt(at);
}

void GraphWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position() - figureRect().topLeft();
    // A release that never came (the grab taken away by another window) lets the point go.
    if (m_drag && !(event->buttons() & Qt::LeftButton))
        m_drag.reset();
    if (m_drag) {
        if (const auto angle = m_drag->moveTo(at, event->modifiers() & Qt::ShiftModifier,
                                              QApplication::startDragDistance())) {
            m_lesson->setAngle(*angle);
        }
    }
    showPointerAt(at);
}

void GraphWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.reset();
    showPointerAt(event->position() - figureRect().topLeft());
}

GraphOptions GraphWindow::options() const
{
    GraphOptions options = m_wavePanel->options();
    options.kept = m_kept->curves();
    options.trueScale = trueScale();
    options.boldLines = m_lesson->boldLines();
    return options;
}

void GraphWindow::updateBuffers()
{
    const Function function = m_lesson->function();
    const GraphOptions drawn = options();
    const GraphGeometry::ThetaRange range =
        GraphGeometry::viewRange(m_lesson->angle(), drawn.trueScale, drawn.wave);
    const qreal ratio = devicePixelRatioF();
    const QSize size = figureRect().size();
    if (!m_backdrop.isNull() && m_bufferSize == size && m_bufferRatio == ratio
        && m_bufferFunction == function && m_bufferRange == range
        && m_bufferOptions == drawn) {
        return;
    }
    m_backdrop = QPixmap(size * ratio);
    m_backdrop.setDevicePixelRatio(ratio);
    QPainter painter(&m_backdrop);
    drawGraphBackdrop(painter, QRect(QPoint(0, 0), size), function, m_lesson->angle(), drawn);
    m_bufferSize = size;
    m_bufferRatio = ratio;
    m_bufferFunction = function;
    m_bufferRange = range;
    m_bufferOptions = drawn;
}

GraphComposition GraphWindow::composition(const QSize &size) const
{
    return GraphComposition(QRect(QPoint(0, 0), size), m_lesson->function(), m_lesson->angle(),
                            options(), m_lesson->labelsShown());
}

void GraphWindow::paintEvent(QPaintEvent *event)
{
    updateBuffers();
    const QRect figure = figureRect();
    const QRect area(QPoint(0, 0), figure.size());
    QPainter painter(this);
    QList<QRectF> parts;
    for (const QRect &dirty : event->region()) {
        if (!figure.contains(dirty))
            painter.fillRect(dirty, QColor(Colours::kPaper));
        if (const QRect inFigure = dirty.translated(-figure.topLeft()) & area;
            !inFigure.isEmpty()) {
            parts << inFigure;
        }
    }
    // Below, everything is in the figure's coordinates; the backdrop is copied from its
    // buffer, part by part.
    painter.translate(figure.topLeft());
    composition(figure.size())
        .paint(painter,
               [this](QPainter &onWindow, const QRectF &part) {
                   onWindow.drawPixmap(part, m_backdrop,
                                       QRectF(part.topLeft() * m_bufferRatio,
                                              part.size() * m_bufferRatio));
               },
               parts);
}

void GraphWindow::onLessonChanged()
{
    const Function function = m_lesson->function();
    const qint16 angle = m_lesson->angle();
    const QString spoken = spokenDescription();
    if (!m_quiet || !m_quiet())
        describeAll(spoken);
    if (function != m_shownFunction)
        showKeptActions();
    const Wave &wave = m_wavePanel->options().wave;
    if (function != m_shownFunction
        || GraphGeometry::viewRange(angle, trueScale(), wave)
               != GraphGeometry::viewRange(m_shownAngle, trueScale(), wave)) {
        update();
    } else {
        // Within the same view only the moving parts change, before and after.
        const QRect figure = figureRect();
        const GraphGeometry::Layout layout =
            GraphGeometry::layout(QRect(QPoint(0, 0), figure.size()), function, angle, options());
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
    // A closed window keeps nothing at its size: a large window's buffer and its
    // backing store are tens of megabytes. The backing store goes with the native window,
    // once the hiding is done (a minimised window is still visible and keeps both); showing
    // makes them again, at the size and place the window had.
    m_backdrop = QPixmap();
    // Nobody watches a sweep in a closed window.
    m_wavePanel->sweep()->stop();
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
    if (step == GraphKeys::Step::Refused) {
        emit refused();
        emit angleRefused();
    }
    if (step == GraphKeys::Step::NotAStep)
        QWidget::keyPressEvent(event);
}
