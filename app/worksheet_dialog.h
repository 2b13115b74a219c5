#pragma once

#include "worksheet_choices.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// 「プリント作成」: the worksheet a teacher makes from the window. Beside the choices (the
// sheet, figures, the table of values with or without its radians, or graph paper with its
// wave's a, b, c and d read as the graph window's boxes read them, the angles typed as
// --angles takes them or filled in by a preset, the function, labels, the key (none, alone,
// after the sheet or in a file of its own beside it), the title, black and white, the lines'
// weight) stands a live preview of the first page;
// 「保存」 writes the PDF, 「印刷」 prints it through the print dialog. An angle the reader
// refuses is shown under the angles and carried in their box's description, so that a screen
// reader hears it, and nothing can be saved or printed until it is mended.
class WorksheetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WorksheetDialog(QWidget *parent = nullptr);

    // What the fields say now.
    WorksheetChoices choices() const;
    // The sheet they make, or nothing while the angles are refused (refusal() says why).
    std::optional<Worksheet> worksheet() const;
    QString refusal() const { return m_refusal; }
    // The first page as the preview shows it, or a null image while refused.
    QImage preview() const { return m_previewImage; }

    // Writes the sheet to the file whole, and a key asked in a file of its own beside it
    // (WorksheetChoices::keyFileName): both or neither; on failure a box says why and nothing
    // is written.
    bool saveTo(const QString &fileName);
    // The folder the save dialog opens in: the last one saved to, kept between runs by the
    // main window; a folder that is no longer there is not taken.
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
    // A key shows the values: while the window may not show them (locked, or a practice
    // question open), no key is offered and the box says why.
    void allowKey(bool allowed);

signals:
    // A sheet was saved in a folder.
    void folderChanged(const QString &folder);

private:
    void choosePreset(int index);
    void update();
    void save();
    // The name chosen in the save dialog: the key's file beside it is replaced only when the
    // teacher says so.
    void saveChosen(QString fileName);
    void print();
    void refuse(const QString &why);
    // The wave the boxes make, or nothing and why not.
    std::optional<Wave> wave(QString *why) const;

    QComboBox *m_sheet;
    QCheckBox *m_radians;
    QComboBox *m_presets;
    QLineEdit *m_angles;
    QLabel *m_anglesMessage;
    // Graph paper's a, b, c and d, and the refusal of the first that cannot stand.
    QLineEdit *m_wave[4] = {};
    QLabel *m_waveMessage;
    QComboBox *m_function;
    QCheckBox *m_labels;
    QCheckBox *m_triangle;
    QComboBox *m_key;
    QLabel *m_keyNote;
    QLineEdit *m_title;
    QCheckBox *m_mono;
    QDoubleSpinBox *m_lineWidth;
    QLabel *m_preview;
    QPushButton *m_saveButton;
    QPushButton *m_printButton;
    QPushButton *m_closeButton;
    QString m_refusal;
    QImage m_previewImage;
    QString m_folder;
};
