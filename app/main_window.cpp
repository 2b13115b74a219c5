#include "main_window.h"

#include "trig/angle_text.h"
#include "program_icon.h"
#include "trig/value_format.h"
#include "trig/angle_math.h"
#include "platform/beeper.h"
#include "platform/colour.h"
#include "platform/drawing_surface.h"
#include "platform/gothic_font.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "readout/get_password.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>
#include <limits>

namespace {

constexpr quint32 kGrey = 0xC0C0C0;
constexpr quint32 kLightGrey = 0xE0E0E0;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kNavy = 0x800000;
constexpr quint32 kGreen = 0x00FF00;
constexpr quint32 kYellow = 0x00FFFF;
constexpr quint32 kWhite = 0xFFFFFF;

constexpr int kAngleMin = -720;
constexpr int kAngleMax = 720;
constexpr int kAngleLargeChange = 5;

void setColours(QWidget *widget, quint32 background, quint32 text)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, QColor(packedToRgb(background)));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, QColor(packedToRgb(text)));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QLabel *makeLabel(const QString &caption, const char *name, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QGroupBox *makeFrame(const QString &caption, const char *name, QWidget *parent)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_messageBox(std::make_unique<MessageBox>())
    , m_beeper(std::make_unique<Beeper>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Amberlin"));
    setWindowIcon(programIcon());
    buildControls();
    layOut();
    nameControls();

    // Start-up, before the window is first shown. This first refresh draws with the origin
    // still at the corner; the area discards it when it shows, and its first paint draws the
    // sine picture afresh.
    MaintainDisplay();
    m_graph->setScaleLeft(-m_graph->ScaleWidth() / 2);
    m_graph->setScaleTop(-m_graph->ScaleHeight() / 2);
    m_cursorMode = GuideLines::kNormal;
    m_valuesShown = false;
    m_quitButton->setFocus(Qt::OtherFocusReason);
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    m_frame4 = makeFrame(QStringLiteral("ｶｰｿﾙ形状"), "Frame4", this);
    static const char *const modeNames[] = {"Command2(0)", "Command2(1)", "Command2(2)",
                                            "Command2(3)"};
    static const char16_t *const modeCaptions[] = {u"通常", u"十字線", u"垂直線", u"水平線"};
    for (int i = 0; i < GuideLines::kModeCount; ++i) {
        m_command2[i] = makeButton(QString::fromUtf16(modeCaptions[i]), modeNames[i], m_frame4);
        connect(m_command2[i], &QPushButton::clicked, this, [this, i] { m_cursorMode = qint16(i); });
    }

    m_frame3 = makeFrame(QString(), "Frame3", this);
    m_sinButton = makeButton(QStringLiteral("Sin"), "SinButton", m_frame3);
    m_cosButton = makeButton(QStringLiteral("Cos"), "CosButton", m_frame3);
    m_tanButton = makeButton(QStringLiteral("Tan"), "TanButton", m_frame3);

    m_graph = new DrawingSurface(this);
    m_graph->setObjectName(QStringLiteral("Graph"));
    m_graph->setFocusPolicy(Qt::StrongFocus);

    m_frame2 = makeFrame(QString(), "Frame2", this);
    static const char *const valueCaptionNames[] = {"Label3(0)", "Label3(1)", "Label3(2)"};
    static const char16_t *const valueCaptions[] = {u"sinθ =", u"cosθ =", u"tanθ ="};
    for (int i = 0; i < 3; ++i)
        m_label3[i] = makeLabel(QString::fromUtf16(valueCaptions[i]), valueCaptionNames[i],
                                m_frame2);
    m_sinLabel = makeLabel(QString(), "SinLabel", m_frame2);
    m_cosLabel = makeLabel(QString(), "CosLabel", m_frame2);
    m_tanLabel = makeLabel(QString(), "TanLabel", m_frame2);
    m_command1 = makeButton(QStringLiteral("表示/非表示"), "Command1", m_frame2);

    m_frame1 = makeFrame(QStringLiteral("角度"), "Frame1", this);
    m_label4 = makeLabel(QStringLiteral("θ="), "Label4", m_frame1);
    m_angleTextBox = new QLineEdit(QStringLiteral("0"), m_frame1);
    m_angleTextBox->setObjectName(QStringLiteral("AngleTextBox"));
    m_label1 = makeLabel(QStringLiteral("°"), "Label1", m_frame1);
    m_vScroll1 = new QScrollBar(Qt::Vertical, m_frame1);
    m_vScroll1->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll1->setRange(kAngleMin, kAngleMax);
    m_vScroll1->setPageStep(kAngleLargeChange);
    m_vScroll1->setSingleStep(1);
    m_vScroll1->setValue(0);
    m_vScroll1->setFocusPolicy(Qt::StrongFocus);
    // The classic flat scroll bar: the look of the rest of the window, and a fraction of
    // the cost of the default style's gradients, which it repaints at every step.
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(m_vScroll1);
        m_vScroll1->setStyle(classic);
    }
    m_resetButton = makeButton(QStringLiteral("0に戻す"), "ResetButton", m_frame1);

    m_quitButton = makeButton(QStringLiteral("終了"), "QuitButton", this);
    m_label2 = makeLabel(QStringLiteral("図の上で右クリック：補助線切替"), "Label2", this);
    m_label = makeLabel(QStringLiteral("sin(正弦)"), "Label", this);

    connect(m_sinButton, &QPushButton::clicked, this,
            [this] { chooseFunction(kSine, QStringLiteral("sin(正弦)")); });
    connect(m_cosButton, &QPushButton::clicked, this,
            [this] { chooseFunction(kCosine, QStringLiteral("cos(余弦)")); });
    connect(m_tanButton, &QPushButton::clicked, this,
            [this] { chooseFunction(kTangent, QStringLiteral("tan(正接)")); });
    connect(m_vScroll1, &QScrollBar::valueChanged, this, &Form1::onScrollChange);
    connect(m_resetButton, &QPushButton::clicked, this, &Form1::onReset);
    connect(m_command1, &QPushButton::clicked, this, &Form1::onShowHide);
    connect(m_quitButton, &QPushButton::clicked, this, &Form1::onQuit);
    connect(m_graph, &DrawingSurface::Paint, this, &Form1::maintainGraph);
    connect(m_graph, &DrawingSurface::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, float X, float Y) {
                onGraphMouseMove(X, Y);
            });
    connect(m_graph, &DrawingSurface::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, float X, float Y) {
                onGraphMouseDown(button, X, Y);
            });
}

