/*
 * Builds the 「プリント作成」 dialog: a form of choices on the left and a preview of the first page at a
 * fixed size on the right. Every change to a field runs update. update enables only the fields the
 * chosen sheet uses, checks the angles (or, for graph paper, the four wave boxes), shows the
 * refusal under the field concerned, and either redraws the preview through worksheet() or
 * disables saving and printing. choices gathers the fields into a WorksheetChoices for save and
 * print. save asks for a file in a file dialog that does not block, saveChosen asks before
 * replacing an existing key file, and saveTo writes through WorksheetChoices::write. print hands
 * the pages to the output module's devices, and refuse shows any failure in a message box.
 */
#include "worksheet_dialog.h"

#include "lesson/function_table.h"
#include "platform/output_devices.h"
#include "platform/output_module.h"
#include "plot/wave_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The preview's width in logical pixels: a page of A4 beside the choices.
constexpr int kPreviewWidth = 360;

} // namespace

// Every widget is parented to the dialog. m_folder starts at the Documents folder and changes
// through setFolder or a successful save.
WorksheetDialog::WorksheetDialog(QWidget *parent)
    : QDialog(parent)
    , m_sheet(new QComboBox(this))
    , m_radians(new QCheckBox(tr("弧度法の行を付ける(&R)"), this))
    , m_presets(new QComboBox(this))
    , m_angles(new QLineEdit(this))
    , m_anglesMessage(new QLabel(this))
    , m_waveMessage(new QLabel(this))
    , m_function(new QComboBox(this))
    , m_labels(new QCheckBox(tr("図にラベルを描く(&L)"), this))
    , m_triangle(new QCheckBox(tr("図に三角形を描く(&G)"), this))
    , m_key(new QComboBox(this))
    , m_keyNote(new QLabel(this))
    , m_title(new QLineEdit(this))
    , m_mono(new QCheckBox(tr("白黒(&M)"), this))
    , m_lineWidth(new QDoubleSpinBox(this))
    , m_preview(new QLabel(this))
    , m_saveButton(new QPushButton(tr("保存(&S)"), this))
    , m_printButton(new QPushButton(tr("印刷(&P)"), this))
    , m_closeButton(new QPushButton(tr("閉じる"), this))
    , m_folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    setObjectName(QStringLiteral("worksheetDialog"));
    setWindowTitle(tr("プリント作成"));

    // choices casts this box's index straight to Worksheet::Sheet, so its entries follow that
    // enum's order.
    m_sheet->setObjectName(QStringLiteral("sheetBox"));
    //: The kind of worksheet: figures with boxes for their values.
    m_sheet->addItem(tr("作図"));
    //: The kind of worksheet: the table of values.
    m_sheet->addItem(tr("値の表"));
    //: The kind of worksheet: empty axes for a wave, for the student to plot.
    m_sheet->addItem(tr("グラフ用紙"));
    auto *waveRow = new QHBoxLayout;
    // Box i holds Wave::Parameter(i), lettered a to d. Each starts at the default Wave's value for
    // its parameter and is named waveABox to waveDBox.
    for (int i = 0; i < 4; ++i) {
        const auto parameter = Wave::Parameter(i);
        const QString letter = QString(QLatin1Char("abcd"[i]));
        m_wave[i] = new QLineEdit(QString::number(Wave{}.get(parameter)), this);
        m_wave[i]->setObjectName(QStringLiteral("wave%1Box").arg(letter.toUpper()));
        m_wave[i]->setAccessibleName(WavePanel::boxName(parameter));
        m_wave[i]->setMaximumWidth(70);
        waveRow->addWidget(new QLabel(letter + QStringLiteral(" ="), this));
        waveRow->addWidget(m_wave[i]);
        // textChanged fires on changes made by code as well as by typing, so the preview follows
        // both.
        connect(m_wave[i], &QLineEdit::textChanged, this, &WorksheetDialog::update);
    }
    m_waveMessage->setObjectName(QStringLiteral("waveMessage"));
    m_waveMessage->setWordWrap(true);
    m_waveMessage->setStyleSheet(QStringLiteral("color: #c00000"));
    m_radians->setObjectName(QStringLiteral("radiansBox"));
    m_presets->setObjectName(QStringLiteral("presetBox"));
    //: The first entry of the presets: the angles stay as typed.
    m_presets->addItem(tr("（入力したとおり）"));
    // The presets follow the entry that keeps the typed angles. Each carries its list as item
    // data, and choosePreset reads that data.
    for (const WorksheetChoices::Preset &preset : WorksheetChoices::presets())
        m_presets->addItem(preset.caption, preset.angles);
    m_angles->setObjectName(QStringLiteral("anglesBox"));
    // The angles start as the first preset's list, so the box shows index 1, that preset, since
    // index 0 is the typed-angles entry.
    m_angles->setText(WorksheetChoices::presets().constFirst().angles);
    m_presets->setCurrentIndex(1);
    m_anglesMessage->setObjectName(QStringLiteral("anglesMessage"));
    m_anglesMessage->setWordWrap(true);
    m_anglesMessage->setStyleSheet(QStringLiteral("color: #c00000"));
    m_function->setObjectName(QStringLiteral("functionBox"));
    // The entries follow kFunctions, which choices indexes to turn the box's index back into a
    // Function.
    for (const Function function : kFunctions)
        m_function->addItem(facts(function).trConstructionName());
    m_labels->setObjectName(QStringLiteral("labelsBox"));
    m_triangle->setObjectName(QStringLiteral("triangleBox"));
    m_key->setObjectName(QStringLiteral("keyBox"));
    // These follow WorksheetChoices::Key (None, Only, After, File), which choices casts from the
    // index.
    m_key->addItem(tr("付けない"));
    m_key->addItem(tr("解答だけを作る"));
    m_key->addItem(tr("問題の後のページに付ける"));
    m_key->addItem(tr("別のファイルに作る"));
    m_keyNote->setObjectName(QStringLiteral("keyNote"));
    m_keyNote->setWordWrap(true);
    //: Under the choice of the key, when it has a file of its own.
    m_keyNote->setText(tr("解答は、保存するファイルの名前に「（解答）」を付けて、同じフォルダーに保存します。"));
    m_title->setObjectName(QStringLiteral("titleBox"));
    m_title->setPlaceholderText(Worksheet::defaultTitle());
    m_mono->setObjectName(QStringLiteral("monoBox"));
    m_lineWidth->setObjectName(QStringLiteral("lineWidthBox"));
    // Line widths run from 0.25 to 8 in quarter steps, starting at 1.
    m_lineWidth->setRange(0.25, 8);
    m_lineWidth->setSingleStep(0.25);
    m_lineWidth->setValue(1);
    m_preview->setObjectName(QStringLiteral("previewLabel"));
    m_preview->setAccessibleName(tr("1ページ目のプレビュー"));
    // The height keeps the page's proportions: a page of A4 proportions makes it about 360 × 297 /
    // 210 ≈ 509.
    m_preview->setFixedSize(kPreviewWidth, qRound(kPreviewWidth * Worksheet::kPageHeight
                                                  / Worksheet::kPageWidth));
    m_preview->setFrameShape(QFrame::Box);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_printButton->setObjectName(QStringLiteral("printButton"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    // With no button auto-default, Enter in a field presses none of them, and a half-typed angle
    // is not saved.
    for (QPushButton *button : {m_saveButton, m_printButton, m_closeButton})
        button->setAutoDefault(false);

    auto *form = new QFormLayout;
    // Each caption is the buddy's label, so its mnemonic (&D, &A…) moves the focus into the field.
    const auto row = [form](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row(tr("種類(&D)"), m_sheet);
    form->addRow(QString(), m_radians);
    row(tr("角度の例(&E)"), m_presets);
    row(tr("角度(&A)"), m_angles);
    form->addRow(QString(), m_anglesMessage);
    //: The row of graph paper's wave, y = a·f(bθ + c) + d: its boxes a, b, c and d.
    auto *waveCaption = new QLabel(tr("波(&V)"));
    // The wave's row is a layout, not a widget, so the caption's mnemonic leads to box a.
    waveCaption->setBuddy(m_wave[0]);
    form->addRow(waveCaption, waveRow);
    form->addRow(QString(), m_waveMessage);
    row(tr("作図(&F)"), m_function);
    form->addRow(QString(), m_labels);
    form->addRow(QString(), m_triangle);
    row(tr("解答(&K)"), m_key);
    form->addRow(QString(), m_keyNote);
    row(tr("題名(&T)"), m_title);
    form->addRow(QString(), m_mono);
    row(tr("線の太さ(&W)"), m_lineWidth);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_closeButton);
    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addStretch();
    left->addLayout(buttons);
    auto *whole = new QHBoxLayout(this);
    whole->addLayout(left, 1);
    whole->addWidget(m_preview, 0, Qt::AlignTop);

    // activated fires only on the user's choice, so setting the index from code does not refill
    // the angles.
    connect(m_presets, &QComboBox::activated, this, &WorksheetDialog::choosePreset);
    // textEdited fires only on typing, so a preset's setText keeps its entry shown; typing
    // switches the box back to the typed-angles entry.
    connect(m_angles, &QLineEdit::textEdited, this, [this] {
        m_presets->setCurrentIndex(0);
        update();
    });
    connect(m_sheet, &QComboBox::currentIndexChanged, this, &WorksheetDialog::update);
    connect(m_radians, &QCheckBox::toggled, this, &WorksheetDialog::update);
    connect(m_function, &QComboBox::currentIndexChanged, this, &WorksheetDialog::update);
    connect(m_key, &QComboBox::currentIndexChanged, this, &WorksheetDialog::update);
    connect(m_labels, &QCheckBox::toggled, this, &WorksheetDialog::update);
    connect(m_triangle, &QCheckBox::toggled, this, &WorksheetDialog::update);
    connect(m_mono, &QCheckBox::toggled, this, &WorksheetDialog::update);
    connect(m_title, &QLineEdit::textChanged, this, &WorksheetDialog::update);
    connect(m_lineWidth, &QDoubleSpinBox::valueChanged, this, &WorksheetDialog::update);
    connect(m_saveButton, &QPushButton::clicked, this, &WorksheetDialog::save);
    connect(m_printButton, &QPushButton::clicked, this, &WorksheetDialog::print);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Builds the first preview from the starting fields.
    update();
}

void WorksheetDialog::allowKey(bool allowed)
{
    // A key that is no longer allowed is reset to None before its box is disabled; update then
    // gives the box the reason as its tooltip.
    if (!allowed)
        m_key->setCurrentIndex(0);
    m_key->setEnabled(allowed);
    update();
}

WorksheetChoices WorksheetDialog::choices() const
{
    WorksheetChoices choices;
    choices.sheet = Worksheet::Sheet(m_sheet->currentIndex());
    // The check boxes keep their ticks while disabled, so their values are taken only for the
    // sheet that uses them: the radians for the table, the labels and triangle for figures.
    choices.radians = choices.sheet == Worksheet::Sheet::Table && m_radians->isChecked();
    choices.angles = m_angles->text();
    choices.function = kFunctions[size_t(m_function->currentIndex())];
    QString why;
    // A refused wave becomes the default Wave here; worksheet() and update check the boxes
    // themselves.
    choices.wave = wave(&why).value_or(Wave{});
    choices.labels = choices.sheet == Worksheet::Sheet::Figures && m_labels->isChecked();
    choices.aids.triangle = choices.sheet == Worksheet::Sheet::Figures && m_triangle->isChecked();
    choices.key = WorksheetChoices::Key(m_key->currentIndex());
    choices.title = m_title->text();
    choices.mono = m_mono->isChecked();
    choices.lineWidth = m_lineWidth->value();
    return choices;
}

std::optional<Worksheet> WorksheetDialog::worksheet() const
{
    const WorksheetChoices chosen = choices();
    QString complaint;
    // Graph paper depends on its wave alone and is made with no angles. Any other sheet depends on
    // the angles.
    if (chosen.sheet == Worksheet::Sheet::Graph)
        return wave(&complaint) ? std::optional(Worksheet(chosen.options(), {})) : std::nullopt;
    const auto items = WorksheetChoices::readAngles(chosen.angles, &complaint);
    if (!items)
        return std::nullopt;
    return Worksheet(chosen.options(), *items);
}

std::optional<Wave> WorksheetDialog::wave(QString *why) const
{
    Wave wave;
    for (int i = 0; i < 4; ++i) {
        const auto parameter = Wave::Parameter(i);
        // The boxes are read in order a to d; the first refusal stops the reading, and why holds
        // its reason.
        const std::optional<double> value = WavePanel::read(parameter, m_wave[i]->text(), why);
        if (!value)
            return std::nullopt;
        wave.set(parameter, *value);
    }
    return wave;
}

void WorksheetDialog::choosePreset(int index)
{
    // Index 0 carries no list, and -1 means no entry; neither changes the angles.
    if (index <= 0)
        return;
    m_angles->setText(m_presets->itemData(index).toString());
    update();
}

void WorksheetDialog::update()
{
    // The table has all three functions and no figure: the construction's choices are the
    // figures', the radians the table's.
    const bool table = m_sheet->currentIndex() == int(Worksheet::Sheet::Table);
    // Graph paper is drawn for its wave alone: no angles, no construction's aids.
    const bool graph = m_sheet->currentIndex() == int(Worksheet::Sheet::Graph);
    // The function stays enabled for graph paper as well as for figures. The angles and presets
    // are off only for graph paper, and the wave boxes are on only for graph paper.
    m_radians->setEnabled(table);
    m_function->setEnabled(!table);
    m_labels->setEnabled(!table && !graph);
    m_triangle->setEnabled(!table && !graph);
    m_presets->setEnabled(!graph);
    m_angles->setEnabled(!graph);
    for (QLineEdit *box : m_wave)
        box->setEnabled(graph);
    m_title->setPlaceholderText(Worksheet::defaultTitle(Worksheet::Sheet(m_sheet->currentIndex())));
    // Why there is no key, or where a key in its own file goes: shown, and heard on the box.
    const bool keyFile = m_key->currentIndex() == int(WorksheetChoices::Key::File);
    m_keyNote->setVisible(keyFile);
    // The key box's tooltip and accessible description: the reason when the box is disabled, the
    // note when the key has its own file, otherwise nothing.
    const QString keyWhy = !m_key->isEnabled() ? tr("数値が隠れているあいだは解答を作れません")
                           : keyFile            ? m_keyNote->text()
                                                : QString();
    m_key->setToolTip(keyWhy);
    m_key->setAccessibleDescription(keyWhy);
    QString complaint;
    // Each sheet is checked only on its own fields: graph paper passes the angles, and other
    // sheets pass the wave.
    const bool anglesGood =
        graph || WorksheetChoices::readAngles(m_angles->text(), &complaint).has_value();
    QString waveComplaint;
    const bool waveGood = !graph || wave(&waveComplaint).has_value();
    const bool good = anglesGood && waveGood;
    // The angles' complaint comes first; otherwise the wave's, which is empty when both are good.
    m_refusal = anglesGood ? waveComplaint : complaint;
    m_anglesMessage->setText(anglesGood ? QString() : complaint);
    m_anglesMessage->setVisible(!anglesGood);
    m_waveMessage->setText(waveComplaint);
    m_waveMessage->setVisible(!waveGood);
    // Heard at once by a screen reader on the box, where the teacher is typing.
    m_angles->setAccessibleDescription(anglesGood ? QString() : complaint);
    // Each wave box carries its own reason, so a screen reader on box c hears c's problem even
    // when box a is refused too.
    for (int i = 0; i < 4; ++i) {
        QString why;
        m_wave[i]->setAccessibleDescription(
            graph && !WavePanel::read(Wave::Parameter(i), m_wave[i]->text(), &why) ? why
                                                                                    : QString());
    }
    m_saveButton->setEnabled(good);
    m_printButton->setEnabled(good);
    if (!good) {
        // The old image is dropped along with the pixmap, so no stale page stays behind the hint.
        m_previewImage = QImage();
        m_preview->setPixmap(QPixmap());
        if (graph)
            //: In the preview while a wave's value is refused: nothing is drawn.
            m_preview->setText(tr("波の値を直すと、ここに見本が出ます。"));
        else
            //: In the preview while an angle is refused: nothing is drawn.
            m_preview->setText(tr("角度を直すと、ここに見本が出ます。"));
        m_preview->setAlignment(Qt::AlignCenter);
        m_preview->setWordWrap(true);
        return;
    }
    // Drawn in device pixels and then marked with the ratio: at ratio 2 the image is 720 pixels
    // wide and shows 360 logical pixels wide, sharp.
    const qreal ratio = devicePixelRatioF();
    m_previewImage = worksheet()->pageImage(0, qRound(kPreviewWidth * ratio));
    QPixmap pixmap = QPixmap::fromImage(m_previewImage);
    pixmap.setDevicePixelRatio(ratio);
    m_preview->setPixmap(pixmap);
}

void WorksheetDialog::setFolder(const QString &folder)
{
    // The folder is kept only when it names a folder that exists.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        m_folder = folder;
}

bool WorksheetDialog::saveTo(const QString &fileName)
{
    // Nothing while a field is refused (an angle, or graph paper's wave).
    if (!worksheet())
        return false;
    const WorksheetChoices chosen = choices();
    QString complaint;
    // The angles are read again for the items that write takes; without them nothing is written
    // and no message is shown.
    const auto items = WorksheetChoices::readAngles(chosen.angles, &complaint);
    if (!items)
        return false;
    QString failed;
    QString reason;
    // The key's file name is made from the sheet's, as 「小テスト.pdf」 gives 「小テスト（解答）.pdf」; write uses
    // it only with Key::File.
    if (!chosen.write(*items, fileName, WorksheetChoices::keyFileName(fileName), &failed,
                      &reason)) {
        //: %1 is the file's name, %2 the system's reason.
        refuse(tr("'%1' に書き込めません: %2").arg(failed, reason));
        return false;
    }
    // The folder is kept only after a successful write, and folderChanged passes it on so the next
    // save can start there.
    m_folder = QFileInfo(fileName).absolutePath();
    emit folderChanged(m_folder);
    return true;
}

void WorksheetDialog::save()
{
    const QString title = choices().title;
    // The title, or the sheet's default title, plus .pdf, in the last folder: a title of 「小テスト」
    // suggests 「小テスト.pdf」 there.
    const QString suggested =
        QDir(m_folder).filePath((title.isEmpty() ? Worksheet::defaultTitle(choices().sheet) : title)
                                + QStringLiteral(".pdf"));
    auto *dialog = new QFileDialog(this, tr("プリントの保存"), suggested, tr("PDF (*.pdf)"));
    dialog->setObjectName(QStringLiteral("worksheetSaveDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(suggested);
    // open() does not block, and the dialog deletes itself on closing; the choice reaches
    // saveChosen through fileSelected.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &WorksheetDialog::saveChosen);
    dialog->open();
}

void WorksheetDialog::saveChosen(QString fileName)
{
    // The suffix is compared in lower case: "sheet.PDF" is kept as it is, "sheet" becomes
    // "sheet.pdf", and "sheet.txt" becomes "sheet.txt.pdf".
    if (QFileInfo(fileName).suffix().toLower() != QLatin1String("pdf"))
        fileName += QStringLiteral(".pdf");
    // The file dialog asked before the sheet replaced a file; the key's file is asked here.
    const QString keyFile = WorksheetChoices::keyFileName(fileName);
    // The question is asked only when the key goes to a file of its own and that file already
    // exists.
    if (choices().key != WorksheetChoices::Key::File || !QFileInfo::exists(keyFile)) {
        saveTo(fileName);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Question, windowTitle(),
                                //: %1 is the key's file name.
                                tr("「%1」はすでにあります。置き換えますか?")
                                    .arg(QFileInfo(keyFile).fileName()),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("replaceKeyBox"));
    // No is the default, so Enter keeps the existing key.
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Only a click on Yes saves; No, or closing the box, leaves both files untouched.
    connect(box, &QMessageBox::finished, this, [this, box, fileName] {
        if (box->clickedButton() == box->button(QMessageBox::Yes))
            saveTo(fileName);
    });
    box->open();
}

void WorksheetDialog::print()
{
    if (!worksheet())
        return;
    WorksheetChoices chosen = choices();
    QString complaint;
    const auto items = WorksheetChoices::readAngles(chosen.angles, &complaint);
    if (!items)
        return;
    // On paper, a key in a file of its own is printed after the sheet, as its pages.
    if (chosen.key == WorksheetChoices::Key::File)
        chosen.key = WorksheetChoices::Key::After;
    const std::optional<Worksheet> sheet = Worksheet(chosen.options(), *items);
    QString whyNot;
    // With no output module, devices is null and whyNot holds the reason, which the message shows.
    OutputDevices *devices = OutputModule::devices(&whyNot);
    if (!devices) {
        refuse(tr("印刷できません。\n%1").arg(whyNot));
        return;
    }
    // The QPointer turns null if the dialog is destroyed before printing ends, so the failure is
    // reported only while the dialog is still there.
    const QPointer<WorksheetDialog> self(this);
    devices->printPages(
        this, tr("プリントの印刷"), sheet->pageTitle(0), QPageSize(QPageSize::A4),
        sheet->pageCount(),
        [sheet](QPainter &painter, int page, const OutputDevices::PrintPage &paper) {
            // The sheet is laid out in its own units from the paper's corner.
            painter.save();
            // The scale runs from the sheet's units to the paper's device pixels: paper at twice
            // Worksheet::kResolution draws the page at scale 2.
            const qreal scale = paper.resolution / Worksheet::kResolution;
            painter.scale(scale, scale);
            painter.setRenderHint(QPainter::Antialiasing);
            sheet->drawPage(painter, page);
            painter.restore();
        },
        [self](bool printed) {
            if (!printed && self)
                self->refuse(tr("印刷できませんでした。"));
        });
}

void WorksheetDialog::refuse(const QString &why)
{
    // Opened without blocking and deleted on closing, so refuse returns at once.
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), why, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("worksheetFailedBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
