#include "main_window.h"

#include "angle_box.h"
#include "picture.h"
#include "program_icon.h"
#include "window_placement.h"
#include "platform/beeper.h"
#include "platform/description_events.h"
#include "platform/colours.h"
#include "platform/drawing_surface.h"
#include "platform/default_font_scope.h"
#include "platform/gothic_font.h"
#include "platform/group_box_style.h"
#include "platform/layout_scale.h"
#include "platform/size_caches.h"
#include "platform/message_box.h"
#include "platform/reversed_scroll_bar.h"
#include "platform/twips.h"
#include "hand/arm_reach.h"
#include "hand/turning.h"
#include "plot/graph_window.h"
#include "readout/password_dialog.h"
#include "trig/angle_math.h"
#include "trig/angle_text.h"
#include "trig/exact_value.h"
#include "trig/radian_text.h"
#include "trig/value_format.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The scroll bar covers two turns each way; its page step is five degrees.
constexpr int kScrollMin = -720;
constexpr int kScrollMax = 720;
constexpr int kScrollPageStep = 5;

// The captions of the play button, at rest and while the angle turns, and what a screen
// reader says of it then.
const char16_t kPlayCaption[] = u"回転";
const char16_t kStopCaption[] = u"停止";
const char16_t kPlayName[] = u"回転（角度の回転を始める）";
const char16_t kStopName[] = u"停止（角度の回転を止める）";

// The drawing area's keys: Page Up and Page Down turn the angle by this much.
constexpr int kAreaPageDegrees = 15;

// The frame that shows the drawing area has the keyboard, in the grey margin around it, in
// logical pixels: a gap, then the frame's width.
constexpr int kFocusFrameGap = 1;
constexpr int kFocusFrameWidth = 2;

// The window's place and size on the screen, in twips.
constexpr QRect kWindowTwips(2535, 2040, 8850, 7275);

int index(Function function)
{
    return int(function);
}

int index(GuideMode mode)
{
    return int(mode);
}

QString functionCaption(Function function)
{
    switch (function) {
    case Function::Sine: return QStringLiteral("sin(正弦)");
    case Function::Cosine: return QStringLiteral("cos(余弦)");
    case Function::Tangent: return QStringLiteral("tan(正接)");
    }
    return QString();
}

QString constructionName(Function function)
{
    switch (function) {
    case Function::Sine: return QStringLiteral("正弦の作図");
    case Function::Cosine: return QStringLiteral("余弦の作図");
    case Function::Tangent: return QStringLiteral("正接の作図");
    }
    return QString();
}

QString valueSymbol(Function function)
{
    switch (function) {
    case Function::Sine: return QStringLiteral("sinθ");
    case Function::Cosine: return QStringLiteral("cosθ");
    case Function::Tangent: return QStringLiteral("tanθ");
    }
    return QString();
}

QString valueName(Function function)
{
    switch (function) {
    case Function::Sine: return QStringLiteral("正弦 sinθ の値");
    case Function::Cosine: return QStringLiteral("余弦 cosθ の値");
    case Function::Tangent: return QStringLiteral("正接 tanθ の値");
    }
    return QString();
}

void setColours(QWidget *widget, QRgb background, QRgb text)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, QColor(background));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, QColor(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

template<typename T>
T *make(QWidget *parent)
{
    return new T(parent);
}

// One row for each control: its role name (the object name), the name it had in the design
// the program was built from, its caption, its place in twips within its parent, its font
// and the name a screen reader speaks. A label's or a button's name begins with what it shows,
// so that what is heard and what voice control finds is what is seen; a label with no name
// here is heard as it reads. The value labels name themselves as they change.
struct Control {
    QWidget *widget;
    const char *role;
    const char *historical;
    const char16_t *caption;
    QRect twips;
    GothicFace face;
    double points;
    bool bold;
    bool italic;
    const char16_t *accessibleName;
};

void apply(const Control &row)
{
    row.widget->setObjectName(QLatin1String(row.role));
    row.widget->setGeometry(Twips::rect(row.twips.x(), row.twips.y(), row.twips.width(),
                                        row.twips.height()));
    row.widget->setFont(gothicFont(row.face, row.points, row.bold, row.italic));
    if (row.accessibleName)
        row.widget->setAccessibleName(QString::fromUtf16(row.accessibleName));
    if (!row.caption)
        return;
    const QString caption = QString::fromUtf16(row.caption);
    if (auto *button = qobject_cast<QAbstractButton *>(row.widget))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(row.widget))
        label->setText(caption);
    else if (auto *frame = qobject_cast<QGroupBox *>(row.widget))
        frame->setTitle(caption);
    else if (auto *box = qobject_cast<QLineEdit *>(row.widget))
        box->setText(caption);
}