void Form1::layOut()
{
    using Face = GothicFace;
    struct Placement {
        QWidget *control;
        int left, top, width, height;
        Face face;
        double points;
        bool bold = false;
        bool italic = false;
    };
    const Placement table[] = {
        {m_frame4, 6240, 5520, 1155, 1575, Face::Monospaced, 9},
        {m_command2[0], 180, 300, 795, 255, Face::Monospaced, 9},
        {m_command2[3], 180, 600, 795, 255, Face::Monospaced, 9},
        {m_command2[2], 180, 900, 795, 255, Face::Monospaced, 9},
        {m_command2[1], 180, 1200, 795, 255, Face::Monospaced, 9},
        {m_frame3, 6240, 420, 2295, 1515, Face::Proportional, 9},
        {m_sinButton, 300, 240, 1635, 315, Face::Monospaced, 12, true, true},
        {m_cosButton, 300, 660, 1635, 315, Face::Monospaced, 12, true, true},
        {m_tanButton, 300, 1080, 1635, 315, Face::Monospaced, 12, true, true},
        {m_graph, 240, 480, 5775, 6615, Face::Proportional, 9},
        {m_frame2, 6240, 3900, 2295, 1515, Face::Proportional, 9},
        {m_label3[0], 240, 240, 735, 255, Face::Monospaced, 9.75},
        {m_label3[1], 240, 540, 735, 255, Face::Monospaced, 9.75},
        {m_label3[2], 240, 840, 735, 255, Face::Monospaced, 9.75},
        {m_sinLabel, 1080, 240, 1035, 195, Face::Monospaced, 9.75, true},
        {m_cosLabel, 1080, 540, 1035, 195, Face::Monospaced, 9.75, true},
        {m_tanLabel, 1080, 840, 1035, 195, Face::Monospaced, 9.75, true},
        {m_command1, 960, 1140, 1215, 255, Face::Monospaced, 9},
        {m_frame1, 6240, 2040, 2295, 1815, Face::Proportional, 9},
        {m_label4, 360, 480, 375, 315, Face::Monospaced, 11.25},
        {m_angleTextBox, 780, 420, 675, 375, Face::Proportional, 12, true},
        {m_label1, 1440, 420, 255, 375, Face::Proportional, 18},
        {m_vScroll1, 1860, 240, 255, 1455, Face::Proportional, 9},
        {m_resetButton, 360, 1260, 855, 375, Face::Monospaced, 9},
        {m_quitButton, 7620, 6480, 915, 495, Face::Monospaced, 9.75},
        {m_label2, 5760, 180, 2895, 195, Face::Monospaced, 9},
        {m_label, 300, 120, 1200, 300, Face::Monospaced, 12, true},
    };
    for (const Placement &row : table) {
        row.control->setGeometry(Twips::rect(row.left, row.top, row.width, row.height));
        row.control->setFont(gothicFont(row.face, row.points, row.bold, row.italic));
    }

    const QRect window = Twips::rect(2535, 2040, 8850, 7275);
    setFixedSize(window.size());
    move(window.topLeft());
    setFont(gothicFont(GothicFace::Monospaced, 18, true));
    setColours(this, kGrey, kBlack);

    for (QPushButton *button : {m_sinButton, m_cosButton, m_tanButton, m_quitButton})
        setColours(button, kLightGrey, kBlack);
    setColours(m_graph, kWhite, kBlack);
    for (QLabel *value : {m_sinLabel, m_cosLabel, m_tanLabel}) {
        setColours(value, kBlack, kGreen);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    setColours(m_angleTextBox, kBlack, kYellow);
    m_angleTextBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *label : {m_label2, m_label}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(packedToRgb(kNavy)));
        label->setPalette(palette);
    }
    m_label->adjustSize();

    setTabOrder(m_quitButton, m_angleTextBox);
    setTabOrder(m_angleTextBox, m_graph);
    setTabOrder(m_graph, m_sinButton);
    setTabOrder(m_sinButton, m_cosButton);
    setTabOrder(m_cosButton, m_tanButton);
    setTabOrder(m_tanButton, m_resetButton);
    setTabOrder(m_resetButton, m_command2[0]);
    setTabOrder(m_command2[0], m_command2[1]);
    setTabOrder(m_command2[1], m_command2[2]);
    setTabOrder(m_command2[2], m_command2[3]);
    setTabOrder(m_command2[3], m_vScroll1);
    setTabOrder(m_vScroll1, m_command1);

    // Moves without a pressed button reach only widgets that track the mouse. The window,
    // the frames and the quit button hide the guide lines; the drawing area draws them. Every
    // other control keeps its moves to itself, so that a move over a button inside a frame
    // does not reach the frame's handler.
    setMouseTracking(true);
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_NoMousePropagation);
    for (QWidget *hider : std::initializer_list<QWidget *>{m_frame1, m_frame2, m_frame3,
                                                           m_frame4, m_quitButton}) {
        hider->setMouseTracking(true);
        hider->installEventFilter(this);
    }
    m_graph->setMouseTracking(true);
    m_angleTextBox->installEventFilter(this);
    for (QGroupBox *target : {m_frame1, m_frame2})
        target->setAcceptDrops(true);
}

