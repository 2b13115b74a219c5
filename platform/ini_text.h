#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// A settings file's text read the way QSettings' INI reader reads it (as tried against Qt 6.4),
// so that what the program finds in a file is what Qt would find there:
// - a line ends at a new line or carriage return, except inside double quotes or after a
//   backslash; a ';' outside quotes starts a comment, to the line's end;
// - "[name]" starts a section: the name runs to the first ']' and is trimmed; "general" in
//   any case is the top level, "%General" (any case) the section named "General";
// - "key=value" at the first '=' outside quotes ("#key=value" too); a line without one is a
//   comment when it starts with '#', else a fault in the file (QSettings' format error) that
//   does not stop the lines after it;
// - in keys and section names a backslash stands for '/', and %XX or %UXXXX for the
//   character with that hexadecimal code; case counts, and no '/' is added or dropped;
// - a key given twice is kept twice: which one QSettings returns depends on the order in
//   which it parses the sections, so a reader that cares refuses the file.
class IniText
{
public:
    struct Entry {
        QString key;      // the section and key joined with '/', as QSettings names it
        QByteArray value; // the value's bytes as written, quotes and escapes and all
        int line = 0;     // where the line starts, from 1
    };

    explicit IniText(QByteArrayView bytes);

    // Every key=value line, in the file's order, repeated keys included.
    const QList<Entry> &entries() const { return m_entries; }
    // The first fault QSettings would report as a format error, or nothing; and that line's
    // text as written, trimmed, to name it to whoever mends the file.
    const QString &fault() const { return m_fault; }
    const QString &faultText() const { return m_faultText; }

    // A value's string as QSettings unescapes it: quotes removed, escapes (\n, \t, \", \\,
    // \x41, \101, a backslash before a line's end) applied, blanks outside quotes trimmed.
    // Nothing for a value QSettings reads as a list (an unquoted comma).
    static std::optional<QString> unescaped(QByteArrayView value);
    // A value as QSettings hands it back as text: unescaped, "@String(...)" unwrapped and "@@"
    // standing for '@'. Nothing for a list or a value of another type ("@Rect(...)" and the
    // like).
    static std::optional<QString> text(QByteArrayView value);
    // The other direction, for the values the program writes: always in double quotes, so
    // that blanks, commas and ';' stay as they are, and a leading '@' doubled.
    static QByteArray quoted(const QString &text);

private:
    QList<Entry> m_entries;
    QString m_fault;
    QString m_faultText;
};