// Accepts a drag or drop only as a copy; a drag that offers no copy is refused.
bool acceptAsCopy(QDropEvent *event)
{
    if (!(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_messageBox(std::make_unique<MessageBox>())
    , m_beeper(std::make_unique<Beeper>())
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Amberlin"));
    setAccessibleName(QStringLiteral("Amberlin 三角関数"));
    setWindowIcon(programIcon());
    // Before any control exists, so that every change of a description is heard with its text.
    DescriptionEvents::install();
    m_windowFont = gothicFont(GothicFace::Monospaced, 18, true);
    setFont(m_windowFont);
    {
        const DefaultFontScope gothicWhileMade(m_windowFont);
        buildControls();
    }
    GroupBoxStyle::applyTo(this);
    layOut();
    connectControls();
    showRadians();
    addSizeKeys();

    // Start-up, before the window is first shown. This first refresh draws with the origin
    // still at the corner; the area discards it when it shows, and its first paint draws the
    // sine picture afresh.
    maintainDisplay();
    m_drawingArea->setScaleLeft(-m_drawingArea->ScaleWidth() / 2);
    m_drawingArea->setScaleTop(-m_drawingArea->ScaleHeight() / 2);
    m_quitButton->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    // The order of making is the order of stacking: the degree sign lies one pixel over the
    // angle box.
    m_guideModeGroup = make<QGroupBox>(this);
    for (QPushButton *&button : m_guideModeButtons)
        button = make<QPushButton>(m_guideModeGroup);
    m_functionFrame = make<QGroupBox>(this);
    for (QPushButton *&button : m_functionButtons)
        button = make<QPushButton>(m_functionFrame);
    m_drawingArea = make<DrawingSurface>(this);
    m_valueFrame = make<QGroupBox>(this);
    for (QLabel *&caption : m_valueCaptions)
        caption = make<QLabel>(m_valueFrame);
    for (QLabel *&value : m_valueLabels)
        value = make<QLabel>(m_valueFrame);
    m_showHideButton = make<QPushButton>(m_valueFrame);
    m_angleFrame = make<QGroupBox>(this);
    m_thetaLabel = make<QLabel>(m_angleFrame);
    m_angleBox = make<AngleBox>(m_angleFrame);
    m_degreeSign = make<QLabel>(m_angleFrame);
    m_radianLabel = make<QLabel>(m_angleFrame);
    m_angleScrollBar = new QScrollBar(Qt::Vertical, m_angleFrame);
    ReversedScrollBar::install(m_angleScrollBar);
    m_resetButton = make<QPushButton>(m_angleFrame);
    m_graphButton = make<QPushButton>(this);
    m_quitButton = make<QPushButton>(this);
    m_playButton = make<QPushButton>(this);
    m_hintLabel = make<QLabel>(this);
    m_functionNameLabel = make<QLabel>(this);

    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    // The function and the guide-line mode in force show as pressed buttons and are heard
    // as chosen. Each set is one group: Tab stops at its chosen button, the arrows choose
    // the next.
    for (QPushButton *button : m_functionButtons) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
    }
    for (QPushButton *button : m_guideModeButtons) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
    }
    m_functionButtons[index(m_lesson.function())]->setChecked(true);
    m_guideModeButtons[index(m_lesson.guideMode())]->setChecked(true);
    m_drawingArea->setFocusPolicy(Qt::StrongFocus);
    m_angleScrollBar->setRange(kScrollMin, kScrollMax);
    m_angleScrollBar->setPageStep(kScrollPageStep);
    m_angleScrollBar->setSingleStep(1);
    m_angleScrollBar->setValue(0);
    m_angleScrollBar->setFocusPolicy(Qt::StrongFocus);
    m_turning = new Turning(&m_lesson, this);
    // The classic flat scroll bar: the look of the rest of the window, and a fraction of
    // the cost of the default style's gradients, which it repaints at every step.
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(m_angleScrollBar);
        m_angleScrollBar->setStyle(classic);
    }
}