void Form1::nameControls()
{
    // Names a screen reader speaks, in Japanese. The value labels get theirs as they change.
    const std::pair<QWidget *, const char16_t *> names[] = {
        {this, u"Amberlin 三角関数"},
        {m_frame1, u"角度"},
        {m_frame2, u"三角関数の値"},
        {m_frame3, u"関数の選択"},
        {m_frame4, u"補助線の形"},
        {m_command2[0], u"補助線なし（通常）"},
        {m_command2[1], u"十字の補助線"},
        {m_command2[2], u"垂直の補助線"},
        {m_command2[3], u"水平の補助線"},
        {m_sinButton, u"正弦（サイン）の作図"},
        {m_cosButton, u"余弦（コサイン）の作図"},
        {m_tanButton, u"正接（タンジェント）の作図"},
        {m_graph, u"作図領域"},
        {m_label3[0], u"正弦 sinθ"},
        {m_label3[1], u"余弦 cosθ"},
        {m_label3[2], u"正接 tanθ"},
        {m_command1, u"数値の表示・非表示"},
        {m_label4, u"角度 θ"},
        {m_angleTextBox, u"角度（度）"},
        {m_label1, u"度"},
        {m_vScroll1, u"角度の調節"},
        {m_resetButton, u"角度を0に戻す"},
        {m_quitButton, u"終了"},
        {m_label2, u"操作のヒント"},
        {m_label, u"表示中の関数"},
    };
    for (const auto &[widget, name] : names)
        widget->setAccessibleName(QString::fromUtf16(name));
    m_label4->setBuddy(m_angleTextBox);
}

