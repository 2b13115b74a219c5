#pragma once

#include "lesson/function.h"
#include "paper/worksheet.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a teacher chooses for a worksheet, the same whether chosen in 「プリント作成」 or written
// on the command line: the sheet, figures, the table of values or graph paper (--sheet), the
// table's radians, graph paper's wave, the angles as --angles takes them, the function, the labels, the key,
// the title and the ink. The dialog fills one from its fields and the command line from its
// options; both make the sheet from it.
class WorksheetChoices
{
    Q_DECLARE_TR_FUNCTIONS(WorksheetChoices)

public:
    // No key, the key alone (--answers), the sheet followed by its key (--with-key), or the
    // sheet with its key in a second file (--key-file).
    enum class Key { None, Only, After, File };

    Worksheet::Sheet sheet = Worksheet::Sheet::Figures;
    // The table's row of radians.
    bool radians = false;
    QString angles;
    Function function = Function::Sine;
    // Graph paper's wave, y = a·f(bθ + c) + d (--a, --b, --c, --d).
    Wave wave;
    bool labels = false;
    // The heavier lines, the triangle and the signs on each figure (--bold, --triangle,
    // --signs).
    FigureAids aids;
    Key key = Key::None;
    QString title;
    bool mono = false;
    double lineWidth = 1;

    // The angles' presets: a caption and the list it fills the angles with.
    struct Preset {
        QString caption;
        QString angles;
    };
    static QList<Preset> presets();

    // The angles read one by one by AngleText, as --angle reads one; commas as a Japanese
    // keyboard types them too. On a refusal, nothing, and why, without the option's name.
    static std::optional<QList<Worksheet::Item>> readAngles(const QString &list,
                                                            QString *complaint);

    // The worksheet's options without its angles: the sheet's, and with Key::File, the
    // key's own file's, titled as a key (「小テスト（解答）」).
    Worksheet::Options options() const;
    Worksheet::Options keyFileOptions() const;

    // The name the dialog gives a key beside its sheet: 「小テスト.pdf」's is
    // 「小テスト（解答）.pdf」, in the same folder.
    static QString keyFileName(const QString &sheetFile);

    // Makes the sheet from the angles and writes it to `fileName`, and with Key::File the key
    // to `keyFile`: both whole, or neither (nothing is written when a file cannot be made).
    // On failure, false with the file that could not be written and the reason.
    bool write(const QList<Worksheet::Item> &items, const QString &fileName,
               const QString &keyFile, QString *failedFile, QString *reason) const;
};