void MainWindow::layOut()
{
    using Face = GothicFace;
    const auto mode = [this](GuideMode m) { return m_guideModeButtons[index(m)]; };
    const auto function = [this](Function f) { return m_functionButtons[index(f)]; };
    const auto caption = [this](Function f) { return m_valueCaptions[index(f)]; };
    const auto value = [this](Function f) { return m_valueLabels[index(f)]; };
    const Control table[] = {
        {m_guideModeGroup, "guideModeGroup", "Frame4", u"ｶｰｿﾙ形状", {6240, 5520, 1155, 1575},
         Face::Monospaced, 9, false, false, u"ｶｰｿﾙ形状（補助線の形）"},
        {mode(GuideMode::None), "guideNoneButton", "Command2(0)", u"通常", {180, 300, 795, 255},
         Face::Monospaced, 9, false, false, u"通常（補助線なし）"},
        {mode(GuideMode::Horizontal), "guideHorizontalButton", "Command2(3)", u"水平線",
         {180, 600, 795, 255}, Face::Monospaced, 9, false, false, u"水平線（水平の補助線）"},
        {mode(GuideMode::Vertical), "guideVerticalButton", "Command2(2)", u"垂直線",
         {180, 900, 795, 255}, Face::Monospaced, 9, false, false, u"垂直線（垂直の補助線）"},
        {mode(GuideMode::Cross), "guideCrossButton", "Command2(1)", u"十字線",
         {180, 1200, 795, 255}, Face::Monospaced, 9, false, false, u"十字線（十字の補助線）"},
        {m_functionFrame, "functionFrame", "Frame3", nullptr, {6240, 420, 2295, 1515},
         Face::Proportional, 9, false, false, u"関数の選択"},
        {function(Function::Sine), "sineButton", "SinButton", u"Sin", {300, 240, 1635, 315},
         Face::Monospaced, 12, true, true, u"Sin（正弦、サインの作図）"},
        {function(Function::Cosine), "cosineButton", "CosButton", u"Cos", {300, 660, 1635, 315},
         Face::Monospaced, 12, true, true, u"Cos（余弦、コサインの作図）"},
        {function(Function::Tangent), "tangentButton", "TanButton", u"Tan",
         {300, 1080, 1635, 315}, Face::Monospaced, 12, true, true, u"Tan（正接、タンジェントの作図）"},
        {m_drawingArea, "drawingArea", "Graph", nullptr, {240, 480, 5775, 6615},
         Face::Proportional, 9, false, false, u"作図領域"},
        {m_valueFrame, "valueFrame", "Frame2", nullptr, {6240, 3900, 2295, 1515},
         Face::Proportional, 9, false, false, u"三角関数の値"},
        {caption(Function::Sine), "sineCaption", "Label3(0)", u"sinθ =", {240, 240, 735, 255},
         Face::Monospaced, 9.75, false, false, u"sinθ =（正弦）"},
        {caption(Function::Cosine), "cosineCaption", "Label3(1)", u"cosθ =",
         {240, 540, 735, 255}, Face::Monospaced, 9.75, false, false, u"cosθ =（余弦）"},
        {caption(Function::Tangent), "tangentCaption", "Label3(2)", u"tanθ =",
         {240, 840, 735, 255}, Face::Monospaced, 9.75, false, false, u"tanθ =（正接）"},
        {value(Function::Sine), "sineValue", "SinLabel", nullptr, {1080, 240, 1035, 195},
         Face::Monospaced, 9.75, true, false, nullptr},
        {value(Function::Cosine), "cosineValue", "CosLabel", nullptr, {1080, 540, 1035, 195},
         Face::Monospaced, 9.75, true, false, nullptr},
        {value(Function::Tangent), "tangentValue", "TanLabel", nullptr, {1080, 840, 1035, 195},
         Face::Monospaced, 9.75, true, false, nullptr},
        {m_showHideButton, "showHideButton", "Command1", u"表示/非表示", {960, 1140, 1215, 255},
         Face::Monospaced, 9, false, false, u"表示/非表示（数値の表示・非表示）"},
        {m_angleFrame, "angleFrame", "Frame1", u"角度", {6240, 2040, 2295, 1815},
         Face::Proportional, 9, false, false, u"角度"},
        {m_thetaLabel, "thetaLabel", "Label4", u"θ=", {360, 480, 375, 315}, Face::Monospaced,
         11.25, false, false, u"θ=（角度）"},
        {m_angleBox, "angleBox", "AngleTextBox", u"0", {780, 420, 675, 375}, Face::Proportional,
         12, true, false, u"角度（度）"},
        {m_degreeSign, "degreeSign", "Label1", u"°", {1440, 420, 255, 375}, Face::Proportional,
         18, false, false, u"°（度）"},
        {m_radianLabel, "radianLabel", "(new)", nullptr, {300, 840, 1500, 300},
         Face::Monospaced, 9, false, false, nullptr},
        {m_angleScrollBar, "angleScrollBar", "VScroll1", nullptr, {1860, 240, 255, 1455},
         Face::Proportional, 9, false, false, u"角度の調節"},
        {m_resetButton, "resetButton", "ResetButton", u"0に戻す", {360, 1260, 855, 375},
         Face::Monospaced, 9, false, false, u"0に戻す（角度を0に戻す）"},
        {m_graphButton, "graphButton", "(new)", u"グラフ", {7620, 5595, 915, 375},
         Face::Monospaced, 9.75, false, false, u"グラフ（三角関数のグラフを開く）"},
        {m_quitButton, "quitButton", "QuitButton", u"終了", {7620, 6480, 915, 495},
         Face::Monospaced, 9.75, false, false, u"終了"},
        {m_playButton, "playButton", "(new)", kPlayCaption, {7620, 6015, 915, 375},
         Face::Monospaced, 9.75, false, false, kPlayName},
        {m_hintLabel, "hintLabel", "Label2", u"図の上で右クリック：補助線切替",
         {5760, 180, 2895, 195}, Face::Monospaced, 9, false, false, nullptr},
        {m_functionNameLabel, "functionNameLabel", "Label", u"sin(正弦)", {300, 120, 1200, 300},
         Face::Monospaced, 12, true, false, nullptr},
    };
    for (const Control &row : table) {
        apply(row);
        m_placements.push_back({row.widget, row.twips, row.widget->font()});
    }

    const QRect window = Twips::rect(kWindowTwips.x(), kWindowTwips.y(), kWindowTwips.width(),
                                     kWindowTwips.height());
    setMinimumSize(window.size());
    resize(window.size());
    move(window.topLeft());
    setColours(this, Colours::kWindow, Colours::kText);

    for (QPushButton *button : m_functionButtons)
        setColours(button, Colours::kButton, Colours::kText);
    for (QPushButton *button : {m_graphButton, m_quitButton, m_playButton})
        setColours(button, Colours::kButton, Colours::kText);
    setColours(m_drawingArea, Colours::kPaper, Colours::kText);
    for (QLabel *label : m_valueLabels) {
        setColours(label, Colours::kValueBack, Colours::kValueText);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    setColours(m_angleBox, Colours::kAngleBack, Colours::kAngleText);
    m_angleBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_radianLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Opaque in the frame's grey, so that a change of its text repaints the label alone and
    // not the frame and the window behind it.
    setColours(m_radianLabel, Colours::kWindow, Colours::kText);
    for (QLabel *label : {m_hintLabel, m_functionNameLabel}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(Colours::kCaption));
        label->setPalette(palette);
    }
    m_functionNameLabel->adjustSize();
    m_thetaLabel->setBuddy(m_angleBox);
    // These two are heard as they read; what they are for is said after.
    m_functionNameLabel->setAccessibleDescription(QStringLiteral("表示中の関数"));
    m_hintLabel->setAccessibleDescription(QStringLiteral("操作のヒント"));

    const QWidget *const tabOrder[] = {
        m_quitButton, m_angleBox, m_drawingArea,
        m_functionButtons[index(Function::Sine)], m_functionButtons[index(Function::Cosine)],
        m_functionButtons[index(Function::Tangent)], m_resetButton,
        m_guideModeButtons[index(GuideMode::None)], m_guideModeButtons[index(GuideMode::Cross)],
        m_guideModeButtons[index(GuideMode::Vertical)],
        m_guideModeButtons[index(GuideMode::Horizontal)], m_angleScrollBar, m_showHideButton,
        m_graphButton, m_playButton,
    };
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(const_cast<QWidget *>(tabOrder[i - 1]), const_cast<QWidget *>(tabOrder[i]));

    // Moves without a pressed button reach only widgets that track the mouse. The window,
    // the frames and the quit button hide the guide lines; the drawing area draws them. Every
    // other control keeps its moves to itself, so that a move over a button inside a frame
    // does not reach the frame's handler.
    setMouseTracking(true);
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_NoMousePropagation);
    for (QWidget *hider : std::initializer_list<QWidget *>{m_angleFrame, m_valueFrame,
                                                           m_functionFrame, m_guideModeGroup,
                                                           m_quitButton, m_playButton}) {
        hider->setMouseTracking(true);
        hider->installEventFilter(this);
    }
    m_drawingArea->setMouseTracking(true);
    m_angleBox->installEventFilter(this);
    for (QLabel *value : m_valueLabels)
        value->installEventFilter(this);
    m_drawingArea->installEventFilter(this);
    for (QGroupBox *target : {m_angleFrame, m_valueFrame})
        target->setAcceptDrops(true);
}