void Form1::describeForAccessibility()
{
    static const char16_t *const constructions[] = {u"正弦の作図", u"余弦の作図", u"正接の作図"};
    if (m_sinCosFlag < kSine || m_sinCosFlag > kTangent)
        return;
    const QString description = QString::fromUtf16(constructions[m_sinCosFlag])
                                + QStringLiteral("、角度 %1 度").arg(m_angle);
    if (m_graph->accessibleDescription() != description)
        m_graph->setAccessibleDescription(description);
}

GetPassword *Form1::passwordDialog()
{
    if (!m_getPassword) {
        m_getPassword = new GetPassword(this);
        connect(m_getPassword, &GetPassword::passwordEntered, this, &Form1::onPasswordEntered);
    }
    return m_getPassword;
}

void Form1::setMessageBox(std::unique_ptr<MessageBox> box)
{
    m_messageBox = std::move(box);
}

void Form1::setBeeper(std::unique_ptr<Beeper> beeper)
{
    m_beeper = std::move(beeper);
}

void Form1::MaintainDisplay()
{
    maintainValues();
    maintainGraph();
    describeForAccessibility();
}

void Form1::maintainValues()
{
    QLabel *const labels[] = {m_sinLabel, m_cosLabel, m_tanLabel};
    QString texts[3];
    if (m_valuesShown) {
        const double a = AngleMath::radians(m_angle);
        texts[0] = formatValue(std::sin(a));
        texts[1] = formatValue(std::cos(a));
        texts[2] = AngleMath::isUpright(m_angle) ? QStringLiteral("××")
                                                 : formatValue(std::tan(a));
    }
    // A screen reader hears which value a label holds, and nothing of it while locked.
    static const char16_t *const functions[] = {u"正弦 sinθ の値", u"余弦 cosθ の値",
                                                u"正接 tanθ の値"};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setText(texts[i]);
        const QString name = QString::fromUtf16(functions[i])
                             + (m_valuesShown ? QLatin1Char(' ') + texts[i]
                                              : QStringLiteral("（非表示）"));
        if (labels[i]->accessibleName() != name)
            labels[i]->setAccessibleName(name);
    }
}

void Form1::maintainGraph()
{
    switch (m_sinCosFlag) {
    case kSine: m_unitCircle.DrawSin(*m_graph, m_angle); break;
    case kCosine: m_unitCircle.DrawCos(*m_graph, m_angle); break;
    case kTangent: m_tangent.DrawTan(*m_graph, m_angle); break;
    default: break;
    }
}

void Form1::MaintainCursor(float X, float Y, bool disp, bool change)
{
    if (m_guideLines.MaintainCursor(*m_graph, m_cursorMode, X, Y, disp, change))
        maintainGraph();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_angleTextBox) {
        // The key is handled first and then goes on to the box as usual.
        if (event->type() == QEvent::KeyPress)
            onAngleKeyDown(static_cast<QKeyEvent *>(event)->key());
        return false;
    }
    // The frames and the quit button.
    switch (event->type()) {
    case QEvent::MouseMove:
        MaintainCursor(0, 0, false, true);
        break;
    case QEvent::DragEnter:
        // What is dropped is not used: a drop only takes the guide lines away.
        static_cast<QDragEnterEvent *>(event)->acceptProposedAction();
        return true;
    case QEvent::Drop:
        static_cast<QDropEvent *>(event)->acceptProposedAction();
        MaintainCursor(0, 0, false, true);
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    MaintainCursor(0, 0, false, true);
    QWidget::mouseMoveEvent(event);
}

void Form1::onAngleKeyDown(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The box keeps the text as typed. A number beyond the range of an angle is refused.
        if (const auto typed = AngleText::read(m_angleTextBox->text())) {
            m_angle = *typed;
            MaintainDisplay();
        } else {
            m_beeper->Beep();
        }
        break;
    case Qt::Key_Down:
        stepAngle(-1);
        break;
    case Qt::Key_Up:
        stepAngle(+1);
        break;
    default:
        break;
    }
    MaintainCursor(0, 0, true, false);
}

void Form1::stepAngle(int delta)
{
    const int next = m_angle + delta;
    if (next < std::numeric_limits<qint16>::min() || next > std::numeric_limits<qint16>::max()) {
        m_beeper->Beep();
        return;
    }
    m_angle = qint16(next);
    showAngle();
    MaintainDisplay();
}

void Form1::showAngle()
{
    m_angleTextBox->setText(AngleText::format(m_angle));
}

void Form1::onScrollChange(int value)
{
    // The thumb runs from 720 at the top down to -720 at the bottom.
    m_angle = qint16(-value);
    showAngle();
    MaintainDisplay();
}

void Form1::onReset()
{
    m_angle = 0;
    m_angleTextBox->setText(QStringLiteral("0"));
    MaintainDisplay();
    MaintainCursor(0, 0, true, false);
}

void Form1::chooseFunction(qint16 flag, const QString &caption)
{
    m_graph->Cls();
    m_sinCosFlag = flag;
    MaintainDisplay();
    m_label->setText(caption);
    m_label->adjustSize();
}

void Form1::onGraphMouseMove(float X, float Y)
{
    if (m_graph->cursor().shape() != Qt::CrossCursor)
        m_graph->setCursor(Qt::CrossCursor);
    MaintainCursor(X, Y, true, true);
}

void Form1::onGraphMouseDown(Qt::MouseButton button, float X, float Y)
{
    if (button == Qt::RightButton) {
        MaintainCursor(X, Y, false, true);
        ++m_cursorMode;
    }
    if (m_cursorMode == GuideLines::kModeCount)
        m_cursorMode = GuideLines::kNormal;
}

void Form1::onShowHide()
{
    if (m_valuesShown) {
        m_valuesShown = false;
    } else {
        // Already open, it stays open and comes to the front.
        passwordDialog()->show();
        m_getPassword->activateWindow();
    }
    maintainValues();
}

void Form1::onPasswordEntered(const QString &typed)
{
    if (m_lock.accepts(typed)) {
        m_valuesShown = true;
        maintainValues();
    } else {
        m_beeper->Beep();
    }
}

void Form1::onQuit()
{
    const int answer = m_messageBox->MsgBox(this, QStringLiteral("終了してよろしいですか？"),
                                            QStringLiteral("終了の確認"),
                                            MessageBox::kYesNoExclamation);
    if (answer == MessageBox::kYes)
        End();
}

void Form1::End()
{
    if (m_getPassword)
        m_getPassword->hide();
    hide();
    emit ended();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing the window through its frame ends the whole program, as Yes in the quit box
    // does; the password dialog must not keep it alive.
    event->accept();
    End();
}