void MainWindow::connectControls()
{
    for (const GuideMode mode : kGuideModes)
        connect(m_guideModeButtons[index(mode)], &QPushButton::toggled, this,
                [this, mode](bool checked) {
                    if (checked)
                        m_lesson.setGuideMode(mode);
                });
    // A screen reader may check a function's button without clicking it: the check alone
    // chooses. A click on the function in force draws its picture afresh; a click that has
    // just chosen a new one has drawn it already.
    for (const Function function : kFunctions) {
        connect(m_functionButtons[index(function)], &QPushButton::toggled, this,
                [this, function](bool checked) {
                    if (!checked || function == m_lesson.function())
                        return;
                    m_functionJustChecked = function;
                    m_lesson.setFunction(function);
                });
        connect(m_functionButtons[index(function)], &QPushButton::clicked, this,
                [this, function] {
                    if (std::exchange(m_functionJustChecked, std::nullopt) != function)
                        chooseFunction(function);
                });
    }
    connect(m_angleScrollBar, &QScrollBar::valueChanged, this, &MainWindow::onScrollChange);
    connect(m_resetButton, &QPushButton::clicked, this, &MainWindow::onReset);
    connect(m_showHideButton, &QPushButton::clicked, this, &MainWindow::onShowHide);
    connect(m_graphButton, &QPushButton::clicked, this, &MainWindow::showGraph);
    connect(m_quitButton, &QPushButton::clicked, this, &MainWindow::onQuit);
    connect(m_playButton, &QPushButton::clicked, this, &MainWindow::onPlay);
    connect(m_turning, &Turning::turningChanged, this, &MainWindow::showTurning);
    connect(m_turning, &Turning::stepped, this, &MainWindow::followGuideLines);
    // From anywhere in this window, whichever control has the focus.
    auto *graphShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(graphShortcut, &QShortcut::activated, this, &MainWindow::showGraph);
    connect(m_drawingArea, &DrawingSurface::Paint, this, &MainWindow::maintainGraph);
    connect(m_drawingArea, &DrawingSurface::MouseMove, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, float x, float y) {
                onDrawingAreaMouseMove(buttons, x, y);
            });
    connect(m_drawingArea, &DrawingSurface::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, float x, float y) {
                onDrawingAreaMouseDown(button, x, y);
            });
    connect(m_drawingArea, &DrawingSurface::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, float x, float y) {
                onDrawingAreaMouseUp(button, x, y);
            });

    connect(&m_lesson, &Lesson::angleChanged, this, &MainWindow::onAngleChanged);
    connect(&m_lesson, &Lesson::functionChanged, this, &MainWindow::showFunction);
    connect(&m_lesson, &Lesson::guideModeChanged, this, &MainWindow::showGuideMode);
    connect(&m_lesson, &Lesson::valuesShownChanged, this, &MainWindow::maintainValues);
    connect(&m_lesson, &Lesson::valuesShownChanged, this, &MainWindow::describeForAccessibility);
}

QPushButton *MainWindow::functionButton(Function function) const
{
    return m_functionButtons[index(function)];
}

QPushButton *MainWindow::guideModeButton(GuideMode mode) const
{
    return m_guideModeButtons[index(mode)];
}

QLabel *MainWindow::valueLabel(Function function) const
{
    return m_valueLabels[index(function)];
}

QString MainWindow::pictureDescription() const
{
    return constructionName(m_lesson.function())
           + QStringLiteral("、角度 %1 度").arg(m_lesson.angle());
}

QString MainWindow::plainDescription(const QWidget *widget) const
{
    return widget == m_drawingArea ? pictureDescription() : QString();
}

QString MainWindow::valuesDescription() const
{
    // "sinθ 0.5000、cosθ 0.8660、tanθ 0.5774", after the picture.
    QStringList parts = {pictureDescription()};
    for (const Function function : kFunctions)
        parts << valueSymbol(function) + QLatin1Char(' ') + m_valueLabels[index(function)]->text();
    return parts.join(QStringLiteral("、"));
}

void MainWindow::describeForAccessibility()
{
    const auto describe = [](QWidget *widget, const QString &description) {
        if (widget->accessibleDescription() != description)
            widget->setAccessibleDescription(description);
    };
    // Qt has no announcement a screen reader speaks; a change of the description of the
    // control that has the keyboard is spoken. So while the values are shown, that control's
    // description carries them, and it changes with every angle and every function. Only
    // one control carries them at a time, and none while they are hidden.
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused->window() != this)
        focused = nullptr;
    QWidget *announcer = m_lesson.valuesShown() ? focused : nullptr;
    if (m_valuesAnnouncedOn && m_valuesAnnouncedOn != announcer)
        describe(m_valuesAnnouncedOn, plainDescription(m_valuesAnnouncedOn));
    m_valuesAnnouncedOn = announcer;
    if (announcer != m_drawingArea)
        describe(m_drawingArea, pictureDescription());
    if (announcer)
        describe(announcer, valuesDescription());
}

PasswordDialog *MainWindow::passwordDialog()
{
    if (!m_passwordDialog) {
        m_passwordDialog = new PasswordDialog(this);
        m_passwordDialog->setLayoutScale(m_layoutScale);
        connect(m_passwordDialog, &PasswordDialog::passwordEntered, this,
                &MainWindow::onPasswordEntered);
    }
    return m_passwordDialog;
}

GraphWindow *MainWindow::graphWindow()
{
    if (!m_graphWindow) {
        m_graphWindow = new GraphWindow(&m_lesson, this);
        // The graph's figure is drawn at the window's size: twice the device's resolution is
        // twice its pixel ratio.
        connect(m_graphWindow, &GraphWindow::copyRequested, this, [this] {
            copyToClipboard(graphPicture(),
                            Picture::kCopyScale * m_graphWindow->devicePixelRatioF());
        });
        connect(m_graphWindow, &GraphWindow::saveRequested, this, [this] {
            saveToFile(graphPicture(), Picture::kCopyScale * m_graphWindow->devicePixelRatioF(),
                       m_graphWindow);
        });
    }
    return m_graphWindow;
}

void MainWindow::showGraph()
{
    graphWindow()->showBeside(this);
}

void MainWindow::setMessageBox(std::unique_ptr<MessageBox> box)
{
    m_messageBox = std::move(box);
    m_messageBox->setLayoutScale(m_layoutScale);
}

void MainWindow::setBeeper(std::unique_ptr<Beeper> beeper)
{
    m_beeper = std::move(beeper);
}

void MainWindow::maintainDisplay()
{
    maintainValues();
    maintainGraph();
    describeForAccessibility();
}

void MainWindow::maintainValues()
{
    const qint16 angle = m_lesson.angle();
    const bool shown = m_lesson.valuesShown();
    const double a = AngleMath::radians(angle);
    const std::optional<ExactValue::Forms> exact = ExactValue::forms(angle);
    if (!shown || !exact)
        m_exactValues = false;
    for (const Function function : kFunctions) {
        QString decimal;
        QString exactForm;
        switch (function) {
        case Function::Sine:
            decimal = formatValue(std::sin(a));
            exactForm = exact ? exact->sine : QString();
            break;
        case Function::Cosine:
            decimal = formatValue(std::cos(a));
            exactForm = exact ? exact->cosine : QString();
            break;
        case Function::Tangent:
            decimal = AngleMath::isUpright(angle) ? kUndefinedValue.toString()
                                                  : formatValue(std::tan(a));
            exactForm = exact ? exact->tangent : QString();
            break;
        }
        QLabel *label = m_valueLabels[index(function)];
        label->setText(!shown ? QString() : m_exactValues ? exactForm : decimal);
        // A screen reader hears which value a label holds, in both forms where there are two,
        // and nothing of it while locked.
        QString name = valueName(function);
        if (!shown)
            name += QStringLiteral("（非表示）");
        else if (exact && exactForm != decimal)
            name += QLatin1Char(' ') + decimal + QStringLiteral("、") + exactForm;
        else
            name += QLatin1Char(' ') + decimal;
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
    }
}

void MainWindow::maintainGraph()
{
    m_constructions.draw(*m_drawingArea, m_lesson.function(), m_lesson.angle());
}

void MainWindow::hideGuideLines()
{
    if (m_guideLines.hide(*m_drawingArea, m_lesson.guideMode()))
        maintainGraph();
}

void MainWindow::redrawGuideLines()
{
    if (m_guideLines.redraw(*m_drawingArea, m_lesson.guideMode()))
        maintainGraph();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_drawingArea) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // While the arm is held, Escape lets it go back, even in full screen, where the
            // key otherwise leaves full screen.
            if (m_drag && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            return onDrawingAreaKeyDown(*static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            update(focusFrameRect());
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == m_angleBox) {
        // The key is handled first and then goes on to the box as usual.
        if (event->type() == QEvent::KeyPress)
            onAngleKeyDown(static_cast<QKeyEvent *>(event)->key());
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease
        && std::find(std::begin(m_valueLabels), std::end(m_valueLabels), watched)
               != std::end(m_valueLabels)) {
        onValueClicked();
        return false;
    }
    // The frames and the quit button.
    switch (event->type()) {
    case QEvent::MouseMove:
        hideGuideLines();
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // What is dropped is not used: a drop only takes the guide lines away. It is taken as
        // a copy whatever the drag proposes, so that the program it came from never deletes
        // its text as it would after a move.
        acceptAsCopy(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::Drop:
        if (acceptAsCopy(static_cast<QDropEvent *>(event)))
            hideGuideLines();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The control that has the keyboard at start shows it, without a Tab first. Showing the
    // window forgets the flag, so it is set here.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

QRect MainWindow::focusFrameRect() const
{
    const int outset = kFocusFrameGap + kFocusFrameWidth;
    return m_drawingArea->geometry().adjusted(-outset, -outset, outset, outset);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_drawingArea->hasFocus())
        return;
    // Drawn on the window, outside the area, so that the area's picture stays what the
    // constructions drew.
    QPainter painter(this);
    const QRect outer = focusFrameRect();
    const QRect inner = outer.adjusted(kFocusFrameWidth, kFocusFrameWidth, -kFocusFrameWidth,
                                       -kFocusFrameWidth);
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.fillRect(outer, QColor(Colours::kFocusFrame));
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    hideGuideLines();
    QWidget::mouseMoveEvent(event);
}

void MainWindow::onAngleKeyDown(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        stopTurning();
        // The box keeps the text as typed. A number beyond the range of an angle is refused.
        if (const auto typed = AngleText::read(m_angleBox->text())) {
            m_keepTypedAngle = true;
            m_lesson.setAngle(*typed);
            m_keepTypedAngle = false;
        } else {
            m_beeper->Beep();
        }
        break;
    case Qt::Key_Down:
        stopTurning();
        turnBy(-1);
        break;
    case Qt::Key_Up:
        stopTurning();
        turnBy(+1);
        break;
    default:
        break;
    }
    redrawGuideLines();
}

bool MainWindow::onDrawingAreaKeyDown(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        turnBy(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        turnBy(+1);
        break;
    case Qt::Key_PageUp:
        turnBy(+kAreaPageDegrees);
        break;
    case Qt::Key_PageDown:
        turnBy(-kAreaPageDegrees);
        break;
    case Qt::Key_Home:
        onReset();
        return true;
    case Qt::Key_Space:
        onPlay();
        return true;
    case Qt::Key_Escape:
        // Only while the arm is held; otherwise the key goes on as before.
        if (!m_drag)
            return false;
        cancelDrag();
        return true;
    case Qt::Key_Menu:
        // The place of a right click does not matter.
        onDrawingAreaMouseDown(Qt::RightButton, 0, 0);
        return true;
    case Qt::Key_F10:
        // Shift+F10 stands for the menu key, as a right click does.
        if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        onDrawingAreaMouseDown(Qt::RightButton, 0, 0);
        return true;
    default:
        return false;
    }
    redrawGuideLines();
    return true;
}

void MainWindow::onAngleChanged()
{
    // Whoever else changes the angle takes it over from the turning.
    if (!m_turning->isStepping())
        stopTurning();
    if (!m_keepTypedAngle)
        showAngle();
    m_exactValues = false;
    showRadians();
    maintainDisplay();
}

void MainWindow::showRadians()
{
    m_radianLabel->setText(RadianText::label(m_lesson.angle()));
}

void MainWindow::onValueClicked()
{
    // Only the values of a multiple of 15 degrees have exact forms, and only shown ones turn.
    if (!m_lesson.valuesShown() || !ExactValue::forms(m_lesson.angle()))
        return;
    m_exactValues = !m_exactValues;
    maintainValues();
}

void MainWindow::turnBy(int degrees)
{
    if (!m_lesson.turnBy(degrees))
        m_beeper->Beep();
}

void MainWindow::showAngle()
{
    m_angleBox->setText(AngleText::format(m_lesson.angle()));
}

void MainWindow::onScrollChange(int value)
{
    stopTurning();
    // The thumb runs from 720 at the top down to -720 at the bottom.
    m_lesson.setAngle(-value);
}

void MainWindow::onReset()
{
    stopTurning();
    m_lesson.setAngle(0);
    m_angleBox->setText(QStringLiteral("0"));
    redrawGuideLines();
}

void MainWindow::chooseFunction(Function function)
{
    // Choosing the function in force draws its picture afresh all the same.
    if (function == m_lesson.function())
        showFunction();
    else
        m_lesson.setFunction(function);
}

void MainWindow::showFunction()
{
    // The only clearing of the area: the old construction is not erased line by line.
    m_drawingArea->Cls();
    maintainDisplay();
    m_functionNameLabel->setText(functionCaption(m_lesson.function()));
    m_functionNameLabel->adjustSize();
    m_functionButtons[index(m_lesson.function())]->setChecked(true);
}

void MainWindow::showGuideMode()
{
    m_guideModeButtons[index(m_lesson.guideMode())]->setChecked(true);
}

void MainWindow::showPointer(Qt::CursorShape shape)
{
    if (m_drawingArea->cursor().shape() != shape)
        m_drawingArea->setCursor(shape);
}

void MainWindow::showPointerAt(float x, float y)
{
    showPointer(armAt(x, y) ? Qt::OpenHandCursor : Qt::CrossCursor);
}

bool MainWindow::armAt(float x, float y) const
{
    return ArmReach::grabs(m_lesson.function(), m_lesson.angle(), {x, y},
                           m_drawingArea->layoutScale());
}

void MainWindow::onDrawingAreaMouseMove(Qt::MouseButtons buttons, float x, float y)
{
    // A release that never came (the grab taken away by another window) lets the arm go.
    if (m_drag && !(buttons & Qt::LeftButton))
        m_drag.reset();
    if (m_drag) {
        showPointer(Qt::ClosedHandCursor);
        dragArmTo(x, y);
    } else {
        showPointerAt(x, y);
    }
    // The guide lines go last: the new arm has been drawn across them.
    if (m_guideLines.moveTo(*m_drawingArea, m_lesson.guideMode(), x, y))
        maintainGraph();
}

void MainWindow::onDrawingAreaMouseDown(Qt::MouseButton button, float x, float y)
{
    if (button == Qt::LeftButton) {
        // A press away from the arm does nothing.
        if (armAt(x, y)) {
            m_drag.emplace(m_lesson.angle(), QPointF(x, y));
            showPointer(Qt::ClosedHandCursor);
        }
        return;
    }
    if (button != Qt::RightButton)
        return;
    hideGuideLines();
    m_lesson.setGuideMode(next(m_lesson.guideMode()));
}

void MainWindow::onDrawingAreaMouseUp(Qt::MouseButton button, float x, float y)
{
    if (button != Qt::LeftButton || !m_drag)
        return;
    m_drag.reset();
    showPointerAt(x, y);
}

void MainWindow::dragArmTo(float x, float y)
{
    // Nothing turns until the pointer has gone the platform's drag distance: a click on the
    // arm changes nothing.
    if (const auto angle = m_drag->moveTo(QPointF(x, y), QApplication::startDragDistance(),
                                          m_drawingArea->layoutScale())) {
        stopTurning();
        m_lesson.setAngle(*angle);
    }
}

void MainWindow::cancelDrag()
{
    if (!m_drag)
        return;
    // The arm goes back where the press found it; the hand stays closed until the release.
    const bool moved = m_drag->started();
    const qint16 pressAngle = m_drag->pressAngle();
    m_drag.reset();
    if (moved && m_lesson.angle() != pressAngle) {
        m_lesson.setAngle(pressAngle);
        followGuideLines();
    }
}

bool MainWindow::turning() const
{
    return m_turning->isTurning();
}

void MainWindow::onPlay()
{
    if (m_turning->isTurning())
        stopTurning();
    else
        startTurning();
}

void MainWindow::startTurning()
{
    // At the top of the range there is nowhere to turn to, as for the up arrow.
    if (!m_turning->start())
        m_beeper->Beep();
}

void MainWindow::stopTurning()
{
    m_turning->stop();
}

void MainWindow::showTurning(bool turning)
{
    m_playButton->setText(QString::fromUtf16(turning ? kStopCaption : kPlayCaption));
    m_playButton->setAccessibleName(QString::fromUtf16(turning ? kStopName : kPlayName));
}

void MainWindow::followGuideLines()
{
    // Lines on the area are drawn again over the new picture; hidden ones stay hidden, the
    // pointer being elsewhere.
    if (m_guideLines.cursorShown())
        redrawGuideLines();
}

void MainWindow::onShowHide()
{
    if (m_lesson.valuesShown()) {
        m_lesson.setValuesShown(false);
    } else {
        // Already open, it stays open and comes to the front.
        passwordDialog()->show();
        m_passwordDialog->activateWindow();
    }
}

void MainWindow::onPasswordEntered(const QString &typed)
{
    if (m_lock.accepts(typed))
        m_lesson.setValuesShown(true);
    else
        m_beeper->Beep();
}

void MainWindow::onQuit()
{
    if (m_messageBox->askYesNo(this, QStringLiteral("終了してよろしいですか？"),
                               QStringLiteral("終了の確認")))
        end();
}

void MainWindow::end()
{
    stopTurning();
    savePlacement();
    if (m_passwordDialog)
        m_passwordDialog->hide();
    if (m_graphWindow)
        m_graphWindow->hide();
    hide();
    emit ended();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window through its frame ends the whole program, as Yes in the quit box
    // does; the password dialog must not keep it alive.
    event->accept();
    end();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys reach the window when the control with the focus has no use for them: a text box
    // keeps Ctrl+C for its own text.
    if (event->matches(QKeySequence::Copy))
        copyPicture();
    else if (event->matches(QKeySequence::Save))
        savePicture();
    else
        QWidget::keyPressEvent(event);
}

Picture MainWindow::picture() const
{
    return Picture::of(*m_drawingArea, m_lesson.function(), m_lesson.angle());
}

Picture MainWindow::graphPicture() const
{
    const QSize size = m_graphWindow ? m_graphWindow->size()
                                     : QSize(GraphWindow::kDefaultWidth,
                                             GraphWindow::kDefaultHeight);
    return Picture::ofGraph(size, m_lesson.function(), m_lesson.angle());
}

qreal MainWindow::pictureScale() const
{
    return Picture::kCopyScale * m_drawingArea->devicePixelRatioF();
}

void MainWindow::copyPicture()
{
    copyToClipboard(picture(), pictureScale());
}

void MainWindow::savePicture()
{
    saveToFile(picture(), pictureScale(), this);
}

void MainWindow::copyToClipboard(const Picture &shown, qreal scale)
{
    QGuiApplication::clipboard()->setImage(shown.toImage(scale));
}

void MainWindow::saveToFile(const Picture &shown, qreal scale, QWidget *shownOn)
{
    const QString pngFilter = QStringLiteral("PNG 画像 (*.png)");
    const QString svgFilter = QStringLiteral("SVG 図形 (*.svg)");
    auto *dialog = new QFileDialog(shownOn, QStringLiteral("図の保存"));
    dialog->setObjectName(QStringLiteral("savePictureDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({pngFilter, svgFilter});
    // The picture as it stands now: the dialog keeps the window from changing meanwhile.
    connect(dialog, &QFileDialog::fileSelected, this, [=, this](const QString &selected) {
        const bool svg = dialog->selectedNameFilter() == svgFilter;
        const auto format = svg ? Picture::Format::Svg : Picture::Format::Png;
        // A name without an extension gets the chosen type's. The dialog asked about
        // replacing only the name as typed, so the name completed is asked about here.
        QString fileName = selected;
        if (QFileInfo(fileName).suffix().isEmpty()) {
            fileName += svg ? QStringLiteral(".svg") : QStringLiteral(".png");
            if (QFileInfo::exists(fileName)
                && !m_messageBox->askYesNo(
                    shownOn,
                    QStringLiteral("%1 は既にあります。置き換えますか？")
                        .arg(QFileInfo(fileName).fileName()),
                    QStringLiteral("図の保存")))
                return;
        }
        QString reason;
        if (shown.save(fileName, format, scale, &reason))
            return;
        auto *failure = new QMessageBox(QMessageBox::Warning, QStringLiteral("図の保存"),
                                        QStringLiteral("%1 に保存できませんでした。\n%2")
                                            .arg(QDir::toNativeSeparators(fileName), reason),
                                        QMessageBox::Ok, shownOn);
        failure->setObjectName(QStringLiteral("saveFailedBox"));
        failure->setAttribute(Qt::WA_DeleteOnClose);
        failure->open();
    });
    dialog->open();
}

void MainWindow::addSizeKeys()
{
    const auto key = [this](QKeySequence sequence, void (MainWindow::*action)()) {
        auto *shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, action);
        return shortcut;
    };
    key(QKeySequence(Qt::Key_F11), &MainWindow::toggleFullScreen);
    // Escape is left to the controls except in full screen, where it leaves it.
    m_leaveFullScreenKey = key(QKeySequence(Qt::Key_Escape), &MainWindow::leaveFullScreen);
    m_leaveFullScreenKey->setEnabled(false);
    key(QKeySequence(Qt::CTRL | Qt::Key_Plus), &MainWindow::growByStep);
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), &MainWindow::growByStep);
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), &MainWindow::shrinkByStep);
    key(QKeySequence(Qt::CTRL | Qt::Key_0), &MainWindow::resetSize);
}

void MainWindow::toggleFullScreen()
{
    if (isFullScreen())
        leaveFullScreen();
    else
        showFullScreen();
}

void MainWindow::leaveFullScreen()
{
    if (isFullScreen())
        setWindowState(windowState() & ~Qt::WindowFullScreen);
}

void MainWindow::growByStep()
{
    const QScreen *here = screen();
    const QSize frame = frameGeometry().size() - size();
    const double largest = LayoutScale::largestWithin(here->availableGeometry().size() - frame);
    resizeToScale(LayoutScale::stepUp(m_layoutScale, largest));
}

void MainWindow::shrinkByStep()
{
    resizeToScale(LayoutScale::stepDown(m_layoutScale));
}

void MainWindow::resetSize()
{
    resizeToScale(1.0);
}

void MainWindow::resizeToScale(double scale)
{
    if (isFullScreen() || isMaximized())
        setWindowState(windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    const QSize inner = LayoutScale::sizeAt(scale);
    // A window that grows past the screen's edge moves back onto the screen.
    const QRect available = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    QRect outer(frameGeometry().topLeft(), inner + frame);
    outer.moveLeft(std::max(available.left(), std::min(outer.left(),
                                                       available.right() + 1 - outer.width())));
    outer.moveTop(std::max(available.top(), std::min(outer.top(),
                                                     available.bottom() + 1 - outer.height())));
    resize(inner);
    if (outer.topLeft() != frameGeometry().topLeft())
        move(outer.topLeft());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scaleLayout();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        m_leaveFullScreenKey->setEnabled(isFullScreen());
    QWidget::changeEvent(event);
}

void MainWindow::scaleLayout()
{
    const double scale = LayoutScale::fit(size());
    const QPoint offset = LayoutScale::offset(size(), scale);
    if (scale == m_layoutScale && offset == m_layoutOffset)
        return;
    SizeCaches::scaleChanged(m_layoutScale, scale);
    m_layoutScale = scale;
    m_layoutOffset = offset;
    // The area knows its scale before it is resized: the resize draws the picture afresh,
    // once, at the new size.
    m_drawingArea->setLayoutScale(scale);
    setFont(LayoutScale::scaled(m_windowFont, scale));
    for (const Placement &placement : m_placements) {
        placement.widget->setFont(LayoutScale::scaled(placement.font, scale));
        const QRect &twips = placement.twips;
        QRect place = Twips::rect(twips.x(), twips.y(), twips.width(), twips.height(), scale);
        if (placement.widget->parentWidget() == this)
            place.translate(offset);
        placement.widget->setGeometry(place);
    }
    m_functionNameLabel->adjustSize();
    m_messageBox->setLayoutScale(scale);
    if (m_passwordDialog)
        m_passwordDialog->setLayoutScale(scale);
}

void MainWindow::savePlacement() const
{
    WindowPlacement placement;
    placement.geometry = normalGeometry();
    placement.screen = screen()->name();
    if (isFullScreen())
        placement.state = WindowPlacement::State::FullScreen;
    else if (isMaximized())
        placement.state = WindowPlacement::State::Maximised;
    placement.save();
}

void MainWindow::restorePlacement()
{
    const std::optional<WindowPlacement> saved = WindowPlacement::load();
    if (!saved)
        return;
    QList<WindowPlacement::Screen> screens;
    for (const QScreen *candidate : QGuiApplication::screens())
        screens.push_back({candidate->name(), candidate->availableGeometry()});
    if (const std::optional<QRect> geometry = saved->fittingGeometry(screens, minimumSize()))
        setGeometry(*geometry);
    switch (saved->state) {
    case WindowPlacement::State::Normal: break;
    case WindowPlacement::State::Maximised: setWindowState(Qt::WindowMaximized); break;
    case WindowPlacement::State::FullScreen: setWindowState(Qt::WindowFullScreen); break;
    }
}
